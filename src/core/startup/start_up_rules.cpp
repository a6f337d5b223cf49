/*
 * Works out the render size from the options and the display, caches the device's memory size, and
 * applies the one-time reduction of options for devices short of memory. The guard writes the same
 * ResolutionWidth that GameRenderSize reads, so it has to run before the size is computed.
 */
#include "core/startup/start_up_rules.h"

#include <algorithm>

#include "core/game_settings.h"
#include "core/prefs/settings_records.h"
#include "engine/platform/device.h"

namespace talvorek {

RenderSize GameRenderSize(int displayWidth, int displayHeight) {
  // The width test also keeps a zero width away from the division below.
  if (GameSettings::IsMaxScreenResolution || displayWidth <= 0) return {displayWidth, displayHeight};
  // A damaged record may hold any number: the width stays between the smallest the settings
  // offer (or the display's, if smaller) and the larger of the display and their largest.
  constexpr int kLargestChoice = 1920;
  // The lower bound is at most the display width and the upper at least that, so the range is
  // valid for any display. On a 1000x500 display a stored width of 5000 becomes 1920, and the
  // height 960.
  const int width = std::clamp(GameSettings::ResolutionWidth, std::min(GameSettingsPrefs::MinWidth, displayWidth),
                               std::max(displayWidth, kLargestChoice));
  const float aspect = static_cast<float>(displayHeight) / static_cast<float>(displayWidth);
  return {width, static_cast<int>(aspect * static_cast<float>(width))};
}

float MemoryHelper::GetDeviceRAMSize() {
  // Only a positive reading is cached; after a 0 the device is asked again at the next call.
  if (RAMSize <= 0) RAMSize = ostov::DeviceInfo::Shared().MemoryMegabytes();
  return RAMSize;
}

bool ApplyLowMemoryGuard() {
  SpecificVariablesPrefs variables;
  variables.Get();
  // Once the flag is set the options are left alone, so a player who raises them later keeps that
  // choice.
  if (GameSettings::IsLowMemoryMessageWasShown) return false;
  GameSettings::IsDrawInstansing = false;
  GameSettings::SetIsEnableScopeDisplay(false);
  GameSettings::IsForwardRendering = true;
  GameSettings::ResolutionWidth = GameSettingsPrefs::MinWidth;
  // The options are saved before the flag is set, so if this throws, a later menu applies the
  // guard again.
  GameSettingsPrefs().Save();
  GameSettings::IsLowMemoryMessageWasShown = true;
  variables.Save("True");
  return true;
}

std::string VersionLabel(const std::string& applicationVersion, int versionCode) {
  // Version "1.2" with code 73 gives "Версия: 1.2 Сборка: 73".
  return "Версия: " + applicationVersion + " Сборка: " + std::to_string(versionCode);
}

const std::string& LowMemoryText(bool russian) {
  // Static, because the function returns a reference that must stay valid after the call.
  static const std::string ru =
      "Оперативной памяти в устройстве недостаточно для оптимальной работы игры! Для работы игры необходимо не менее "
      "одного гигабайта памяти (RAM), которая не задействуется другими приложениями! Если Вы хотите продолжить "
      "использовать игру не рекомендуется играть в сетевую игру и аркаду, в настройках повышать качество графики (по "
      "умолчанию \"Быстрое\"),  устанавливать флаг \"Рисовать детали\", устанавливать флаг \"Камера прицела\". "
      "Некоторые карты и шейдеры не будут работать! Возможны вылеты!";
  static const std::string en =
      "RAM in the device is not sufficient for optimal operation of the game. It is recommended for at least one "
      "gigabyte of memory. If you want to continue to use the game is not recommended: improve the quality of "
      "graphics, set the flag \"Draw the detail\", set the flag \"Skope camera \"";
  return russian ? ru : en;
}

}  // namespace talvorek

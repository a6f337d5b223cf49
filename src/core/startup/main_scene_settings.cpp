/*
 * Runs the menu's start-up in a fixed order and carries sign-in on after Start returns. The
 * automatic and the manual attempt both report to ProcessAuthentication: success shows the player,
 * anything else starts a coroutine that keeps checking until the time limit. The static fields
 * outlast the menu, so what one menu learned holds for the next, while the two question flags
 * start afresh with each component. Callbacks hold handles, because an answer can arrive after the
 * menu is gone.
 */
#include "core/startup/main_scene_settings.h"

#include <exception>

#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/settings_records.h"
#include "core/startup/screen_resolution.h"
#include "core/startup/start_up_rules.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
ostov::GamesService& Games() { return ostov::GamesService::Shared(); }
}  // namespace

void MainSceneSettings::ForgetRun() {
  IsPlatformAuthenticationSuccessful = false;
  _initLowMemoryMessage = false;
  PlayerName.clear();
}

void MainSceneSettings::SetResolution() { ScreenResolution::Apply(); }

void MainSceneSettings::Start() {
  try {
    if (auto* label = VersionText.Get())
      label->SetText(VersionLabel(ostov::DeviceInfo::Shared().ApplicationVersion(), VersionCode));
    Games().Activate();
    if (Games().IsAuthenticated()) {
      ShowPlayer();
    } else if (!IsPlatformAuthenticationSuccessful) {
      // Reached only while no sign-in has succeeded in this run; after one success a later menu
      // does not start an attempt by itself, even if the service reports the player as signed out.
      if (auto* image = Image.Get()) image->SetActive(false);
      Games().Authenticate(false, [self = ostov::Handle<MainSceneSettings>(this)](ostov::SignInStatus status) {
        if (self) self->ProcessAuthentication(status);
      });
    }
    // The options must be loaded before the guard, which overwrites some of them and saves, and
    // before SetResolution, which computes the size from them.
    GameSettingsPrefs().Load(true);
    // The order of the tests matters: ApplyLowMemoryGuard changes and saves options, so it must
    // run only after the memory test has passed. With 2048 MB it is never called.
    if (!_initLowMemoryMessage && MemoryHelper::IsLowMemoryDevice() && ApplyLowMemoryGuard()) {
      ShowLowMemory();
      _initLowMemoryMessage = true;
    }
    // Comes after the guard so that the reduced width it may have set is used at this start.
    SetResolution();
  } catch (const std::exception& e) {
    // An exception skips all the steps after it; one thrown while signing in also leaves the
    // options load and the render size undone for this opening.
    ostov::Log::Error("The menu's start-up stopped: {}", e.what());
  }
}

void MainSceneSettings::ProcessAuthentication(ostov::SignInStatus status) {
  if (status == ostov::SignInStatus::Success)
    AuthenticationSuccessful();
  else
    StartRoutine(WaitForAuthenticationCoroutine());
}

ostov::Routine MainSceneSettings::WaitForAuthenticationCoroutine() {
  // With a start at 100 s the loop still waits at 110 s and ends on the first frame past it, or as
  // soon as the service reports the player signed in.
  const double start = Clock().UnscaledTime;
  while (!Games().IsAuthenticated() && Clock().UnscaledTime - start <= SignInWait) co_await ostov::NextFrame();
  if (Games().IsAuthenticated())
    AuthenticationSuccessful();
  else
    AuthenticationFailed();
}

void MainSceneSettings::AuthenticationFailed() {
  // The first flag limits the offer to one per menu; the second prevents a second question while
  // one is open.
  if (isManualEnable && !_isMessageAuto) {
    _isMessageAuto = true;
    const ostov::Handle<MainSceneSettings> self(this);
    SniperWindwosMessage::ShowYesCancel(
        "Авторизация",
        "Вы не авторизованы. Авторизация необходима для сохранения результатов участия в матчах и турнирах. "
        "Авторизоваться?",
        [self] {
          if (!self) return;
          self->_isMessageAuto = false;
          try {
            Games().Authenticate(true, [self](ostov::SignInStatus status) {
              if (self) self->ProcessAuthentication(status);
            });
          } catch (const std::exception&) {
            // The question stays answered; the player can sign in from a later menu.
          }
        },
        [self] {
          if (self) self->_isMessageAuto = false;
        },
        SniperWindwosMessage::InSceneOf(*this), "Messages/Message", 14);
  }
  // Cleared at the first failure, so when the manual attempt fails too, the second pass through
  // here shows nothing.
  isManualEnable = false;
}

void MainSceneSettings::AuthenticationSuccessful() {
  IsPlatformAuthenticationSuccessful = true;
  ShowPlayer();
}

void MainSceneSettings::ShowPlayer() {
  PlayerName = Games().PlayerName();
  if (auto* label = NameText.Get()) label->SetText(PlayerName);
  const auto picture = Games().PlayerPicture();
  // An empty path leaves the image as it is, hidden if Start hid it.
  if (!picture.empty()) SetTexture(picture.string());
}

void MainSceneSettings::SetTexture(const std::string& picture) {
  ostov::Object* image = Image.Get();
  if (image == nullptr) return;
  if (auto* widget = image->GetComponent<ostov::UiImage>()) widget->Picture = picture;
  image->SetActive(true);
}

void MainSceneSettings::ShowLowMemory() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // The type of the table in use decides the language; every table other than the Russian one gets
  // the English body.
  const bool russian = dynamic_cast<const RuLocalization*>(&texts) != nullptr;
  SniperWindwosMessage::ShowInfo(texts.String25(), LowMemoryText(russian), texts.String18(),
                                 SniperWindwosMessage::InSceneOf(*this));
}

OSTOV_DESCRIBE(MainSceneSettings) {
  type.Extends<DravikMainThreadDispatcher>();
  type.Field("VersionText", &MainSceneSettings::VersionText)
      .Field("NameText", &MainSceneSettings::NameText)
      .Field("Image", &MainSceneSettings::Image);
}

}  // namespace talvorek

/*
 * Registers the one scene service and turns the static load calls into switch routines that run on
 * it. The load calls meet in RequestSwitch, which notes the active scene as the place to return to
 * and starts the chosen routine only when no other is running. That gate is _doneLoading, which
 * SetdoneLoading changes together with the loading screen and its animation. What a switch loads
 * stays in the service's template lists for the next scene to read.
 */
#include "core/scenes/scene_helper.h"

#include <exception>
#include <utility>

#include "core/game_settings.h"
#include "core/localization/localization.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/scenes/sniper_notification.h"
#include "core/startup/screen_resolution.h"
#include "engine/animation/director.h"
#include "engine/base/build_watch.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace talvorek {

namespace {
// An empty handle is passed over; the setters store the text first, so it can be read back even
// without a label.
void SetLabel(const ostov::Handle<ostov::Label>& label, const std::string& text) {
  if (auto* target = label.Get()) target->SetText(text);
}
}  // namespace

SceneHelper* SceneHelper::Instance() { return _instanceSceneHelper.Get(); }

void SceneHelper::SetProgres(const std::string& text) {
  _progres = text;
  SetLabel(Text1, text);
}

void SceneHelper::SetProgres2(const std::string& text) {
  _progres2 = text;
  SetLabel(Text2, text);
}

void SceneHelper::Awake() {
  StopMotor();
  ScreenResolution::Apply();
  // A switch replaces every open scene while its routine runs on this component, so the object
  // must not belong to any of them.
  GetWorld().MakePersistent(GetObject());
}

void SceneHelper::Start() {
  // The first service to start stays registered; a later copy destroys its own object and leaves
  // the handle alone.
  if (_instanceSceneHelper && _instanceSceneHelper.Get() != this) {
    GetWorld().Destroy(GetObject());
    return;
  }
  _instanceSceneHelper = ostov::Handle<SceneHelper>(this);
}

void SceneHelper::Init() {
  if (!_instanceSceneHelper) SceneBackend::Shared().CreateService(TemplatePath);
}

void SceneHelper::RequestSwitch(const std::string& target, ostov::Routine (SceneHelper::*routine)(std::string),
                                bool keepContentKeys) {
  _pendingLoadError.clear();
  _currenSceneName.clear();
  try {
    _currenSceneName = SceneBackend::Shared().ActiveSceneName();
    // Kept only for the routines that read the keys later: LoadLevel with assets and
    // LoadBrenvarLevel. A plain or mission switch empties them.
    if (!keepContentKeys) GameSettings::ContentKeys.clear();
    Init();
    SceneHelper* service = Instance();
    // Registration happens in Start, so a service created just above may not be found yet; the
    // request then ends without a switch.
    if (service == nullptr) return;
    // A second request while one runs would switch twice behind one loading screen.
    if (!service->_doneLoading) {
      ostov::Log::Info("A switch to \"{}\" is dropped: another one is running", target);
      return;
    }
    // The routine takes the name by value, because it runs on over later frames when the caller's
    // string may be gone.
    service->StartRoutine((service->*routine)(target));
  } catch (const std::exception& e) {
    // Callers of the load methods get no exception; a failure to start shows up only in the log.
    ostov::Log::Error("Switching to \"{}\" failed: {}", target, e.what());
  }
}

void SceneHelper::LoadLevel(const std::string& name, bool withLoadBrenvarsAssets) {
  // The flag decides two things that belong together: the routine that loads content objects and
  // the rig, and the keeping of the keys it loads them from.
  RequestSwitch(name, withLoadBrenvarsAssets ? &SceneHelper::SwitchSceneWithAssets : &SceneHelper::SwitchPlainScene,
                withLoadBrenvarsAssets);
}

void SceneHelper::LoadMissionLevel(const std::string& name) {
  RequestSwitch(name, &SceneHelper::SwitchMissionScene, false);
}

void SceneHelper::LoadBrenvarLevel(const std::string& key) {
  RequestSwitch(key, &SceneHelper::SwitchBrenvarScene, true);
}

ostov::Routine SceneHelper::LoadPlayerInstance() {
  SceneHelper* service = Instance();
  if (service == nullptr) co_return;
  // Replaces the player and sky lists and writes to the loading lines, but does not bring the
  // loading screen up.
  co_await service->LoadPlayer();
}

const std::string& SceneHelper::PendingLoadError() { return _pendingLoadError; }

void SceneHelper::ShowErrorLoadBrenvarScene() {
  // Taken and emptied in one step, so the message is shown at most once; it is used up even when
  // no service is there to show it.
  const std::string error = std::exchange(_pendingLoadError, {});
  SceneHelper* service = Instance();
  if (error.empty() || service == nullptr) return;
  SniperWindwosMessage::Show({"Messages/MessageOk", "Ошибка загрузки", error,
                              LocalizationManager::Instance().LocalizationCollection().String18(), std::nullopt,
                              std::nullopt, nullptr, nullptr},
                             SniperWindwosMessage::InSceneOf(*service));
}

// Points into the service itself, so the list changes under the reader when the next switch clears
// and refills it.
const std::vector<TemplateRef>* SceneHelper::PlayerPrefabStore() {
  return Instance() != nullptr ? &Instance()->PlayerPrefab : nullptr;
}
const std::vector<TemplateRef>* SceneHelper::EnvironmentSkyStore() {
  return Instance() != nullptr ? &Instance()->EnvironmentSkyPrefab : nullptr;
}
const std::vector<TemplateRef>* SceneHelper::AssetsPrefabStore() {
  return Instance() != nullptr ? &Instance()->AssetPrefabs : nullptr;
}

void SceneHelper::ClearTemplateStores() {
  PlayerPrefab.clear();
  EnvironmentSkyPrefab.clear();
  AssetPrefabs.clear();
}

namespace {
ostov::Director* DirectorOf(const ostov::Handle<ostov::Object>& object) {
  return object ? object->GetComponent<ostov::Director>() : nullptr;
}
}  // namespace

void SceneHelper::StartMotor() {
  if (auto* small = SmallPreloader.Get()) small->SetActive(false);
  if (auto* preloader = Preloader.Get()) preloader->SetActive(true);
  if (auto* director = DirectorOf(Motor)) director->Play();
}

void SceneHelper::StopMotor() {
  auto* director = DirectorOf(Motor);
  // Without a director the preloader is left as it is, shown or hidden.
  if (director == nullptr) return;
  director->Stop();
  if (auto* preloader = Preloader.Get()) preloader->SetActive(false);
}

void SceneHelper::SetdoneLoading(bool value) {
  // While this is false RequestSwitch drops every request, so each way out of a switch routine has
  // to end with true, as ReturnToPreviousScene does on failure.
  _doneLoading = value;
  ostov::BuildWatch::SetPlaying(value);
  // The screen comes up before its motor starts, so that the motor wakes before it is played.
  if (!value)
    if (auto* canvas = Canvas.Get()) canvas->SetActive(true);
  if (value)
    StopMotor();
  else
    StartMotor();
  if (value)
    if (auto* canvas = Canvas.Get()) canvas->SetActive(false);
}

void SceneHelper::SmallPerloaderStartStop(bool enable) {
  SceneHelper* service = Instance();
  if (service == nullptr) return;
  ostov::Object* small = service->SmallPreloader.Get();
  if (small == nullptr) return;
  // The object is activated before its animation plays and stopped before it is hidden, the same
  // order as for the large loading screen.
  if (enable) {
    small->SetActive(true);
    if (auto* director = DirectorOf(service->SmallPreloader)) director->Play();
  } else {
    if (auto* director = DirectorOf(service->SmallPreloader)) director->Stop();
    small->SetActive(false);
  }
}

void SceneHelper::LoadAssetsWEBGL(const std::vector<std::string>& references) {
  AssetPrefabs.clear();
  for (const auto& key : references) {
    auto load = SceneBackend::Shared().LoadContentTemplate(key);
    // There is no waiting here: a load still running counts as an error just like a failed one.
    // Templates added before the throw stay in the list, so with keys a, b, c and a failing b it
    // holds only a.
    if (!load->IsDone() || load->Failed()) throw std::runtime_error("content \"" + key + "\" is not loaded");
    if (auto result = load->Result()) AssetPrefabs.push_back(std::move(result));
  }
}

OSTOV_DESCRIBE(SceneHelper) {
  type.Field("Canvas", &SceneHelper::Canvas)
      .Field("Text1", &SceneHelper::Text1)
      .Field("Text2", &SceneHelper::Text2)
      .Field("Motor", &SceneHelper::Motor)
      .Field("Preloader", &SceneHelper::Preloader)
      .Field("SmallPreloader", &SceneHelper::SmallPreloader);
}

}  // namespace talvorek

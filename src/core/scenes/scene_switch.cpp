// The switch routines of the scene service.

#include <string>

#include "core/game_settings.h"
#include "core/scenes/scene_helper.h"
#include "engine/platform/device.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"

namespace talvorek {

namespace {
bool IsMenuScene(const std::string& name) {
  return name == "Main" || name == "TournamentSelect" || name == "CampaignSelect";
}
}  // namespace

// With 512 MB free, the text for failed content reads "Неизвестная ошибка. Доступная память 512
// МБ".
std::string SceneHelper::WithFreeStorage(std::string_view text) const {
  return std::string(text) + std::to_string(ostov::DeviceInfo::Shared().FreeStorageMegabytes()) +
         std::string(loading_text::Megabytes);
}

ostov::Routine SceneHelper::ShowPhase(ILoadOperation* operation, std::string percent, std::string full, float scale) {
  PhaseProgress phase(*this, std::move(percent), std::move(full), scale);
  // An operation that is null or already done writes nothing, so the line keeps its earlier text.
  // Failure is not reported either; callers look at the result themselves.
  while (operation != nullptr && !operation->IsDone()) {
    phase.Frame(operation->Progress());
    co_await ostov::NextFrame();
  }
}

// Frees the previous content scene first, then loads content objects, rig and sky, and only then
// the scene, so that its start-up finds the template lists filled.
ostov::Routine SceneHelper::SwitchScene(std::string sceneName, bool withAssets, bool withRig) {
  SetProgres("0%");
  SetdoneLoading(false);
  SetProgres2("");
  ClearTemplateStores();
  co_await UnloadScene();

  if (withAssets) {
    co_await LoadAssets(GameSettings::ContentKeys);
    // The failure has already reopened the previous scene and hidden the loading screen; going on
    // would load the target over it.
    if (_assetsFailed) co_return;
  }
  if (withRig) co_await LoadPlayer();

  auto& backend = SceneBackend::Shared();
  {
    auto load = backend.LoadSceneAsync(sceneName);
    PhaseProgress phase(*this, std::string(loading_text::Plain), "100%");
    // From the second pass on, AllowActivation is called every frame until the load is done, so a
    // backend has to accept repeated calls.
    for (int frame = 0; !load->IsDone(); ++frame) {
      phase.Frame(load->Progress());
      // Held back for one frame, so that the loading screen is drawn before the scene comes in.
      if (frame >= 1) load->AllowActivation();
      co_await ostov::NextFrame();
    }
  }
  auto unused = backend.UnloadUnusedResources();
  co_await ShowPhase(unused.get(), std::string(loading_text::Plain), "100%");
  co_await WarmScene();
  SetProgres("100%");
  SetdoneLoading(true);
  // Reached only by a completed switch; a return after failed content leaves the last menu
  // unchanged.
  if (IsMenuScene(sceneName)) LastSceneName = sceneName;
}

ostov::Routine SceneHelper::WarmScene() {
  SceneBackend& backend = SceneBackend::Shared();
  if (!backend.Warms()) co_return;
  // Callers run this before SetdoneLoading(true), so the work is done behind the loading screen.
  backend.Warm();
}

ostov::Routine SceneHelper::UnloadScene() {
  if (!_brenvarScene) co_return;
  SetProgres(WithNumber(loading_text::Cleaning, 0));
  SetdoneLoading(false);
  ClearTemplateStores();
  std::unique_ptr<ILoadOperation> unload;
  try {
    // A scene that never loaded successfully leaves `unload` null; the wait below then ends at
    // once and the scene is simply dropped.
    if (_brenvarScene->Succeeded()) unload = _brenvarScene->Unload();
  } catch (const std::exception&) {
    // An error while unloading does not stop the switch: the scene is forgotten and the caller
    // goes on.
    _brenvarScene.reset();
    co_return;
  }
  // The raw progress is divided by 0.9, so 0.45 shows as 50% and 0.9 already counts as full.
  co_await ShowPhase(unload.get(), std::string(loading_text::Cleaning), "Очистка ресурсов 100%", 0.9F);
  _brenvarScene.reset();
}

ostov::Routine SceneHelper::LoadAssets(std::vector<std::string> references) {
  // Routines return no value, so callers learn of a failure from this flag and must test it right
  // after waiting.
  _assetsFailed = false;
  AssetPrefabs.clear();
  SetProgres2("");
  SetProgres("");
  StalledLoadWatch watch(
      *this, {std::string(loading_text::Assets), "Загрузка ресурсов 100%", std::string(loading_text::AssetsStalled)});
  for (const auto& key : references) {
    // Loads run one after another, and each gets its own count from 0% and its own 30 s stall
    // limit.
    watch.Begin();
    auto load = SceneBackend::Shared().LoadContentTemplate(key);
    while (!load->IsDone()) {
      co_await ostov::NextFrame();
      // Unscaled time measures the stall in real seconds, whatever the speed of the game. The
      // frame is waited for first, so the time passed in belongs to this load.
      if (!watch.Frame(Clock().UnscaledDeltaTime, load->Progress(), load->Failed())) {
        FailedContentObjects();
        co_return;
      }
    }
    // A load that completed without a template is passed over.
    if (auto result = load->Result()) AssetPrefabs.push_back(std::move(result));
  }
}

void SceneHelper::FailedContentObjects() {
  _assetsFailed = true;
  const std::string text = WithFreeStorage(loading_text::AssetsFailed);
  SetProgres(text);
  // The loading screen closes right after this, so the text is kept for ShowErrorLoadBrenvarScene
  // to show in the scene returned to.
  _pendingLoadError = text;
  ReturnToPreviousScene();
}

void SceneHelper::ReturnToPreviousScene() {
  const std::string& previous = _currenSceneName;
  // The scene is opened before the loading screen is hidden. A switch asked for from
  // "CampaignSelect" goes back there; an unknown origin leads to "Main".
  SceneBackend::Shared().LoadScene(previous.empty() ? "Main" : previous);
  SetdoneLoading(true);
}

ostov::Routine SceneHelper::LoadPlayer() {
  PlayerPrefab.clear();
  EnvironmentSkyPrefab.clear();
  SetProgres2("");
  SetProgres("");
  // Each template goes to the list of its role, whichever of the two paths is set.
  struct Wanted {
    std::string path;
    std::vector<TemplateRef>* store;
  };
  const Wanted wanted[] = {{GameSettings::SkyPrefabs, &EnvironmentSkyPrefab},
                           {GameSettings::PlayerPrefabs, &PlayerPrefab}};
  for (const auto& [path, store] : wanted) {
    // An unset path is no error: its list stays empty and the switch goes on.
    if (path.empty()) continue;
    SetProgres(WithNumber(loading_text::Preparing, 0));
    auto load = SceneBackend::Shared().LoadResourceAsync(path);
    co_await ShowPhase(load.get(), std::string(loading_text::Preparing), "Подготовка ресурсов 100%");
    // A resource that failed gives null and is left out; unlike content loads, it does not send
    // the player back.
    if (auto result = load->Result()) store->push_back(std::move(result));
  }
}

ostov::Routine SceneHelper::SwitchBrenvarScene(std::string sceneName) {
  _pendingLoadError.clear();
  SetProgres("");
  SetProgres2("");
  SetdoneLoading(false);
  ClearTemplateStores();
  co_await UnloadScene();
  co_await LoadAssets(GameSettings::ContentKeys);
  if (_assetsFailed) co_return;
  co_await LoadPlayer();

  auto& backend = SceneBackend::Shared();
  std::shared_ptr<IContentSceneLoad> load = backend.LoadContentScene(sceneName);
  // The countdown appears after 10 s without progress, with about 20 of the 30 s left, or after 3
  // s once the shown fraction has reached 1.
  StalledLoadWatch watch(
      *this, {std::string(loading_text::Download), "Загрузка 100%", std::string(loading_text::DownloadStalled), 10, 3});
  watch.Begin(loading_text::DownloadStart);
  SetProgres2("");
  bool failed = false;
  while (!load->IsDone()) {
    co_await ostov::NextFrame();
    if (!watch.Frame(Clock().UnscaledDeltaTime, load->Progress(), load->Failed())) {
      failed = true;
      break;
    }
  }
  // `failed` covers a stall or an error seen while waiting. The other two tests catch a load that
  // was already done, for which the loop never ran.
  if (failed || load->Failed() || !load->Succeeded()) {
    const std::string text = WithFreeStorage(loading_text::SceneFailed);
    SetProgres(text);
    _pendingLoadError = text;
    SetProgres2("");
    // Leaves the message up for three real seconds before UnloadScene writes its cleaning text
    // over it.
    co_await ostov::RealSeconds(3);
    // Handed over so that UnloadScene disposes of it; should a stalled load have succeeded during
    // the pause, it is properly unloaded there.
    _brenvarScene = load;
    co_await UnloadScene();
    ReturnToPreviousScene();
    co_return;
  }
  SetProgres2("");
  // Held from here on so that the next switch can unload this scene; UnloadScene does nothing
  // without it.
  _brenvarScene = load;

  auto activation = load->Activate();
  co_await ShowPhase(activation.get(), std::string(loading_text::Activation), "Подготовка 100%");
  auto unused = backend.UnloadUnusedResources();
  co_await ShowPhase(unused.get(), std::string(loading_text::Cleaning), "Очистка ресурсов 100%");
  co_await WarmScene();
  SetProgres("100%");
  // LastSceneName is not touched, so it still names the menu reached before this scene.
  SetdoneLoading(true);
}

}  // namespace talvorek

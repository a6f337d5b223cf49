/*
 * Runs a gameplay scene from load to teardown. Awake instantiates the preloaded templates and
 * reads the settings, so that Start can find the player's body, place it, apply the graphics
 * options and subscribe to the sky's weather reports. The remaining methods serve requests during
 * play: floating texts, sky controls and loading content over several frames. Objects made from
 * the preloaded stores are held in a list of handles, which OnDestroy empties. SceneLoadPrefabs
 * uses the same two helpers for the sky templates.
 */
#include "missions/maps.h"

#include <algorithm>

#include "core/game_settings.h"
#include "core/prefs/quality_levels.h"
#include "core/prefs/settings_records.h"
#include "core/scenes/scene_helper.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/components.h"
#include "engine/render/sun_shafts.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "engine/world/vegetation.h"
#include "missions/player_body.h"

namespace talvorek {

namespace {

// Instantiates each template of a store, logging the name of each and skipping one that fails.
void InstantiateStore(ostov::Component& owner, const std::vector<TemplateRef>* store,
                      std::vector<ostov::Handle<ostov::Object>>& into, bool logNames) {
  // A missing store or a world without content counts as nothing to bring in, not as an error.
  if (store == nullptr) return;
  ostov::Content* content = ostov::Content::For(owner.GetWorld());
  if (content == nullptr) return;
  for (const TemplateRef& t : *store) {
    if (!t) continue;
    if (logNames) ostov::Log::Info("Scene brings in {}", t->Path);
    // The try sits inside the loop, so one bad template costs only itself; the ones before it stay
    // in `into` and the ones after it still load.
    try {
      into.emplace_back(&content->Instantiate(*t));
    } catch (const std::exception& e) {
      ostov::Log::Warning("Could not bring in {}: {}", t->Path, e.what());
    }
  }
}

// Handles whose object has already gone are skipped. Clearing the list makes a second call do
// nothing.
void DestroyAll(ostov::World& world, std::vector<ostov::Handle<ostov::Object>>& objects) {
  for (auto& o : objects)
    if (ostov::Object* object = o.Get()) world.Destroy(*object);
  objects.clear();
}

}  // namespace

// Both stores go into _completedObj, the player's first, so OnDestroy takes them away together.
// The settings are loaded before ScenarioPrefabs is read. The scenario object is not put in the
// list.
void Maps::Awake() {
  InstantiateStore(*this, SceneHelper::PlayerPrefabStore(), _completedObj, true);
  InstantiateStore(*this, SceneHelper::AssetsPrefabStore(), _completedObj, false);
  GameSettingsPrefs().Load(false);
  if (!GameSettings::ScenarioPrefabs.empty()) {
    ostov::Content* content = ostov::Content::For(GetWorld());
    try {
      if (content != nullptr) content->Instantiate(GameSettings::ScenarioPrefabs);
    } catch (const std::exception& e) {
      ostov::Log::Warning("The scenario {} is not an object template: {}", GameSettings::ScenarioPrefabs, e.what());
    }
  }
}

void Maps::Start() {
  // A tile outside the default grid of 1 by 1, so it does not stand for a tile that is already in
  // place.
  CurrentMap = {100, 100};
  _widthTerrain = static_cast<float>(X_LENGTH) * TERRAIN_SIZE;
  _endXTerrainPosiotion = static_cast<float>(X_LENGTH) * TERRAIN_SIZE + BEGIN_X_TERRAIN_POSITION;
  _heigthTerrain = static_cast<float>(Z_LENGTH) * TERRAIN_SIZE;
  // X grows from its start while Z runs downwards. With one tile of 5096 m, X ends at 5096 - 2048
  // = 3048 and Z at -2048 - 5096 = -7144.
  _endZTerrainPosiotion = BEGIN_Z_TERRAIN_POSITION - static_cast<float>(Z_LENGTH) * TERRAIN_SIZE;
  _locationDelay = LOCATION_DELAY;

  // A character assigned in the scene wins. Otherwise the body is looked up now, after Awake has
  // brought in the player's templates.
  if (!Character) Character = FindPlayerBody(GetWorld());
  if (ostov::Object* character = Character.Get()) {
    // Exactly (0, 0, 0) means that no start was given, so the origin cannot be requested as such;
    // it is reached only because the defaults are zero too.
    const bool none = InitPositionForNetworkWait == ostov::Vec3{0, 0, 0};
    character->SetPosition(
        none ? ostov::Vec3{DEFAULT_X_SNIPER_POSITION, DEFAULT_Y_SNIPER_POSITION, DEFAULT_Z_SNIPER_POSITION}
             : InitPositionForNetworkWait);
    // A ground of several tiles brings in the ones round the character.
    if (X_LENGTH > 1 || Z_LENGTH > 1) ChangePosition(character->Position());
  }
  ApplyGraphicsOptions();
  ListenToTheSky();
}

// Whether the sky is the scene's own, a template's or one the scene switch brought in, its first
// report of the weather draws the scene's weather here. Every sky has started by now and reports
// from its first frame on.
void Maps::ListenToTheSky() {
  for (auto* sky : GetWorld().FindAll<ostov::SkySystem>(true)) {
    auto& calls = sky->OnWeatherChanged;
    // Compares both target and method, so a binding already present is not added again and one
    // weather report does not reach this object twice.
    const bool bound = std::any_of(calls.begin(), calls.end(), [this](const ostov::BoundCall& call) {
      return call.Target.Get() == &GetObject() && call.Method == "WeatherChanged";
    });
    // The method is bound by name, so this string has to stay the same as the name registered in
    // the description of Maps below.
    if (!bound) calls.push_back({&GetObject(), "Maps", "WeatherChanged", {}});
  }
}

void Maps::ApplyGraphicsOptions() {
  ostov::World& world = GetWorld();
  // The renderer knows one kind of shadow; soft and hard differ only in the quality level's map.
  for (auto* light : {Lighting.Get(), SkyDirectionLight.Get()})
    if (light != nullptr) light->Shadows = GameSettings::IsShadow;

  if (!GameSettings::IsRealNature) {
    if (ostov::Object* sky = Sky.Get()) {
      // Detached first, so that switching off the NaturesForSwitch objects below cannot hide this
      // sky through a parent.
      sky->SetParent(nullptr);
      sky->SetActive(true);
      if (auto* light = sky->GetComponentInChildren<ostov::Light>()) light->Shadows = GameSettings::IsShadow;
    }
    // Looks only at sky components on this very object; skies elsewhere in the world are not
    // disabled here.
    for (auto* rich : GetObject().GetComponents<ostov::SkySystem>()) rich->SetEnabled(false);
    for (auto& o : NaturesForSwitch)
      if (ostov::Object* object = o.Get()) object->SetActive(false);
  }

  if (GameSettings::IsDrawInstansing) {
    // Only the handles are dropped; the objects themselves stay as they are in the scene.
    DetailsForSwitch.clear();
    for (auto* meadow : world.FindAll<ostov::Meadow>()) meadow->Range = static_cast<float>(GameSettings::GrassRange);
    for (auto* forest : world.FindAll<ostov::Forest>()) forest->Range = static_cast<float>(GameSettings::TreeRange);
    for (auto* sky : world.FindAll<ostov::SkySystem>(true)) sky->SetLightShafts(true);
  } else {
    // Joins the tagged objects with those listed in the scene. An object found both ways appears
    // twice, which does no harm because it is merely switched off again.
    std::vector<ostov::Handle<ostov::Object>> details;
    for (ostov::Object* tagged : world.FindWithTag("DetailsForSwitch")) details.emplace_back(tagged);
    details.insert(details.end(), DetailsForSwitch.begin(), DetailsForSwitch.end());
    DetailsForSwitch = std::move(details);
    for (auto& o : DetailsForSwitch)
      if (ostov::Object* object = o.Get()) object->SetActive(false);
    for (auto* plants : world.FindAll<ostov::PlantScatter>()) plants->SetEnabled(false);
  }

  // The plain sky's light is the one the shafts come from.
  if (!GameSettings::IsRealNature)
    if (ostov::Object* sky = Sky.Get())
      if (auto* light = sky->GetComponentInChildren<ostov::Light>())
        if (ostov::Camera* eye = ostov::Camera::Main(world))
          if (auto* shafts = eye->GetObject().GetComponent<ostov::SunShafts>()) shafts->Sun = light;
}

void Maps::ShowText(const std::string& txt) { StartText(txt, 0.73F, 1, 0.1F, 1); }

void Maps::StartText(const std::string& text, float r, float g, float b, float a) {
  // Built on first use and reused afterwards. If either the object or its label has gone, whatever
  // is left is destroyed and a new one is made.
  if (!_text || !_infoText) {
    if (ostov::Object* old = _text.Get()) GetWorld().Destroy(*old);
    ostov::Content* content = ostov::Content::For(GetWorld());
    if (content == nullptr) return;
    ostov::Object* made = nullptr;
    try {
      made = &content->Instantiate(InfoTextPrefab);
    } catch (const std::exception& e) {
      ostov::Log::Warning("No floating text: {}", e.what());
      return;
    }
    made->Name = "InfoText";
    _text = made;
    _infoText = made->GetComponentInChildren<ostov::Label>(true);
    _infoTextAnimation = _infoText ? _infoText->GetObject().GetComponent<ostov::ClipPlayer>() : nullptr;
    // The text hangs on the player's body or, without one, on the terrain's object. With neither
    // it stays without a parent, and the local position set below is then its place in the world.
    ostov::Object* holder = FindPlayerBody(GetWorld());
    if (holder == nullptr)
      if (auto* ground = GetWorld().FindFirst<ostov::Terrain>()) holder = &ground->GetObject();
    if (holder != nullptr) made->SetParent(holder, false);
  }
  _text->LocalPosition = {0, 5, 0};
  if (ostov::Label* label = _infoText.Get()) {
    label->SetText(text);
    label->Color = {r, g, b, a};
  }
  if (ostov::ClipPlayer* fade = _infoTextAnimation.Get()) {
    // Stopping first makes the clip start again from the beginning when a new message arrives
    // while the last one is still playing.
    fade->Stop(InfoTextAnimation);
    fade->Play(InfoTextAnimation);
  }
}

void Maps::SetWeatherID(int id) {
  if (auto* sky = ostov::SkySystem::Find(GetWorld())) sky->SetWeather(id);
}

void Maps::SetSeason(int season) {
  if (auto* sky = ostov::SkySystem::Find(GetWorld())) sky->SetSeason(season);
}

// The flag flips even when there is no sky to receive it. It starts as false, so the first call
// turns the automatic season on.
void Maps::OverwriteSeason() {
  seasonmode = !seasonmode;
  if (auto* sky = ostov::SkySystem::Find(GetWorld())) sky->SetAutoSeason(seasonmode);
}

// Toggles between day lengths of 0.2 and 5. The first call gives 0.2, because the flag starts as
// false.
void Maps::FastDays() {
  fastdays = !fastdays;
  if (auto* sky = ostov::SkySystem::Find(GetWorld())) sky->SetDayLength(fastdays ? 0.2F : 5);
}

// The flag is raised before the objects go, so a load routine that sees it adds nothing more to
// its list.
void Maps::OnDestroy() {
  _isDestroy = true;
  DestroyAll(GetWorld(), _completedObj);
}

namespace {

// Waits for the content of `key`; null, with the failure logged, when it could not be had.
ostov::Routine AwaitContent(const std::string& key, TemplateRef& result) {
  // Both parameters are references used across frames, so the caller must keep them alive until
  // this ends. The two callers below do so by awaiting it with their own locals.
  auto load = SceneBackend::Shared().LoadContentTemplate(key);
  while (!load->IsDone()) co_await ostov::NextFrame();
  // A load that finishes without failing but yields no template is treated and logged as a failure
  // too.
  result = load->Failed() ? nullptr : load->Result();
  if (!result) ostov::Log::Warning("The content {} could not be loaded", key);
}

}  // namespace

// Keys and list pointer are taken by value because the routine outlives the call that starts it;
// the shared pointer keeps the list alive between frames.
ostov::Routine Maps::LoadAssetAddToList(std::vector<std::string> references,
                                        std::shared_ptr<std::vector<TemplateRef>> completedObjs) {
  for (const std::string& key : references) {
    TemplateRef loaded;
    co_await AwaitContent(key, loaded);
    // Earlier results stay in the list. If the second of three keys fails, the first template is
    // kept and the third is not requested.
    if (!loaded) co_return;
    if (!_isDestroy) completedObjs->push_back(std::move(loaded));
  }
}

ostov::Routine Maps::CreateAssetsAddToList(std::vector<std::string> references,
                                           std::shared_ptr<std::vector<ostov::Handle<ostov::Object>>> completedObjs) {
  for (const std::string& key : references) {
    TemplateRef loaded;
    co_await AwaitContent(key, loaded);
    if (!loaded) co_return;
    ostov::Content* content = ostov::Content::For(GetWorld());
    // Checked after the wait, since the component may have been destroyed meanwhile. Skipping
    // moves on to the next key, whereas a failed load ends the routine.
    if (_isDestroy || content == nullptr) continue;
    completedObjs->emplace_back(&content->Instantiate(*loaded, &GetObject()));
  }
}

void SceneLoadPrefabs::Awake() { InstantiateStore(*this, SceneHelper::EnvironmentSkyStore(), _completedObj, true); }

void SceneLoadPrefabs::OnDestroy() { DestroyAll(GetWorld(), _completedObj); }

OSTOV_DESCRIBE(Maps) {
  // Cartridges is registered through its getter and setter, the other values as plain fields.
  // These strings are the names the values are known by outside the code, so renaming a member
  // does not require changing its string.
  type.Property("Cartridges", &Maps::Cartridges, &Maps::SetCartridges)
      .Field("Lighting", &Maps::Lighting)
      .Field("SkyDirectionLight", &Maps::SkyDirectionLight)
      .Field("NaturesForSwitch", &Maps::NaturesForSwitch)
      .Field("DetailsForSwitch", &Maps::DetailsForSwitch)
      .Field("Sky", &Maps::Sky)
      .Field("InitPositionForNetworkWait", &Maps::InitPositionForNetworkWait)
      .Field("Character", &Maps::Character);
  type.Method("WeatherChanged", &Maps::WeatherChanged)
      .Method("ShowText", &Maps::ShowText)
      .Method("StartText", &Maps::StartText)
      .Method("SetWeatherID", &Maps::SetWeatherID)
      .Method("SetSeasonSpring", &Maps::SetSeasonSpring)
      .Method("SetSeasonSummer", &Maps::SetSeasonSummer)
      .Method("SetSeasonAutumn", &Maps::SetSeasonAutumn)
      .Method("SetSeasonWinter", &Maps::SetSeasonWinter)
      .Method("OverwriteSeason", &Maps::OverwriteSeason)
      .Method("FastDays", &Maps::FastDays)
      .Method("SetFlatClouds", &Maps::SetFlatClouds)
      .Method("DistributeCartridgies", &Maps::DistributeCartridgies);
}

// There is nothing to register; the cast keeps the unused `type` from raising a compiler warning.
OSTOV_DESCRIBE(SceneLoadPrefabs) { (void)type; }

}  // namespace talvorek

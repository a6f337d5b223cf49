// scopeshot: draws what the player sees through a scope or the binoculars over a scene.
//   scopeshot SCENE OUT.png [--rifle ORSIS338] [--scope DedalDH_5_20] [--binoculars x8_SpeedDetector]
//             [--zoom z] [--at x,y,z] [--look x,y,z] [--target metres]... [--vision night|thermal|heat]
//             [--hot] [--hit] [--after s] [--hour h] [--weather n] [--season n] [--size WxH]
// Without --zoom the optic is at its highest magnification; --target stands a paper target on the
// lane (the range runs along -x from the firing line); --hot makes the targets warm bodies; --hit
// lands a bullet where the view looks, as a shot does (its dust, sparks and mark), and the world
// runs on --after seconds before the frames that make the picture (two thirds of a second).
// Prints "<scene>.scope_frame_ms", the median of the last frames, which are also the ones an
// instruction count under callgrind --instr-atstart=no measures.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "ballistics/devices/binocularis.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/scopes/scopes.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/physics/physics_scene.h"
#include "engine/platform/options.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/world/sky.h"
#include "player/shot/shot_hits.h"
#include "player/shot/shot_layers.h"
#include "player/views/on_aim_binocularis.h"
#include "player/views/thermal_bodies.h"
#include "player/views/vision_effects.h"
#include "shot/stage.h"

namespace {

using talvorek::WeaponState;

// Any other name gives null, as does a run without --scope; main then leaves the sight's reticle
// as the prefab has it.
std::shared_ptr<talvorek::IScope> MakeScope(const std::string& name) {
  using namespace talvorek;
  if (name == "DedalDHF_5_20") return std::make_shared<DedalDHF_5_20x56>();
  if (name == "DedalDHF_3_12") return std::make_shared<DedalDHF_3_12x56>();
  if (name == "DedalDH_5_20") return std::make_shared<DedalDH_5_20x56>();
  if (name == "DedalDH_3_12") return std::make_shared<DedalDH_3_12x56>();
  if (name == "DedalDH_7_28") return std::make_shared<DedalDH_7_28x56>();
  if (name == "DedalDH_7_28_2") return std::make_shared<DedalDH_7_28x56_2>();
  return nullptr;
}

// The sight each held rifle carries.
const char* SightOf(talvorek::RiflesEnum rifle) {
  using talvorek::RiflesEnum;
  switch (rifle) {
    case RiflesEnum::SVD:
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
    case RiflesEnum::SVU:
      return "Prefabs/Sights/PSO1";
    case RiflesEnum::SV98:
    case RiflesEnum::SV98338:
      return "Prefabs/Sights/TacticalTop";
    // A rifle not listed above lands here without an error, so a new one that needs another sight
    // must get its own case.
    default:
      return "Prefabs/Sights/Tactical";
  }
}

}  // namespace

// Sets the scene up in a fixed order: eye and targets, then the optic and its weapon state, then
// vision and sky, then the optional hit, and last the measured frames and the picture. Both optics
// end in one `view` pointer, so everything after the branch treats rifle and binoculars alike. The
// exit code is 2 for an argument that can't be read, 1 when loading, finding a camera, hitting
// something or saving fails, and 0 once the PNG is written.
int main(int argc, char** argv) {
  CLI::App app{"Draws the view through a scope or the binoculars."};
  std::string scene, out, at = "3,1.6,0", look = "-1000,1.2,0", size = "1280x720", rifleName = "ORSIS338", scopeName,
                          binoculars, vision;
  float zoom = 0, hour = -1, after = 0;
  int weather = -1, season = -1;
  bool hot = false, hit = false;
  // May be given several times; each distance stands one more target.
  std::vector<float> targets;
  app.add_option("SCENE", scene)->required();
  app.add_option("OUT", out)->required();
  app.add_option("--rifle", rifleName);
  app.add_option("--scope", scopeName);
  app.add_option("--binoculars", binoculars, "x7, x8_RangeDetector or x8_SpeedDetector instead of the rifle");
  app.add_option("--zoom", zoom);
  app.add_option("--at", at, "eye x,y,z (y above the ground)");
  app.add_option("--look", look, "a point to look at x,y,z (y above the ground)");
  app.add_option("--target", targets, "metres down the lane");
  app.add_option("--vision", vision, "night, thermal or heat");
  app.add_flag("--hot", hot);
  app.add_flag("--hit", hit, "a bullet lands where the view looks");
  app.add_option("--after", after, "seconds the world runs on after the bullet lands");
  app.add_option("--hour", hour);
  app.add_option("--weather", weather);
  app.add_option("--season", season, "0 spring, 1 summer, 2 autumn, 3 winter");
  app.add_option("--size", size);
  CLI11_PARSE(app, argc, argv);
  const auto screen = ostov::ParsePixelSize(size);
  if (!screen) return 2;

  // Create and Load print their own reasons, so only the exit code is added here. Create must come
  // first, as it registers the game's types and makes the engine that Load fills.
  auto stage = shot::Stage::Create("scopeshot", screen->Width, screen->Height, 1);
  if (!stage || !stage->Load(scene)) return 1;
  ostov::World& world = stage->GetWorld();
  ostov::Content& content = stage->GetContent();
  // Load has already added an eye tagged MainCamera if the scene had none, so gameplay scenes,
  // whose eye comes with the player's rig, can be drawn too.
  ostov::Camera* main = ostov::Camera::Main(world);
  if (main == nullptr) {
    std::fprintf(stderr, "scopeshot: the scene has no main camera\n");
    return 1;
  }
  ostov::Vec3 eye, aim;
  if (!shot::ParseVec3(at, eye) || !shot::ParseVec3(look, aim)) return 2;
  // Heights are given above the ground, so the terrain height is added to both points before the
  // direction is taken. With ground at 2 m under the eye, the default 1.6 becomes 3.6.
  eye.y += content.GroundAt(eye.x, eye.z);
  aim.y += content.GroundAt(aim.x, aim.z);
  ostov::Object& head = main->GetObject();
  head.SetPosition(eye);
  head.SetRotation(ostov::LookRotation(glm::normalize(aim - eye)));
  main->FieldOfView = 60;

  // Targets stand on the ground at z = 0, measured from x = 0 and not from the eye: `--target 300`
  // puts one at x = -300, which is 303 m along x from the default eye at x = 3.
  for (const float metres : targets) {
    ostov::Object& target =
        content.Instantiate(*content.LoadTemplate("Range/TargetBoard"),
                            ostov::Vec3(-metres, content.GroundAt(-metres, 0), 0), ostov::QuatFromEuler({0, -90, 0}));
    if (hot) target.AddComponent<talvorek::ThermalBody>();
  }

  talvorek::OnAim* view = nullptr;
  ostov::Object* optic = nullptr;
  if (!binoculars.empty()) {
    using talvorek::BinocularisEnum;
    // The accepted names are just these three; the lookup below turns anything else away before
    // the weapon state is touched.
    const std::map<std::string, BinocularisEnum> kinds = {{"x7", BinocularisEnum::x7},
                                                          {"x8_RangeDetector", BinocularisEnum::x8_RangeDetector},
                                                          {"x8_SpeedDetector", BinocularisEnum::x8_SpeedDetector}};
    if (!kinds.count(binoculars)) return 2;
    WeaponState::CurrentBinocularisType = kinds.at(binoculars);
    WeaponState::CurrentRifleType = talvorek::RiflesEnum::SVD;
    // The name has passed the table, so the last branch can only be x8_SpeedDetector. A new kind
    // needs both a table entry and a branch here.
    if (WeaponState::CurrentBinocularisType == BinocularisEnum::x7)
      WeaponState::Binocularis = std::make_shared<talvorek::x7_Binocularis>();
    else if (WeaponState::CurrentBinocularisType == BinocularisEnum::x8_RangeDetector)
      WeaponState::Binocularis = std::make_shared<talvorek::x8_Binoclularis>();
    else
      WeaponState::Binocularis = std::make_shared<talvorek::x8_Binocularis_Speed>();
    optic = &content.Instantiate("Prefabs/OnlyBinocularis", &head);
    if (WeaponState::CurrentBinocularisType != BinocularisEnum::x7) {
      // As the rig dresses the range-finding models.
      ostov::Object* reticle = optic->Find("SkopeCameraBinocularis/ReticleCamera/ReticleBinocularis");
      reticle->GetComponent<ostov::MeshRenderer>()->MaterialPath = "Binocularis/8xReticle";
      reticle->LocalPosition = {0, 0, 57};
    }
    // The maximum is read from the binoculars just made, so this has to follow their creation.
    // Zero, the default of --zoom, means the highest magnification, and so does a negative value.
    WeaponState::Binocularis->SetCurrentIncreaseRate(zoom > 0 ? zoom : float(WeaponState::Binocularis->MaxZoom()));
    // The binoculars' prefab carries its own view component, while the rifle branch has to create
    // one.
    view = optic->GetComponent<talvorek::OnAimBinocularis>();
  } else {
    const auto rifle = talvorek::ParseRiflesEnum(rifleName);
    if (!rifle) return 2;
    WeaponState::SetCurrentSkope(MakeScope(scopeName));
    WeaponState::CurrentRifleType = *rifle;
    WeaponState::Rifle = talvorek::MakeRifle(*rifle, true);
    // Same rule as for the binoculars: without a positive --zoom, the new rifle's own MaxZoom is
    // used.
    WeaponState::Rifle->CurrentIncreaseRate = zoom > 0 ? zoom : float(WeaponState::Rifle->MaxZoom);
    optic = &content.Instantiate(SightOf(*rifle), &head);
    // The sight hangs under the eye's object, so it follows the position and direction set above;
    // the zero offset puts its origin exactly at the eye.
    optic->LocalPosition = {0, 0, 0};
    if (const auto& scope = WeaponState::CurrentSkope(); scope && scope->SigthReticleResource()) {
      ostov::Object* reticle = optic->Find("SkopeCamera/ReticleCamera/Reticle");
      reticle->GetComponent<ostov::MeshRenderer>()->MaterialPath = *scope->SigthReticleResource();
      // A negative value means the scope sets no depth of its own, and the prefab's stays. Zero
      // counts as a real depth, and x and y are never changed.
      if (scope->SigthReticlePosition() >= 0) reticle->LocalPosition.z = scope->SigthReticlePosition();
    }
    // The rifle's view sits on an object of its own, not under the eye or the sight.
    view = &world.CreateObject("Rig").AddComponent<talvorek::OnAim>();
  }
  (void)stage->DrawFrames(1, 1.0F / 60);
  // The frame drawn just before lets the new optic and view go through one world step before the
  // view is switched. The aim camera is asked for only after this call, and without one --vision
  // has no effect.
  view->OnOf(false, false, false, false);
  if (view->AimCamera() != nullptr) {
    ostov::Object& camera = view->AimCamera()->GetObject();
    if (vision == "night") {
      // The scope's intensifier, or the binoculars' round field.
      if (auto* night = camera.GetComponent<talvorek::Nightvision>()) night->SetEnabled(true);
      // Either component may be absent, so each is switched on only if this optic's camera has it.
      if (auto* lens = camera.GetComponent<talvorek::NightVisionImageEffect>()) lens->SetEnabled(true);
    }
    if (vision == "thermal") camera.GetComponent<talvorek::ThermalVision>()->SetEnabled(true);
    if (vision == "heat") {
      auto* heat = camera.GetComponent<talvorek::HeatVision>();
      // Unlike the night effects, heat vision is added when the camera lacks it, so it works with
      // either optic.
      if (heat == nullptr) heat = &camera.AddComponent<talvorek::HeatVision>();
      heat->SetEnabled(true);
    }
  }
  if (ostov::SkySystem* sky = ostov::SkySystem::Find(world)) {
    // The defaults are -1, meaning "leave the scene's own setting". Zero is a real choice, such as
    // spring for --season, hence >= 0. A scene without a sky ignores all three options.
    if (hour >= 0) sky->SetHour(hour);
    if (season >= 0) sky->SetSeason(season);
    if (weather >= 0) sky->SetWeather(weather);
  }

  if (hit) {
    // As the flight hands a hit over: the rifle's bullet, a few hundred joules left.
    const ostov::Vec3 from = head.Position(), along = glm::normalize(aim - eye);
    const auto landed = ostov::PhysicsScene::Of(world).Raycast(from, along, 5000, talvorek::kBulletLayers);
    // A ray that meets nothing on the bullet layers within 5000 m ends the run without a picture.
    if (!landed) {
      std::fprintf(stderr, "scopeshot: nothing to hit where the view looks\n");
      return 1;
    }
    talvorek::BulletSegementPath point;
    point.Energy = 2500;
    // The world then runs on in steps of 1/30 s, rounded to the nearest count: `--after 0.5` gives
    // int(15.5) = 15 frames, and a negative time gives none. --after does nothing without --hit.
    talvorek::SendTargetDestroy({}, point, along, *landed);
    (void)stage->DrawFrames(std::max(0, int(after * 30 + 0.5F)), 1.0F / 30);
  }
  (void)stage->DrawFrames(2, 1.0F / 30);
  // Two frames were drawn just before and their times dropped; only these 18 are timed and
  // counted. Together they make the 20/30 s that the world moves on before the picture.
  std::vector<double> times = stage->DrawFrames(18, 1.0F / 30, true);
  std::sort(times.begin(), times.end());
  // With 18 sorted times the index is 9, the tenth smallest, so the upper of the two middle values
  // is printed and no average is taken.
  std::printf("%s.scope_frame_ms %s\n", scene.c_str(), ostov::FormatFixed(times[times.size() / 2], 1).c_str());
  // Reads back the last of the measured frames. The image is held by value and no frame follows,
  // so clearing the aim state next can't alter the file.
  const ostov::Image picture = stage->Picture();
  WeaponState::SetIsAiming(false);
  return picture.SavePng(out) ? 0 : 1;
}

/*
 * Builds a small shooting world for tests around the game's global weapon state, which links the
 * helpers: Rifle installs a rifle and its cartridges there, Fire queues a path on that rifle, and
 * Packs counts the cartridges left. The helpers that make scene objects add the components and run
 * one frame before returning a reference. Rifle has to come before Fire, and Arms before
 * ArmsAnimator.
 */
#include "shot_stage.h"

#include "app/game.h"
#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/catalogue.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "player/layers.h"
#include "player/shot/animation_script.h"
#include "player/shot/arms_contract.h"
#include "player/shot/shot_init.h"
#include "player/shot/shot_layers.h"

namespace talvorek::testing {

// Hit messages reach the recorder by these strings, so each has to match the sender's spelling
// exactly.
OSTOV_DESCRIBE(HitRecorder) {
  type.Method("TargetDestroy", &HitRecorder::TargetDestroy)
      .Method("TargetBloodStart", &HitRecorder::TargetBloodStart)
      .Method("TargetEmptyDestroy", &HitRecorder::TargetEmptyDestroy)
      .Method("ShotAnotheCollision", &HitRecorder::ShotAnotheCollision);
}

namespace {

// This state is static and outlives a stage, so whatever one test sets would reach the next.
// Ammunition gets an empty object where the rifle gets null: Packs dereferences it without a check
// and so works even before Rifle is called.
void ResetShared() {
  WeaponState::SetIsAiming(false);
  WeaponState::Rifle.reset();
  WeaponState::Ammunition = std::make_shared<BaseAmmo>();
  WeaponState::RifleState = RifleState::Ready;
  WeaponState::BeginShoting = false;
  WeaponState::BeginFindRange = false;
  WeaponState::IsScopeReticleOn = false;
  WeaponState::IsGlushitel = false;
  WeaponState::CurrentRifleType = RiflesEnum::None;
  WeaponState::CurrentBinocularisType = BinocularisEnum::x7;
  WeaponState::GunParticals.Reset();
  GameSettings::HandMode = HandMode::Rifle;
  GameSettings::IsShowFlyBullet = false;
  GameSettings::IsArcade = false;
  ShotInit::RifleCamera.Reset();
  ShotInit::BinocleCamera.Reset();
  Level::TargetsOtherInfo.clear();
}

std::shared_ptr<const ostov::AnimatorController> ArmsController() {
  auto controller = std::make_shared<ostov::AnimatorController>();
  controller->Name = "TestArms";
  for (std::string_view name :
       {arms::kIsShot, arms::kIsReload, arms::kIsShow, arms::kIsShowBinocle, arms::kIsShowMeteo})
    controller->Parameters.push_back({std::string(name), ostov::ParameterType::Bool, 0});
  controller->Parameters.push_back({std::string(arms::kRifleSystem), ostov::ParameterType::Int, 0});
  ostov::AnimatorLayer layer;
  layer.Name = "Base";
  layer.States.push_back(ostov::AnimatorState{.Name = "Idle"});
  controller->Layers.push_back(layer);
  return controller;
}

}  // namespace

ShotStage::ShotStage() {
  // The type registry is shared by the whole process, so the static makes registration happen
  // once, however many stages are built.
  static const bool registered = [] {
    ostov::TypeRegistry& registry = ostov::TypeRegistry::Shared();
    RegisterGame(registry);
    registry.Add<HitRecorder>();
    return true;
  }();
  (void)registered;
  ResetShared();
  World().CreateScene("Range");
  ostov::Random::SeedSession(11);
}

// The body runs before the members are destroyed, so the shared state is already reset when the
// engine and its world go.
ShotStage::~ShotStage() { ResetShared(); }

void ShotStage::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) _engine.Step(dt);
}

RifleBase& ShotStage::Rifle(RiflesEnum kind, const std::vector<int>& packs, int current, bool tracing) {
  std::shared_ptr<RifleBase> rifle = MakeRifle(kind, true);
  // The global pointer keeps the rifle alive after the local one is gone; the returned reference
  // depends on it.
  WeaponState::Rifle = rifle;
  WeaponState::CurrentRifleType = kind;
  auto ammunition = std::make_shared<BaseAmmo>();
  for (size_t i = 0; i < packs.size(); ++i) {
    // Packs count from 1 while the vector counts from 0: {5, 3} puts five cartridges in pack 1 and
    // three in pack 2.
    BulletStack& stack = ammunition->Ammo()[static_cast<int>(i) + 1];
    for (int n = 0; n < packs[i]; ++n) {
      auto bullet = std::make_shared<Berger130GrHybridOTMTactical>();
      bullet->SetIsTracing(tracing);
      stack.push(bullet);
    }
  }
  ammunition->SetCurrentPack(current);
  WeaponState::Ammunition = ammunition;
  return *rifle;
}

AnimationScript& ShotStage::Arms() {
  ostov::Object& arms = World().CreateObject(std::string(arms::kArmsName));
  arms.Tags.emplace_back(arms::kAimControlTag);
  arms.AddComponent<ostov::Animator>().SetController(ArmsController());
  arms.AddComponent<ostov::AudioSource>();
  auto& script = arms.AddComponent<AnimationScript>();
  _arms = &arms;
  Step();
  return script;
}

ostov::Animator& ShotStage::ArmsAnimator() { return *_arms->GetComponent<ostov::Animator>(); }

ShotInit& ShotStage::FireButton() {
  ostov::Object& button = World().CreateObject("FireButton");
  button.Layer = Layers::UI;
  auto& shotInit = button.AddComponent<ShotInit>();
  Step();
  shotInit.Reinit();
  _fireButton = &shotInit;
  return shotInit;
}

HitRecorder& ShotStage::Wall(const std::string& name, const ostov::Vec3& centre, const ostov::Vec3& size, bool body,
                             ostov::Object* parent) {
  ostov::Object& wall = World().CreateObject(name, parent);
  wall.Layer = 24;
  wall.SetPosition(centre);
  wall.AddComponent<ostov::BoxCollider>().SetSize(size);
  if (body) wall.AddComponent<ostov::Rigidbody>().SetIsKinematic(true);
  auto& recorder = wall.AddComponent<HitRecorder>();
  Step();
  return recorder;
}

// Only builds the path; Fire queues it. The length is cut to whole metres and both ends are
// included, so 2.9 gives points at 0, 1 and 2. Times are rounded to milliseconds: at 800 m/s the
// point at 100 m gets 125 ms.
Trajectory ShotStage::Straight(const ostov::Vec3& start, float length, float speed) {
  Trajectory path;
  for (int metre = 0; metre <= static_cast<int>(length); ++metre) {
    BulletSegementPath point;
    point.Point = start + ostov::Vec3(0, 0, static_cast<float>(metre));
    point.Time = std::chrono::milliseconds(std::lround(metre / speed * 1000));
    point.Speed = speed;
    point.Energy = 3000;
    point.Distance = static_cast<float>(metre);
    point.DistancAccurate = metre;
    path.push_back(point);
  }
  return path;
}

// Needs a rifle installed by Rifle, since the pointer is null after a reset.
void ShotStage::Fire(Trajectory path) { WeaponState::Rifle->LastShoting.push_back(std::move(path)); }

std::vector<int> ShotStage::Packs() const {
  std::vector<int> out;
  for (auto& [number, pack] : WeaponState::Ammunition->Ammo()) out.push_back(static_cast<int>(pack.size()));
  return out;
}

}  // namespace talvorek::testing

// The rings of bullets and spent cases the fire button reuses: nothing is made per shot.
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/shot/shot_init.h"

namespace talvorek {

namespace {

// Template paths for the two bullet rings, and the number of copies that go into each of them.
struct PoolKind {
  const char* Tracer;
  const char* Plain;
  int Count;
};

constexpr int kCases = 4;
constexpr int kArcadeBullets = 12;
constexpr const char* kCaseTemplate = "Prefabs/Gilza";
constexpr const char* kArcadeTemplate = "Prefabs/ArcadeBullet";

PoolKind PoolFor(RiflesEnum rifle, bool training) {
  // Training ignores the rifle in hand and takes the default set below.
  if (training) rifle = RiflesEnum::None;
  switch (rifle) {
    case RiflesEnum::VSS:
    case RiflesEnum::VSK94:
      return {"Prefabs/9Bullet", "Prefabs/9NoTrail", 30};
    case RiflesEnum::VSSK:
      return {"Prefabs/12.7Bullet", "Prefabs/12.7NoTrail", 8};
    case RiflesEnum::SV98:
    case RiflesEnum::ORSIS300:
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS264:
      return {"Prefabs/7.62Bullet", "Prefabs/7.62NoTrail", 8};
    case RiflesEnum::SV98338:
    // These share the templates of the first case but keep only 4 copies per ring.
    case RiflesEnum::AWM:
    case RiflesEnum::ORSIS338:
      return {"Prefabs/9Bullet", "Prefabs/9NoTrail", 4};
    default:
      return {"Prefabs/7.62Bullet", "Prefabs/7.62NoTrail", 16};
  }
}

// `count` inactive copies of a template at the origin; none when it does not load.
void Fill(ostov::World& world, std::deque<ostov::Handle<ostov::Object>>& ring, const char* path, int count) {
  ostov::Content* content = ostov::Content::For(world);
  // A failure here or in loading only logs and leaves the ring as it was, so code taking from it
  // must be ready for an empty ring.
  if (content == nullptr) {
    ostov::Log::Warning("No content to make \"{}\" from", path);
    return;
  }
  std::shared_ptr<const ostov::Template> what;
  try {
    what = content->LoadTemplate(path);
  } catch (const std::exception& error) {
    ostov::Log::Warning("The shot goes without \"{}\": {}", path, error.what());
    return;
  }
  for (int i = 0; i < count; ++i) {
    ostov::Object& object = content->Instantiate(*what, ostov::Vec3(0, 0, 0), ostov::Quat(1, 0, 0, 0));
    // Copies wait inactive in the ring until they are handed out.
    object.SetActive(false);
    ring.emplace_back(object);
  }
}

}  // namespace

// Cases are the same for every rifle and can be made at once. Bullets depend on the current rifle
// and the arcade setting, so they wait for Reinit.
void ShotInit::Awake() {
  Fill(GetWorld(), _cartridges, kCaseTemplate, kCases);
  _mainCamera = ostov::Camera::Main(GetWorld());
}

void ShotInit::BuildPools() {
  ostov::World& world = GetWorld();
  if (GameSettings::IsArcade) {
    // Arcade play fills the plain ring alone; the tracer ring stays empty and HasTracerPool()
    // returns false.
    Fill(world, _bullets, kArcadeTemplate, kArcadeBullets);
    return;
  }
  // The count is tested first so that ActiveScene() is not asked for when no scene is loaded.
  const bool training = world.SceneCount() > 0 && world.ActiveScene().Name() == "Training1";
  const PoolKind kind = PoolFor(WeaponState::CurrentRifleType, training);
  // Both rings get the full count: a VSS makes 30 tracers and 30 plain bullets, 60 objects in all.
  Fill(world, _bulletsTracing, kind.Tracer, kind.Count);
  Fill(world, _bullets, kind.Plain, kind.Count);
}

}  // namespace talvorek

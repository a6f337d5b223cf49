#include "player/hits/single_player_get_shotting.h"

#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace talvorek {

namespace {

// The scene's player rig, known by its registered name.
ostov::Component* FindRig(ostov::World& world) {
  for (ostov::Object* o : world.FindWithTag("Sniper"))
    for (int i = 0; i < o->ComponentCount(); ++i)
      if (ostov::Component& c = o->ComponentAt(i); c.TypeName() == "FirstPersonSniper") return &c;
  return nullptr;
}

}  // namespace

SinglePlayerGetShotting::SinglePlayerGetShotting(ostov::World& world) : _persistent(&world.PersistentScene()) {}

void SinglePlayerGetShotting::Dead() {
  ostov::Scene* scene = _persistent.Get();
  ostov::Component* rig = scene != nullptr ? FindRig(scene->GetWorld()) : nullptr;
  if (rig == nullptr) return;
  if (WeaponState::IsAiming()) ostov::CallMethod(*rig, "ButtonSkopeClick");
  const ostov::Value freeze[] = {false, false};
  ostov::CallMethod(*rig, "Freeze", freeze);
}

void SinglePlayerGetShotting::Live() {
  ostov::Scene* scene = _persistent.Get();
  ostov::Component* rig = scene != nullptr ? FindRig(scene->GetWorld()) : nullptr;
  if (rig == nullptr) return;
  const ostov::Value unfreeze[] = {true, false};
  ostov::CallMethod(*rig, "Freeze", unfreeze);
}

}  // namespace talvorek

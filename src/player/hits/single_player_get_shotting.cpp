/*
 * Turns a campaign death or revival into a freeze or release of the player rig. Both calls look
 * the rig up afresh through the persistent scene's handle and do nothing when scene or rig is
 * absent.
 */
#include "player/hits/single_player_get_shotting.h"

#include "core/weapon_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

namespace {

FirstPersonSniper* FindRig(const ostov::Handle<ostov::Scene>& persistent) {
  const ostov::Scene* scene = persistent.Get();
  return scene != nullptr ? scene->GetWorld().FindFirst<FirstPersonSniper>() : nullptr;
}

}  // namespace

SinglePlayerGetShotting::SinglePlayerGetShotting(ostov::World& world) : _persistent(&world.PersistentScene()) {}

void SinglePlayerGetShotting::Dead() {
  FirstPersonSniper* rig = FindRig(_persistent);
  if (rig == nullptr) return;
  // The scope button is pressed only while aiming, and before the freeze.
  if (WeaponState::IsAiming()) rig->ButtonSkopeClick();
  rig->Freeze(false, false);
}

void SinglePlayerGetShotting::Live() {
  if (FirstPersonSniper* rig = FindRig(_persistent)) rig->Freeze(true, false);
}

}  // namespace talvorek

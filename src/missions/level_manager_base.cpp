/*
 * Gives mission scripts a common start and a set of player switches. Start puts the cartridge
 * budget into the static Level record, and Init hands the result of the virtual Conditions to the
 * scene driver, so a mission changes its setup by overriding Conditions alone. The switches reach
 * the player's rig through the shared PlayerControls and skip the rig's part when no rig is found.
 * The remaining methods maintain lists of objects: the driver's Prefabs and a trigger zone's
 * TriggeredObj.
 */
#include "missions/level_manager_base.h"

#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

void LevelManagerBase::DisableMoveAndFireSetToLaw() {
  if (FirstPersonSniper* rig = Sniper()) {
    rig->SwitchMove(false);
    rig->SwitchPlayerMode(true);
    rig->SwitchToogleGroupRifle(false);
  }
  SetTouchPad(false);
  SetWalkMode(3);
  EnableDisableFireAndSkope(false);
}

void LevelManagerBase::EnableDisableMoveAndFire(bool enable) {
  if (FirstPersonSniper* rig = Sniper()) rig->SwitchMove(enable);
  SetTouchPad(enable);
  EnableDisableFireAndSkope(enable);
}

void LevelManagerBase::SetWalkMode(int n) {
  // Callers count modes from 1 and the rig's enum is cast from 0, so 3 becomes state 2. Anything
  // outside 1 to 3 is ignored, which keeps the cast within those three values.
  if (n < 1 || n > 3) return;
  if (FirstPersonSniper* rig = Sniper()) rig->SetWalkModeClick(static_cast<SniperState>(n - 1));
}

void LevelManagerBase::EnableSniperMode() {
  FirstPersonSniper* rig = Sniper();
  if (rig != nullptr) {
    rig->SwitchPlayerMode(true);
    rig->SwitchToogleGroupRifle(false);
  }
  SetTouchPad(true);
  if (rig != nullptr) rig->ButtonMode1Click();
}

void LevelManagerBase::EnableDisableFireAndSkope(bool enable) {
  // Passing false looks up the rig without the move pad, which this method doesn't touch.
  if (FirstPersonSniper* rig = Sniper(false)) {
    rig->SwitchFire(enable);
    rig->SwitchSkope(enable);
  }
}

void LevelManagerBase::Reseraction() {
  if (ostov::Director* fail = FailMotorShot.Get()) {
    fail->Stop();
    fail->GetObject().SetActive(false);
  }
  // The leading :: is needed because the member SceneLogic hides the class of the same name.
  if (::talvorek::SceneLogic* logic = SceneLogic.Get()) logic->Reseration();
}

void LevelManagerBase::Start() { Level::SetCartridgeOnLevel(BeginCartridges); }

MissionConditions LevelManagerBase::Conditions() const {
  return {.Rifle = RiflesEnum::SVU, .WindSpeed = 0, .LockDeviceToggles = false};
}

void LevelManagerBase::Init() { ApplyConditions(SceneLogic.Get(), Conditions()); }

// Appends to the first zone found and doesn't clear its list, so a second call lists the same
// soldiers twice.
void LevelManagerBase::SetSodierObjectToTriggered() {
  auto* zone = GetWorld().FindFirst<ActivateTimeLine>();
  if (zone == nullptr) return;
  // Riflemen only: the workers, the crews and the older figures are no zone's business.
  for (Soldier2AnimationScript* soldier : GetWorld().FindAll<Soldier2AnimationScript>())
    zone->TriggeredObj.emplace_back(&soldier->GetObject());
}

// Survivors keep their order but close up: if entries 1 and 3 of five go, the old entry 4 becomes
// entry 2. Indexes taken before the call are then stale. An object without the soldier script is
// dropped too.
void LevelManagerBase::ClearMisingAndStoppedPrefabs() {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic == nullptr) return;
  std::vector<ostov::Handle<ostov::Object>> living;
  for (const auto& o : logic->Prefabs) {
    ostov::Object* object = o.Get();
    if (object == nullptr || object->Destroying()) continue;
    if (auto* soldier = object->GetComponent<Soldier2AnimationScript>();
        soldier != nullptr && !soldier->StopAnimation())
      living.push_back(o);
  }
  logic->Prefabs = std::move(living);
}

OSTOV_DESCRIBE(LevelManagerBase) {
  type.Field("BeginCartridges", &LevelManagerBase::BeginCartridges)
      .Field("FailMotorShot", &LevelManagerBase::FailMotorShot)
      .Field("SceneLogic", &LevelManagerBase::SceneLogic);
  type.Method("DisableMoveAndFireSetToLaw", &LevelManagerBase::DisableMoveAndFireSetToLaw)
      .Method("EnableDisableMoveAndFire", &LevelManagerBase::EnableDisableMoveAndFire)
      .Method("SetWalkMode", &LevelManagerBase::SetWalkMode)
      .Method("EnableSniperMode", &LevelManagerBase::EnableSniperMode)
      .Method("EnableDisableFireAndSkope", &LevelManagerBase::EnableDisableFireAndSkope)
      .Method("Reseraction", &LevelManagerBase::Reseraction)
      .Method("Init", &LevelManagerBase::Init)
      .Method("SetSodierObjectToTriggered", &LevelManagerBase::SetSodierObjectToTriggered)
      .Method("ShotFailAction", &LevelManagerBase::ShotFailAction)
      .Method("ClearMisingAndStoppedPrefabs", &LevelManagerBase::ClearMisingAndStoppedPrefabs);
}

}  // namespace talvorek

/*
 * Starts and clears the mission's failure timelines, applies its conditions and sets up its
 * guards, prone sniper and runners. Init adds the manager to the crew figures' lists, and
 * EnemyDead starts one failure timeline; Reseraction and ClearFilMissMotor each take down another.
 * Guards and the sniper use constant rows, while a runner's row is built per call, since his run
 * point and readiness come from the caller.
 */
#include "missions/levels/level2_manager.h"

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/crew_figures.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

namespace {

using R = Soldier2AnimationScript::RunType;

const SoldierSetup kGuard = GuardPost("SoldierGuard", 170, 100);
const SoldierSetup kProneSniper = ProneSniper("SoldierSniper", 600, 100);

// The run points at the square: by the porch of the house on the rise, by the well, and the
// gap between the sheds where the reserves gather.
constexpr ostov::Vec3 kPorch{-363.78F, 17.16F, 232.42F};
constexpr ostov::Vec3 kWell{-369.86F, 16.191673F, 224.83F};
constexpr ostov::Vec3 kSheds{-350.65F, 15.64F, 221.08F};

}  // namespace

void Level2Manager::Init() {
  ApplyConditions(
      SceneLogic.Get(),
      {.Rifle = RiflesEnum::SVD, .WindSpeed = 0, .Weather = 0, .WeatherBeforeWind = true, .LockDeviceToggles = false});
  // Only crew figures already in the world are reached, so they must exist before Init. Each call
  // appends the manager again, so Init is meant to run once per mission.
  for (ostov::Object* object : GetWorld().FindWithTag("EnemySoldier"))
    if (auto* crew = object->GetComponent<SecondNumberSoldierScript>()) crew->StopAmimatorSusb.emplace_back(this);
}

void Level2Manager::EnemyDead() {
  if (ostov::Director* fail = FailMotorKilPrtner.Get()) {
    // The object is activated before Play; the clearing methods below go the other way, stopping
    // the director first and deactivating its object last.
    fail->GetObject().SetActive(true);
    fail->Play();
  }
}

void Level2Manager::Reseraction() {
  if (ostov::Director* fail = FailMotorShot.Get()) {
    fail->Stop();
    fail->GetObject().SetActive(false);
  }
  // The leading :: is needed because the member SceneLogic hides the class of the same name. The
  // driver is told to revive even when there is no timeline to clear.
  if (::talvorek::SceneLogic* logic = SceneLogic.Get()) logic->Reseration();
}

void Level2Manager::ClearFilMissMotor() {
  if (ostov::Director* fail = FailMissMotor.Get()) {
    fail->Stop();
    fail->GetObject().SetActive(false);
  }
}

void Level2Manager::EnableDisableFireAndSkope(bool enable) {
  // Unlike the base version, this one takes movement along with fire and scope. The base call
  // below must stay qualified, or the virtual function would call itself without end.
  SwitchMovement(enable);
  Level1_2Base::EnableDisableFireAndSkope(enable);
}

void Level2Manager::SetSodierObjectToTriggered() {
  auto* zone = GetWorld().FindFirst<ActivateTimeLine>();
  if (zone == nullptr) return;
  size_t listed = 0;
  for (Soldier2AnimationScript* soldier : GetWorld().FindAll<Soldier2AnimationScript>()) {
    // Stops at the third soldier: `listed` is 0 and 1 for the two that are added, and 2 when the
    // loop breaks. Which two they are depends on the order FindAll returns; with fewer soldiers,
    // those found are listed.
    if (listed++ == 2) break;
    zone->TriggeredObj.emplace_back(&soldier->GetObject());
  }
}

void Level2Manager::SetSettengSoldier0(int i) { ConfigureSoldier(SceneLogic.Get(), i, kGuard); }
void Level2Manager::SetSettengSoldierSniper(int i) { ConfigureSoldier(SceneLogic.Get(), i, kProneSniper); }

void Level2Manager::SetSettengRunSoldierBase(int i, const ostov::Vec3& runVector, bool IsSitAfterRun,
                                             bool isPlayerDetected, float rangeWithShot) {
  // Four fields come from the arguments: Bonus, Detects, Defender and RunTo. `IsSitAfterRun` feeds
  // Defender, so SetSettengSoldier1 gets Defender on with Bonus 2000, while a reserve gets it off
  // with Bonus 0. Designated initialisers must keep the order in which SoldierSetup declares its
  // fields.
  const SoldierSetup runner{.Label = "SoldierRunner",
                            .RemoveAgent = true,
                            .Sight = 170,
                            .Bonus = rangeWithShot,
                            .Miss = 40,
                            .BurstMin = 6,
                            .BurstMax = 9,
                            .Visual = false,
                            .Detects = isPlayerDetected,
                            .Defender = IsSitAfterRun,
                            .AnimatorOff = true,
                            .Mode = R::RunToVectorAlgoritm,
                            .AwareField = true,
                            .RunTo = runVector,
                            .MissAfterRun = 20,
                            .Move = true};
  ConfigureSoldier(SceneLogic.Get(), i, runner);
}

void Level2Manager::SetSettengSoldier1(int i) { SetSettengRunSoldierBase(i, kPorch, true, true, 2000); }
void Level2Manager::SetSettengSoldier2(int i) { SetSettengRunSoldierBase(i, kWell, false, true, 2000); }
// Both reserves share one point and the same values; only the index tells them apart.
void Level2Manager::SetSettengSoldierReserv1(int i) { SetSettengRunSoldierBase(i, kSheds, false, false, 0); }
void Level2Manager::SetSettengSoldierReserv2(int i) { SetSettengRunSoldierBase(i, kSheds, false, false, 0); }

// EnableDisableFireAndSkope is not listed, as the base registers it. A member pointer to a virtual
// function still dispatches to the override, so a call through the base entry also switches
// movement here.
OSTOV_DESCRIBE(Level2Manager) {
  type.Extends<Level1_2Base>();
  type.Field("FailMotorKilPrtner", &Level2Manager::FailMotorKilPrtner)
      .Field("FailMotorShot", &Level2Manager::FailMotorShot)
      .Field("FailMissMotor", &Level2Manager::FailMissMotor);
  type.Method("Init", &Level2Manager::Init)
      .Method("EnemyDead", &Level2Manager::EnemyDead)
      .Method("Reseraction", &Level2Manager::Reseraction)
      .Method("ClearFilMissMotor", &Level2Manager::ClearFilMissMotor)
      .Method("DisableMoveAndFireSetToLaw", &Level2Manager::DisableMoveAndFireSetToLaw)
      .Method("SetSodierObjectToTriggered", &Level2Manager::SetSodierObjectToTriggered)
      .Method("SetSettengSoldier0", &Level2Manager::SetSettengSoldier0)
      .Method("SetSettengSoldierSniper", &Level2Manager::SetSettengSoldierSniper)
      .Method("SetSettengSoldier1", &Level2Manager::SetSettengSoldier1)
      .Method("SetSettengSoldier2", &Level2Manager::SetSettengSoldier2)
      .Method("SetSettengSoldierReserv1", &Level2Manager::SetSettengSoldierReserv1)
      .Method("SetSettengSoldierReserv2", &Level2Manager::SetSettengSoldierReserv2);
}

}  // namespace talvorek

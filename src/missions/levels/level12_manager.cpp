/*
 * Scripts one mission by turning the driver's spawned soldiers into guards, walkers, runners and
 * friends, each by its index in Prefabs. Guards and walkers get a filled SoldierSetup row; runners
 * start from a row and then have fields changed on the soldier itself, and friends are set up
 * directly on their components. Other methods pair soldiers as each other's targets, turn them all
 * on the player, fill trigger zones and choose the driver's next motor. The spawn must come before
 * the setup call, and an index stays valid only while Prefabs keeps its order.
 */
#include "missions/levels/level12_manager.h"

#include <string>

#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/animation/library.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "missions/soldiers/soldier_body.h"

namespace talvorek {

namespace {

using L = SoldierSetup::Listeners;
using N = SoldierSetup::Navigation;
using R = Soldier2AnimationScript::RunType;
using ostov::Vec3;

// A guard who holds his post and fires long bursts at 1 m at most from his mark.
SoldierSetup Guard(const char* label, float walk, float croach, float sight, float bonus) {
  return Standing(label, walk, croach, sight, bonus, 1);
}

// Each preset is made once by a lambda that is called on the spot, so it can be const although
// fields are changed after Guard returns. Labels are string literals and outlive every use of the
// row.
const SoldierSetup kNearGuard = [] {
  SoldierSetup s = Guard("SoldierLevel1", 10, 10, 170, 5);
  s.Silenced = true;
  return s;
}();
const SoldierSetup kNearGuard2 = [] {
  SoldierSetup s = Guard("Soldier2Level1", 6, 4, 170, 5);
  s.Silenced = true;
  return s;
}();
const SoldierSetup kStoreGuard = [] {
  SoldierSetup s = Guard("SoldierSkladLevel2", 180, 130, 200, 10);
  s.AnimatorOff = s.Silenced = true;
  return s;
}();
const SoldierSetup kWatch = [] {
  SoldierSetup s = Guard("SoldierChasLevel2", 300, 200, 250, 5);
  s.AnimatorOff = true;
  return s;
}();
// The one guard preset with Visual off and Defender on. His walking distance of 800 is far above
// his crouching one of 150.
const SoldierSetup kSniper = [] {
  SoldierSetup s = Guard("SoldierLevel5_Sniper", 800, 150, 270, 15);
  s.Visual = false;
  s.Defender = true;
  return s;
}();

// True in one case of three: a whole number of 0 to 5 above 3.
bool OneInThree() { return soldiers::RandomInt(0, 6) > 3; }

}  // namespace

void Level12Manager::Start() {
  // The base call puts the cartridge budget into Level; an override without it would leave the
  // mission with the count set before.
  LevelManagerBase::Start();
  if (ostov::Camera* main = ostov::Camera::Main(GetWorld())) _mainCamera = &main->GetObject();
}

MissionConditions Level12Manager::Conditions() const { return {.Rifle = RiflesEnum::VSS, .WindSpeed = 0}; }

void Level12Manager::EnemyDead() {
  ostov::Object* motor = MotorPartnerKill.Get();
  if (motor == nullptr) return;
  // The object is switched on before its director is played. With no MotorPartnerKill set, the
  // call does nothing.
  motor->SetActive(true);
  if (auto* director = motor->GetComponent<ostov::Director>()) director->Play();
}

Soldier2AnimationScript* Level12Manager::SoldierAt(int index) const {
  const ::talvorek::SceneLogic* logic = SceneLogic.Get();
  // Negative and too large indexes give null, so callers may pass count - 1 of an empty list or
  // index - 1 of the first entry. The sign is tested before the cast, which would turn -1 into a
  // huge number. A vanished object or one without the soldier script gives null as well.
  if (logic == nullptr || index < 0 || static_cast<size_t>(index) >= logic->Prefabs.size()) return nullptr;
  ostov::Object* object = logic->Prefabs[static_cast<size_t>(index)].Get();
  return object != nullptr ? object->GetComponent<Soldier2AnimationScript>() : nullptr;
}

void Level12Manager::SetToPlayerTarget() {
  // Takes every soldier in the world, friends included, as they carry the same script. The
  // difficulty of 5 given to a friend is overwritten with 0 here, so this belongs after the
  // friends' setup.
  for (Soldier2AnimationScript* soldier : GetWorld().FindAll<Soldier2AnimationScript>()) {
    soldier->SetTargetTrigger(_mainCamera.Get());
    soldier->SoldierDifficult = 0;
  }
}

namespace {

// `shooter` fires on `target`; a soldier is never set on himself, as the groups overlap when fewer
// than four are spawned.
void Pit(Soldier2AnimationScript* shooter, Soldier2AnimationScript* target) {
  // Sets one direction only, so a duel takes two calls. Null on either side is skipped, which lets
  // callers pass SoldierAt results unchecked.
  if (shooter != nullptr && target != nullptr && shooter != target) shooter->SetTargetTrigger(&target->GetObject());
}

}  // namespace

void Level12Manager::StartShotToAttackGroup() {
  const int count = SceneLogic ? static_cast<int>(SceneLogic->Prefabs.size()) : 0;
  if (count < 2) {
    ostov::Log::Warning("The attack groups need two spawned soldiers; there are {}", count);
    return;
  }
  Soldier2AnimationScript* a = SoldierAt(0);
  Soldier2AnimationScript* b = SoldierAt(1);
  Soldier2AnimationScript* c = SoldierAt(count - 2);
  Soldier2AnimationScript* d = SoldierAt(count - 1);
  // The first two soldiers fight the last two. With five spawned, 0 and 3 aim at each other, and
  // so do 1 and 4. With three, soldier 1 is in both groups: he is set on 0 first and on 2 by the
  // last call.
  Pit(c, a);
  Pit(d, b);
  Pit(a, c);
  Pit(b, d);
}

void Level12Manager::StartShotToAttackGroup2() {
  const int count = SceneLogic ? static_cast<int>(SceneLogic->Prefabs.size()) : 0;
  Soldier2AnimationScript* b = SoldierAt(1);
  Soldier2AnimationScript* d = SoldierAt(count - 1);
  // An empty list asks for index -1 and a single soldier leaves index 1 out of range; both give
  // null and end here with the warning.
  if (b == nullptr || d == nullptr) {
    ostov::Log::Warning("The second attack group needs two spawned soldiers; there are {}", count);
    return;
  }
  // The second soldier's walking detection distance is raised to 800 before the two are set on
  // each other. Only the pair of entry 1 and the last entry is touched.
  b->WalkDetectFire = 800;
  Pit(d, b);
  Pit(b, d);
}

void Level12Manager::KillDrug1() {
  // Acts on whoever holds entry 0 at the time of the call. ClearMisingAndStoppedPrefabs renumbers
  // the list, so the order of the two calls decides who dies.
  if (Soldier2AnimationScript* first = SoldierAt(0)) first->SetDeadBody();
}

void Level12Manager::SetChildNextMotor1() {
  // The driver holds one ChildNextMotor, so this and SetChildNextMotor2 overwrite each other and
  // the later call counts.
  if (SceneLogic) SceneLogic->ChildNextMotor = ChildNextMotor1;
}

void Level12Manager::SetChildNextMotor2() {
  if (SceneLogic) SceneLogic->ChildNextMotor = ChildNextMotor2;
}

void Level12Manager::DisactiveSetTargetToSniperTimeLine5() {
  if (ostov::Object* object = SetTargetToSniperTimeLine5.Get()) object->SetActive(false);
}

void Level12Manager::SetSodierObjectToTriggered() {
  ActivateTimeLine* zone = ActivateTimeLineLevel3.Get();
  if (zone == nullptr) return;
  // Clearing first makes the call repeatable without duplicates. Unlike the base version, it fills
  // the zone set in ActivateTimeLineLevel3, not the first one found in the world.
  zone->TriggeredObj.clear();
  for (Soldier2AnimationScript* soldier : GetWorld().FindAll<Soldier2AnimationScript>())
    zone->TriggeredObj.emplace_back(&soldier->GetObject());
}

void Level12Manager::SetSodierObjectToTriggeredForLevel5(Soldier2AnimationScript* sold) {
  ActivateTimeLine* zone = ActivateTimeLineLevel5.Get();
  // Adds without clearing, so friends can be listed one after another; SetSettengSoldier1Drug
  // empties the list beforehand.
  if (zone != nullptr && sold != nullptr) zone->TriggeredObj.emplace_back(&sold->GetObject());
}

// --- Stages 1 and 2 -------------------------------------------------------------------------

void Level12Manager::SetSettengSoldierLevel1(int i) { ConfigureSoldier(SceneLogic.Get(), i, kNearGuard); }
void Level12Manager::SetSettengSoldier2Level1(int i) { ConfigureSoldier(SceneLogic.Get(), i, kNearGuard2); }
void Level12Manager::SetSettengSoldierSkladLevel2(int i) { ConfigureSoldier(SceneLogic.Get(), i, kStoreGuard); }
void Level12Manager::SetSettengSoldierChasLevel2(int i) { ConfigureSoldier(SceneLogic.Get(), i, kWatch); }
void Level12Manager::SetSettengSoldierLevel5_Sniper(int i) { ConfigureSoldier(SceneLogic.Get(), i, kSniper); }

void Level12Manager::SetSettengSoldierLevel2(int sceneLogicIndex, int pos) {
  // The order of this table is the meaning of pos: 0 is the KPP route, 1 Tec, 2 Ramp. No range
  // check follows, so pos must be 0 to 2.
  const std::vector<Vec3>* routes[] = {&VectorForSoldierKPP, &VectorForSoldierTec, &VectorForSoldierRamp};
  // Kept in a local string because the row stores only a pointer to its characters; it has to live
  // until ConfigureSoldier returns.
  const std::string label = "SoldierLevel2_" + std::to_string(pos);
  // Drawn ahead of the row because both pause bounds use it. The upper limit is exclusive, so the
  // shortest pause is 0 to 4, and the longest is drawn from that value up to 20, which keeps the
  // minimum from exceeding the maximum.
  const int pauseMin = soldiers::RandomInt(0, 5);
  SoldierSetup row{.Label = label.c_str(),
                   .WalkDetect = 50,
                   .CroachDetect = 40,
                   .Sight = 200,
                   .Bonus = 10,
                   .Miss = 1,
                   .AnimatorOff = true,
                   .Silenced = true,
                   .Route = true,
                   .GoToTargetAfterShot = true,
                   .Aware = true,
                   .Move = true,
                   .Nav = N::Stop,
                   .PauseMin = static_cast<float>(pauseMin),
                   .PauseMax = soldiers::Random(static_cast<float>(pauseMin), 20),
                   .DrawPause = true};
  ConfigureSoldier(SceneLogic.Get(), sceneLogicIndex, row, nullptr, routes[pos]);
}

// --- Runners of stages 3 to 5 ------------------------------------------------------------------

Soldier2AnimationScript* Level12Manager::SetSettengRunSoldierBaseLevel3(int sceneLogicIndex, const Vec3& runVector,
                                                                        bool isSitAfterRun, bool isPlayerDetected,
                                                                        float rangeWithShot) {
  // Two separate draws: lying down after the run doesn't depend on whether he runs or walks
  // aiming.
  const bool prone = OneInThree();
  const bool run = OneInThree();
  SoldierSetup row = Dash("SoldierRunLevel3");
  row.WalkDetect = 400;
  // The parameter rangeWithShot ends up in the row's Bonus; the runners in this file all pass
  // 2000.
  row.Bonus = rangeWithShot;
  row.Visual = true;
  row.Detects = isPlayerDetected;
  row.Defender = isSitAfterRun;
  row.AnimatorOff = true;
  row.MissAfterRun = 2;
  // Run and AimWalk are opposites, so he has exactly one gait: he runs in about a third of the
  // cases and otherwise walks with his weapon raised.
  row.Run = run;
  row.AimWalk = !run;
  Soldier2AnimationScript* soldier = ConfigureDash(SceneLogic.Get(), sceneLogicIndex, row, runVector);
  // Null means no soldier was configured, and it is passed on so that RunnerLevel5 can stop before
  // changing fields. The prone draw and the destination are written on the soldier after the row
  // has been applied.
  if (soldier == nullptr) return nullptr;
  soldier->IsProneAfterRun = prone;
  soldier->RunToVector = runVector;
  return soldier;
}

void Level12Manager::SetSettengSoldier1Level3(int i) {
  // The three runners of this stage share x 232.3 and y 1.86 and differ only in z, so their
  // destinations lie on one line.
  SetSettengRunSoldierBaseLevel3(i, {232.3F, 1.86F, -7.09F}, true, true, 2000);
}
void Level12Manager::SetSettengSoldier2Level3(int i) {
  SetSettengRunSoldierBaseLevel3(i, {232.3F, 1.86F, -19.53F}, true, true, 2000);
}
void Level12Manager::SetSettengSoldier3Level3(int i) {
  SetSettengRunSoldierBaseLevel3(i, {232.3F, 1.86F, 14.9F}, true, true, 2000);
}
void Level12Manager::SetSettengSoldier1Level4(int i) {
  SetSettengRunSoldierBaseLevel3(i, {-121.6F, 1.86F, 19.1F}, true, true, 2000);
}
void Level12Manager::SetSettengSoldier2Level4(int i) {
  // He takes cover at the foot of the dock's ramp, where lying he still shows his head over it to
  // the coal heap; behind the dock's full height he would lie out of the sniper's sight.
  SetSettengRunSoldierBaseLevel3(i, {34.5F, 1.86F, 172.5F}, true, true, 2000);
}
void Level12Manager::SetSettengSoldier3Level4(int i) {
  SetSettengRunSoldierBaseLevel3(i, {-157.1F, 1.86F, -16.3F}, true, true, 2000);
}

void Level12Manager::RunnerLevel5(int sceneLogicIndex, const Vec3& runVector, const char* label, int burstMax,
                                  bool sit) {
  // The common runner setup comes first, since the lines below replace several of its values,
  // among them the detection it was asked to switch on with true.
  Soldier2AnimationScript* soldier = SetSettengRunSoldierBaseLevel3(sceneLogicIndex, runVector, true, true, 2000);
  if (soldier == nullptr) return;
  if (label != nullptr) soldier->GetObject().Name = label;
  // A longest burst of 5 gets a shortest of 3; other values get 1. The runners below pass 2 or 5,
  // giving bursts of 1 to 2 or 3 to 5 shots.
  soldier->MinCountShot = burstMax == 5 ? 3 : 1;
  soldier->MaxCountShot = burstMax;
  soldier->IsSitAfterRun = sit;
  // Replaces the random prone draw of the common setup, so exactly one of sitting and lying is
  // set.
  soldier->IsProneAfterRun = !sit;
  // They look for the player only once at their post, and hold it.
  soldier->IsRotataToTargetAfterRun = false;
  soldier->IsAnimatorDisabledWhenShot = false;
  soldier->IsDetectByVisual = false;
  soldier->IsPlayerDetected = false;
  soldier->IsEnablePlayerDetectedAfterNavigationFinished = true;
  soldier->IsDefenderShot = true;
  soldier->IsGlushitel = true;
}

void Level12Manager::SetSettengSoldier1Level5(int i) { RunnerLevel5(i, {-154.16F, 7.89F, 100.05F}, nullptr, 2, true); }
void Level12Manager::SetSettengSoldier2Level5(int i) {
  // False makes him lie down after the run. His own label replaces the object name, while runners
  // that pass null keep the name they had.
  RunnerLevel5(i, {-162.21F, 7.65F, -36.78F}, "SoldierRunLevel5_2", 2, false);
}
void Level12Manager::SetSettengSoldier1Level5_1(int i) {
  RunnerLevel5(i, {-180.7F, 10.149F, -30.43F}, nullptr, 5, true);
}
void Level12Manager::SetSettengSoldier1Level5_2(int i) {
  RunnerLevel5(i, {-176.18F, 7.71F, -93.63F}, "SoldierRunLevel5_4", 2, false);
}

// --- Friends ---------------------------------------------------------------------------------

namespace {

ostov::Object* FindTagged(ostov::Object& root, std::string_view tag) {
  // Depth first, the root before its children, so with several tagged objects the first in
  // hierarchy order is returned. Null means that none in this tree carries the tag.
  if (root.HasTag(tag)) return &root;
  for (int i = 0; i < root.ChildCount(); ++i)
    if (ostov::Object* found = FindTagged(root.Child(i), tag)) return found;
  return nullptr;
}

}  // namespace

// Turns a spawned soldier into a friend who goes to runVector and takes part in the fight from
// there. A missing driver, a bad index or a vanished object gives null with nothing changed. The
// callers then add his attack point, zone entry and opponent.
Soldier2AnimationScript* Level12Manager::SetSettengFriendlySoldier(int sceneLogicIndex, const Vec3& runVector) {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic == nullptr || sceneLogicIndex < 0 || static_cast<size_t>(sceneLogicIndex) >= logic->Prefabs.size())
    return nullptr;
  ostov::Object* object = logic->Prefabs[static_cast<size_t>(sceneLogicIndex)].Get();
  if (object == nullptr) return nullptr;
  object->Name = "SoldierDrug";
  // The animation set is swapped only when a controller name is configured and the figure has an
  // animator; otherwise his old animations stay.
  if (!FriendlyRuntimeAnimatorController.empty())
    if (auto* animator = object->GetComponent<ostov::Animator>())
      animator->SetController(ostov::AnimationLibrary::Shared().Controller(FriendlyRuntimeAnimatorController));

  // His own head, not the first of the scene, which may be another man's.
  ostov::Object* head = FindTagged(*object, "Head");
  if (head == nullptr) {
    const auto heads = GetWorld().FindWithTag("Head");
    if (!heads.empty()) head = heads.front();
  }
  ostov::World& world = GetWorld();
  // Runs from the last component down, because removing one shifts those behind it; counting up
  // would skip the neighbour of a removed component.
  for (int i = object->ComponentCount() - 1; i >= 0; --i)
    if (object->ComponentAt(i).TypeName() == "NetowkEnemy") world.DestroyNow(object->ComponentAt(i));
  // Agent and script are added only when absent, so setting up the same object again reuses both.
  if (object->GetComponent<ostov::NavMeshAgent>() == nullptr) object->AddComponent<ostov::NavMeshAgent>();
  auto* soldier = object->GetComponent<Soldier2AnimationScript>();
  if (soldier == nullptr) soldier = &object->AddComponent<Soldier2AnimationScript>();

  // When no head is found anywhere, the script keeps the HeadTranform it had.
  if (head != nullptr) soldier->HeadTranform = head;
  if (!RifleShot.empty()) soldier->ShotClip = RifleShot;
  soldier->RunMode = R::Navigation;
  // Emptied first so that this manager is the only entry, even after a repeated setup. The cast
  // picks the IEnemyDead part of the manager, the interface behind EnemyDead, which plays
  // MotorPartnerKill.
  soldier->StopAmimatorSusb.clear();
  soldier->StopAmimatorSusb.emplace_back(static_cast<IEnemyDead*>(this));
  soldier->IsPlayerDetected = false;
  soldier->IsDetectByVisual = false;
  soldier->IsNPCEnemy = true;
  soldier->WalkDetectFire = 400;
  soldier->CroachDetectFire = 10;
  soldier->IsEnablePlayerDetectedAfterNavigationFinished = true;
  // A route of a single point replaces any route he had.
  soldier->RunPoints = {runVector};
  soldier->IsDefenderShot = true;
  soldier->SetAware(true);
  soldier->SetIsMove(true);
  soldier->SetIsAimNavigationWalk(true);
  soldier->StopNavigation();
  soldier->IsAnimatorDisabledWhenShot = true;
  soldier->NavigationPauseDelayMin = 0;
  soldier->NavigationPauseDelayMax = 1;
  soldier->SetNavPausedDealy();
  // Friends fire bursts of 6 to 9 shots, longer than the 3 to 5 of the heaviest runner.
  soldier->MinCountShot = 6;
  soldier->MaxCountShot = 9;
  soldier->SoldierDifficult = 5;
  return soldier;
}

Soldier2AnimationScript* Level12Manager::PairWithEnemy(int index, Soldier2AnimationScript* friendly) {
  // The opponent is the entry just before the friend, so the spawn order must put each enemy
  // directly ahead of his friend. A friend at index 0 asks for -1 and stays unpaired.
  Soldier2AnimationScript* enemy = SoldierAt(index - 1);
  if (friendly == nullptr || enemy == nullptr) return nullptr;
  enemy->SetTargetTrigger(&friendly->GetObject());
  // The aim isn't symmetrical: the enemy is set on the friend's whole object, the friend on the
  // enemy's head.
  friendly->SetTargetTrigger(enemy->HeadTranform.Get());
  return enemy;
}

void Level12Manager::SetSettengSoldier1Drug(int i) {
  Soldier2AnimationScript* f = SetSettengFriendlySoldier(i, {-94.64F, 1.38F, 182.12F});
  if (f == nullptr) return;
  f->AnotherVectorToRun = VectorAttack1;
  // Empties the zone before adding the first friend. SetSettengSoldier2Drug only adds, so it has
  // to run after this one or its friend is lost from the list.
  if (ActivateTimeLine* zone = ActivateTimeLineLevel5.Get()) zone->TriggeredObj.clear();
  SetSodierObjectToTriggeredForLevel5(f);
  PairWithEnemy(i, f);
}

void Level12Manager::SetSettengSoldier2Drug(int i) {
  Soldier2AnimationScript* f = SetSettengFriendlySoldier(i, {-28.85F, 1.38F, 169.39F});
  if (f == nullptr) return;
  f->AnotherVectorToRun = VectorAttack2;
  f->GetObject().Name = "SoldierDrug2";
  // Overrides the 400 from the common friend setup, so the second friend has the shorter walking
  // detection distance.
  f->WalkDetectFire = 300;
  SetSodierObjectToTriggeredForLevel5(f);
  PairWithEnemy(i, f);
}

OSTOV_DESCRIBE(Level12Manager) {
  type.Extends<LevelManagerBase>();
  type.Field("VectorForSoldierKPP", &Level12Manager::VectorForSoldierKPP)
      .Field("VectorForSoldierTec", &Level12Manager::VectorForSoldierTec)
      .Field("VectorForSoldierRamp", &Level12Manager::VectorForSoldierRamp)
      .Field("ChildNextMotor1", &Level12Manager::ChildNextMotor1)
      .Field("ChildNextMotor2", &Level12Manager::ChildNextMotor2)
      .Field("MotorPartnerKill", &Level12Manager::MotorPartnerKill)
      .Field("VectorAttack1", &Level12Manager::VectorAttack1)
      .Field("VectorAttack2", &Level12Manager::VectorAttack2)
      .Field("FriendlyRuntimeAnimatorController", &Level12Manager::FriendlyRuntimeAnimatorController)
      .Field("RifleShot", &Level12Manager::RifleShot)
      .Field("SetTargetToSniperTimeLine5", &Level12Manager::SetTargetToSniperTimeLine5)
      .Field("ActivateTimeLineLevel3", &Level12Manager::ActivateTimeLineLevel3)
      .Field("ActivateTimeLineLevel5", &Level12Manager::ActivateTimeLineLevel5);
  using M = Level12Manager;
  // The strings are the names used for calls by name, so renaming a method here must leave its
  // string alone. Helpers with further parameters, such as RunnerLevel5 and
  // SetSettengFriendlySoldier, aren't listed and are reached through the numbered methods.
  type.Method("EnemyDead", &M::EnemyDead)
      .Method("SetSodierObjectToTriggered", &M::SetSodierObjectToTriggered)
      .Method("SetToPlayerTarget", &M::SetToPlayerTarget)
      .Method("StartShotToAttackGroup", &M::StartShotToAttackGroup)
      .Method("StartShotToAttackGroup2", &M::StartShotToAttackGroup2)
      .Method("KillDrug1", &M::KillDrug1)
      .Method("SetChildNextMotor1", &M::SetChildNextMotor1)
      .Method("SetChildNextMotor2", &M::SetChildNextMotor2)
      .Method("DisactiveSetTargetToSniperTimeLine5", &M::DisactiveSetTargetToSniperTimeLine5)
      .Method("SetSettengSoldierLevel1", &M::SetSettengSoldierLevel1)
      .Method("SetSettengSoldier2Level1", &M::SetSettengSoldier2Level1)
      .Method("SetSettengSoldierSkladLevel2", &M::SetSettengSoldierSkladLevel2)
      .Method("SetSettengSoldierChasLevel2", &M::SetSettengSoldierChasLevel2)
      .Method("SetSettengSoldierKPPLevel2", &M::SetSettengSoldierKPPLevel2)
      .Method("SetSettengSoldierTecLevel2", &M::SetSettengSoldierTecLevel2)
      .Method("SetSettengSoldierRampLevel2", &M::SetSettengSoldierRampLevel2)
      .Method("SetSettengSoldier1Level3", &M::SetSettengSoldier1Level3)
      .Method("SetSettengSoldier2Level3", &M::SetSettengSoldier2Level3)
      .Method("SetSettengSoldier3Level3", &M::SetSettengSoldier3Level3)
      .Method("SetSettengSoldier1Level4", &M::SetSettengSoldier1Level4)
      .Method("SetSettengSoldier2Level4", &M::SetSettengSoldier2Level4)
      .Method("SetSettengSoldier3Level4", &M::SetSettengSoldier3Level4)
      .Method("SetSettengSoldier1Level5", &M::SetSettengSoldier1Level5)
      .Method("SetSettengSoldier2Level5", &M::SetSettengSoldier2Level5)
      .Method("SetSettengSoldier1Level5_1", &M::SetSettengSoldier1Level5_1)
      .Method("SetSettengSoldier1Level5_2", &M::SetSettengSoldier1Level5_2)
      .Method("SetSettengSoldierLevel5_Sniper", &M::SetSettengSoldierLevel5_Sniper)
      .Method("SetSettengSoldier1Drug", &M::SetSettengSoldier1Drug)
      .Method("SetSettengSoldier2Drug", &M::SetSettengSoldier2Drug);
}

}  // namespace talvorek

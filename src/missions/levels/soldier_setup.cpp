/*
 * Turns a row of optional settings into a configured soldier. Four small builders return
 * ready-made rows, which a caller can still change before handing them on. ConfigureSoldier checks
 * the index and the object, then applies the row in a fixed order: name, navigation agent, death
 * listeners, plain fields, and last the stance and movement calls. ConfigureDash wraps it for a
 * run to a single point. Nothing is kept between calls; the result lives in the soldier and its
 * object.
 */
#include "missions/levels/soldier_setup.h"

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "missions/mission_interfaces.h"
#include "missions/scene_logic.h"

namespace talvorek {

namespace {

// An empty value leaves the field alone, so false or 0 in a row is a real setting and differs from
// not setting it. The cast lets the field's type differ from the row's.
template <typename T, typename U>
void Write(T& field, const std::optional<U>& value) {
  if (value) field = static_cast<T>(*value);
}

}  // namespace

SoldierSetup Standing(const char* label, float walk, float croach, float sight, float bonus, float miss) {
  return {.Label = label,
          .RemoveAgent = true,
          .WalkDetect = walk,
          .CroachDetect = croach,
          .Sight = sight,
          .Bonus = bonus,
          .Miss = miss,
          .BurstMin = 6,
          .BurstMax = 9,
          .Visual = true,
          .Detects = true,
          .Mode = Soldier2AnimationScript::RunType::HereAndThere,
          .AwareField = false,
          .Move = false};
}

// Takes the Standing row with detection at 100 m walking and 90 m crouching and a bonus of 10 m
// per shot, then changes the one field that differs.
SoldierSetup GuardPost(const char* label, float sight, float miss) {
  SoldierSetup s = Standing(label, 100, 90, sight, 10, miss);
  s.AnimatorOff = true;
  return s;
}

// The upper burst bound is exclusive, so 1 and 2 give exactly one shot. Miss is not set here, so
// the template's value stays unless the caller fills it in.
SoldierSetup ProneSniper(const char* label, float sight, float bonus) {
  return {.Label = label,
          .RemoveAgent = true,
          .WalkDetect = 8,
          .CroachDetect = 5,
          .Sight = sight,
          .Bonus = bonus,
          .BurstMin = 1,
          .BurstMax = 2,
          .Defender = true,
          .AwareField = false,
          .VerifyHeight = true,
          .Prone = true,
          .Aware = false,
          .Move = false};
}

// RemoveAgent stays false because the dash still needs its navigation agent. Route is only a
// permission: the points themselves come with the ConfigureSoldier call.
SoldierSetup Dash(const char* label) {
  return {.Label = label,
          .Sight = 170,
          .Miss = 5,
          .BurstMin = 6,
          .BurstMax = 9,
          .Route = true,
          .Aware = true,
          .Move = true,
          .Nav = SoldierSetup::Navigation::Stop,
          .PauseMin = 0,
          .PauseMax = 1,
          .DrawPause = true};
}

// The point takes effect only if the row has Route set, as Dash does. No manager is passed, so
// even a DriverAndManager row lists the driver alone.
Soldier2AnimationScript* ConfigureDash(SceneLogic* logic, int index, const SoldierSetup& row,
                                       const ostov::Vec3& point) {
  const std::vector<ostov::Vec3> route{point};
  Soldier2AnimationScript* soldier = ConfigureSoldier(logic, index, row, nullptr, &route);
  // SoldierSetup has no field for this flag, so it is set after the row has been applied.
  if (soldier != nullptr) soldier->IsRotataToTargetAfterRun = true;
  return soldier;
}

Soldier2AnimationScript* ConfigureSoldier(SceneLogic* logic, int index, const SoldierSetup& row, IEnemyDead* manager,
                                          const std::vector<ostov::Vec3>* route) {
  // With three spawned objects, indices 0 to 2 pass. This early return is silent, while an object
  // of the wrong kind is logged below.
  if (logic == nullptr || index < 0 || static_cast<size_t>(index) >= logic->Prefabs.size()) return nullptr;
  ostov::Object* object = logic->Prefabs[static_cast<size_t>(index)].Get();
  auto* soldier = object != nullptr ? object->GetComponent<Soldier2AnimationScript>() : nullptr;
  if (soldier == nullptr) {
    ostov::Log::Warning("Spawned object {} is not a soldier: its set-up {} is skipped", index,
                        row.Label != nullptr ? row.Label : "");
    return nullptr;
  }
  if (row.Label != nullptr) object->Name = row.Label;
  if (row.RemoveAgent) soldier->DeleteNavMesh();
  // Driver and DriverAndManager replace the template's listeners rather than adding to them. The
  // driver goes in first, and a null manager is left out.
  if (row.Listen != SoldierSetup::Listeners::Keep) {
    soldier->StopAmimatorSusb.clear();
    soldier->StopAmimatorSusb.emplace_back(static_cast<IEnemyDead*>(logic));
    if (row.Listen == SoldierSetup::Listeners::DriverAndManager && manager != nullptr)
      soldier->StopAmimatorSusb.emplace_back(manager);
  }

  Write(soldier->WalkDetectFire, row.WalkDetect);
  Write(soldier->CroachDetectFire, row.CroachDetect);
  Write(soldier->MaxVisualDistanse, row.Sight);
  Write(soldier->DecreaseDetectedRangeWithShot, row.Bonus);
  Write(soldier->SoldierDifficult, row.Miss);
  Write(soldier->MinCountShot, row.BurstMin);
  Write(soldier->MaxCountShot, row.BurstMax);
  Write(soldier->IsDetectByVisual, row.Visual);
  Write(soldier->IsPlayerDetected, row.Detects);
  Write(soldier->IsDefenderShot, row.Defender);
  Write(soldier->IsAnimatorDisabledWhenShot, row.AnimatorOff);
  Write(soldier->IsGlushitel, row.Silenced);
  // One-way, unlike the optional fields: false in the row does not clear a flag the template has
  // set.
  if (row.AutoDestroy) soldier->IsAutoDestroyAfterKill = true;
  Write(soldier->RunMode, row.Mode);
  // A row that asks for a route but gets none keeps the template's points.
  if (row.Route && route != nullptr) soldier->RunPoints = *route;
  Write(soldier->IsGoToTargetAfterShot, row.GoToTargetAfterShot);
  Write(soldier->IsAware, row.AwareField);
  Write(soldier->IsVerifyYPosition, row.VerifyHeight);
  Write(soldier->VerifyYPositionDelta, row.VerifyHeightDelta);
  if (row.ColliderRadius)
    if (auto* sphere = object->GetComponent<ostov::SphereCollider>()) {
      // The centre is written whenever the radius is, so a row that gives only a radius also moves
      // the sphere's centre to (0, 0, 0).
      sphere->SetRadius(*row.ColliderRadius);
      sphere->SetCenter(row.ColliderCentre);
    }
  if (row.RunTo) {
    soldier->IsRun = true;
    soldier->IsRunToVector = true;
    soldier->IsSitAfterRun = false;
    soldier->RunToVector = *row.RunTo;
  }
  Write(soldier->SoldierDifficultAfterMovingStop, row.MissAfterRun);

  if (row.Prone) soldier->SetIsProne(*row.Prone);
  if (row.Aware) soldier->SetAware(*row.Aware);
  if (row.Move) soldier->SetIsMove(*row.Move);
  // Comes after the RunTo block, which sets IsRun to true, so an explicit Run value in the row has
  // the last word.
  Write(soldier->IsRun, row.Run);
  if (row.AimWalk) soldier->SetIsAimNavigationWalk(true);
  if (row.Nav == SoldierSetup::Navigation::MoveStop) soldier->MoveStopNavigation(true);
  if (row.Nav == SoldierSetup::Navigation::Stop) soldier->StopNavigation();
  Write(soldier->NavigationPauseDelayMin, row.PauseMin);
  Write(soldier->NavigationPauseDelayMax, row.PauseMax);
  // Must follow the two pause bounds above, since the first pause is drawn from them; for a Dash
  // row they are 0 and 1.
  if (row.DrawPause) soldier->SetNavPausedDealy();
  return soldier;
}

}  // namespace talvorek

/*
 * Fills a type registry with the mission figures in a single call. The names of each enum go in
 * ahead of the component that uses it, and a base goes in ahead of the types that extend it here,
 * so a new figure belongs after both.
 */
#include "missions/soldiers/register.h"

#include "engine/scene/registry.h"
#include "missions/soldiers/civilian_worker.h"
#include "missions/soldiers/crew_figures.h"
#include "missions/soldiers/legacy_riflemen.h"
#include "missions/soldiers/patrol_walker.h"
#include "missions/soldiers/running_shooters.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek::missions {

void RegisterSoldiers(ostov::TypeRegistry& registry) {
  // The strings are paired with the enumerators by hand, so a value added to RunType needs its own
  // entry here.
  registry.AddEnum<Soldier2AnimationScript::RunType>(
      {{"HereAndThere", Soldier2AnimationScript::RunType::HereAndThere},
       {"RunAndFireToTarget", Soldier2AnimationScript::RunType::RunAndFireToTarget},
       {"RunToVectorAlgoritm", Soldier2AnimationScript::RunType::RunToVectorAlgoritm},
       {"Navigation", Soldier2AnimationScript::RunType::Navigation}});
  registry.Add<Soldier2AnimationScript>();
  registry.Add<GolodranecScript>();
  registry.Add<SecondNumberSoldierScript>();
  registry.Add<PlayerControlScript>();

  // Comes before WalkSoldierAnimation and RunningShooter, whose descriptions extend it.
  registry.Add<LegacyFigure>();
  registry.Add<SoldierShotAnimation>();
  registry.Add<ShotingStandingScript>();
  registry.Add<ShotingCroachSoldier>();
  registry.Add<WaitingCroachSoldier>();
  registry.Add<WaitingStandingSoldier>();
  registry.Add<SniperAnimation>();
  registry.Add<SniperRandomPosition>();
  registry.Add<WalkSoldierAnimation>();
  // A separate enum from the one above, although two of the names are the same in both.
  registry.AddEnum<RunningShooter::RunType>(
      {{"HereAndThere", RunningShooter::RunType::HereAndThere},
       {"StopAndRerunAfterPause", RunningShooter::RunType::StopAndRerunAfterPause},
       {"RunAndFireToTarget", RunningShooter::RunType::RunAndFireToTarget}});
  registry.Add<RunningShooter>();
  registry.Add<RunAnimationScript>();
  registry.Add<SniperRunScript>();
}

}  // namespace talvorek::missions

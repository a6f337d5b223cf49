/*
 * Enters the level managers, the triggers and the small scene behaviours into the engine's type
 * registry through a single call.
 */
#include "missions/levels/register.h"

#include "engine/scene/registry.h"
#include "missions/levels/cigarette_behavior.h"
#include "missions/levels/level12_manager.h"
#include "missions/levels/level13_manager.h"
#include "missions/levels/level1_2_base.h"
#include "missions/levels/level1_manager.h"
#include "missions/levels/level2_manager.h"
#include "missions/levels/level3_manager.h"
#include "missions/levels/level4_manager.h"
#include "missions/levels/level5_manager.h"
#include "missions/levels/mission_orders.h"
#include "missions/levels/scene_scripts.h"
#include "missions/levels/shot_triggers.h"

namespace talvorek::missions {

void RegisterLevels(ostov::TypeRegistry& registry) {
  // Goes in ahead of BarrierManager, whose field has this type. The enumerators start at 1, so a
  // stored 0 matches none of these names.
  registry.AddEnum<CurrentFraction>({{"BarsSands", CurrentFraction::BarsSands},
                                     {"FaithHope", CurrentFraction::FaithHope},
                                     {"ArmedForces", CurrentFraction::ArmedForces},
                                     {"LiberationArmy", CurrentFraction::LiberationArmy}});
  registry.Add<Level1_2Base>();
  registry.Add<MissionOrders>();
  registry.Add<Level1Manager>();
  registry.Add<Level12Manager>();
  registry.Add<Level13Manager>();
  registry.Add<Level2Manager>();
  registry.Add<Level3Manager>();
  registry.Add<CigaretteBehavior>();
  registry.Add<Level4Manager>();
  registry.Add<Level5Manager>();
  // ShotCheck, which both shot triggers hold by value, is a plain struct and needs no entry.
  registry.Add<ShotActionTregger>();
  registry.Add<ShotFailTrigger>();
  registry.Add<KillByRange>();
  registry.Add<CommonTimeline>();
  registry.Add<RotateToTargetObject>();
  registry.Add<BarrierManager>();
  // This and KeyButton describe no fields or methods, but are registered like the others because
  // scenes carry them.
  registry.Add<DistributeCartridge>();
  registry.Add<KeyButton>();
}

}  // namespace talvorek::missions

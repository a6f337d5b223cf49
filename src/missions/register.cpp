/*
 * Makes the mission components known in one call: the classes listed here first, then four groups
 * through register functions of their own. It also sets a static hook for dealing cartridges, so
 * the call reaches beyond the registry.
 */
#include "missions/register.h"

#include "engine/scene/registry.h"
#include "missions/activate_time_line.h"
#include "missions/level_manager_base.h"
#include "missions/levels/register.h"
#include "missions/maps.h"
#include "missions/network/register.h"
#include "missions/points.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/register.h"
#include "missions/training_manager.h"
#include "missions/world/register.h"

namespace talvorek::missions {

void Register(ostov::TypeRegistry& registry) {
  registry.Add<Points>();
  registry.Add<SceneLogic>();
  registry.Add<LevelManagerBase>();
  registry.Add<ActivateTimeLine>();
  registry.Add<Maps>();
  registry.Add<SceneLoadPrefabs>();
  registry.Add<TrainingManager>();
  registry.Add<TrainingTarget>();
  // Each group keeps its own list, so a new soldier, level, world or network component belongs in
  // that group's function.
  RegisterSoldiers(registry);
  RegisterLevels(registry);
  RegisterWorldBehaviours(registry);
  RegisterNetwork(registry);
  // A scene without a distributor of its own still fills the rifle's magazines.
  SceneFreeDistribution::Distribute = &Maps::Distribute;
}

}  // namespace talvorek::missions

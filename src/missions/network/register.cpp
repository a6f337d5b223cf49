/*
 * Enters the component classes of the network map, and one enum, into the type registry that the
 * caller passes in; it keeps no state of its own.
 */
#include "missions/network/register.h"

#include "engine/scene/registry.h"
#include "missions/network/bot_attack.h"
#include "missions/network/demo_scripts.h"
#include "missions/network/hold_flags.h"
#include "missions/network/level_network.h"
#include "missions/network/netowk_enemy.h"
#include "missions/network/world_menu.h"

namespace talvorek::missions {

void RegisterNetwork(ostov::TypeRegistry& registry) {
  // WorldMenu describes a field of this enum type, so a new value needs its name added here as
  // well.
  registry.AddEnum<ObjectType>(
      {{"Weapon", ObjectType::Weapon}, {"Purchase", ObjectType::Purchase}, {"Investigate", ObjectType::Investigate}});
  registry.Add<LevelNetwork2>();
  registry.Add<LevelNetwork>();
  registry.Add<WorldMenu>();
  registry.Add<NetowkEnemy>();
  registry.Add<HoldFlags>();
  registry.Add<BotAttack>();
  registry.Add<SymbolController>();
  registry.Add<CreateNewMaterial>();
  registry.Add<SwitchCamera>();
  registry.Add<InputWalk>();
  registry.Add<PlayerMotionScript>();
}

}  // namespace talvorek::missions

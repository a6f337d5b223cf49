#include "missions/soldiers/register.h"

#include "engine/scene/registry.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek::missions {

void RegisterSoldiers(ostov::TypeRegistry& registry) {
  registry.AddEnum<Soldier2AnimationScript::RunType>(
      {{"HereAndThere", Soldier2AnimationScript::RunType::HereAndThere},
       {"RunAndFireToTarget", Soldier2AnimationScript::RunType::RunAndFireToTarget},
       {"RunToVectorAlgoritm", Soldier2AnimationScript::RunType::RunToVectorAlgoritm},
       {"Navigation", Soldier2AnimationScript::RunType::Navigation}});
  registry.Add<Soldier2AnimationScript>();
}

}  // namespace talvorek::missions

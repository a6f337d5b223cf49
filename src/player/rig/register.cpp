#include "player/register.h"

#include "engine/scene/registry.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek::player {

void RegisterRig(ostov::TypeRegistry& registry) { registry.Add<FirstPersonSniper>(); }

}  // namespace talvorek::player

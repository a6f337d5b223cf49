#include "player/register.h"
#include "engine/scene/registry.h"

namespace talvorek::player {

void RegisterRig(ostov::TypeRegistry& /*registry*/) {}

}  // namespace talvorek::player

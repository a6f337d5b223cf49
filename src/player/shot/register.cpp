#include "player/register.h"
#include "engine/scene/registry.h"

namespace talvorek::player {

void RegisterShot(ostov::TypeRegistry& /*registry*/) {}

}  // namespace talvorek::player

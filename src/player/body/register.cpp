#include "player/register.h"
#include "engine/scene/registry.h"

namespace talvorek::player {

void RegisterBody(ostov::TypeRegistry& /*registry*/) {}

}  // namespace talvorek::player

#include "player/register.h"
#include "engine/scene/registry.h"

namespace talvorek::player {

void RegisterDevices(ostov::TypeRegistry& /*registry*/) {}

}  // namespace talvorek::player

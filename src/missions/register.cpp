#include "missions/register.h"

#include "engine/scene/registry.h"
#include "missions/points.h"

namespace talvorek::missions {

void Register(ostov::TypeRegistry& registry) { registry.Add<Points>(); }

}  // namespace talvorek::missions

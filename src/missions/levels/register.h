#pragma once
// The campaign's level managers and the small behaviours of the mission scenes.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::missions {

void RegisterLevels(ostov::TypeRegistry& registry);

}  // namespace talvorek::missions

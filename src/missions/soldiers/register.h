#pragma once
// The soldiers and other figures of the missions, for the content registry.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::missions {

void RegisterSoldiers(ostov::TypeRegistry& registry);

}  // namespace talvorek::missions

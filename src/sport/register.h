#pragma once
// The sport components, for the game's one registry.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::sport {

void Register(ostov::TypeRegistry& registry);

}  // namespace talvorek::sport

#pragma once
// The missions' components, made known to content and messages.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::missions {

void Register(ostov::TypeRegistry& registry);

}  // namespace talvorek::missions

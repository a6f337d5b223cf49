#pragma once
// The menus' components, made known to content and messages.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::menus {

void Register(ostov::TypeRegistry& registry);

}  // namespace talvorek::menus

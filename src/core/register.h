#pragma once
// The core services' components, made known to content and messages.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::core {

void Register(ostov::TypeRegistry& registry);

}  // namespace talvorek::core

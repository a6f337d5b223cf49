#pragma once
// The world's small behaviours: camera shake, terrain hills, render switches, night lights and
// the information panel.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::missions {

void RegisterWorldBehaviours(ostov::TypeRegistry& registry);

}  // namespace talvorek::missions

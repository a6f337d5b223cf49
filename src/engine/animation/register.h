#pragma once
// The animation components and enums, described to the type registry, and the resource kinds
// of animation content (clips, animator controllers, timelines) added to the shared resources.

namespace ostov {

class TypeRegistry;

void RegisterAnimation(TypeRegistry& registry);

}  // namespace ostov

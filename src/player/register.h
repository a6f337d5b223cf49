#pragma once
// The player rig's components, made known to content and messages. Each folder registers its own.

namespace ostov {
class TypeRegistry;
}

namespace talvorek::player {

void Register(ostov::TypeRegistry& registry);

void RegisterHits(ostov::TypeRegistry& registry);
void RegisterViews(ostov::TypeRegistry& registry);
void RegisterShot(ostov::TypeRegistry& registry);
void RegisterDevices(ostov::TypeRegistry& registry);
void RegisterBody(ostov::TypeRegistry& registry);
void RegisterRig(ostov::TypeRegistry& registry);

}  // namespace talvorek::player

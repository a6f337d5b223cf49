#pragma once
// Small look-ups the rig makes in its own tree and the scene: by name, by tag, and templates
// made where a missing one is a warning, not a crash.

#include <string>
#include <string_view>

namespace ostov {
class Component;
class Object;
class World;
}  // namespace ostov

namespace talvorek::rig {

// The first object named `name` at or below `root`, depth first; null when none. Objects on
// their way out are skipped.
ostov::Object* FindByName(ostov::Object& root, std::string_view name, bool includeInactive = true);
// The first object tagged `tag` in the world, skipping objects on their way out.
ostov::Object* FindByTag(const ostov::World& world, std::string_view tag, bool includeInactive = false);
// True while the object or one above it is marked for destruction.
bool IsGoing(const ostov::Object& object);
// Makes the template at `path` under `parent` (the active scene's root when null); null, with a
// warning naming `owner`'s purpose, when the template cannot be made.
ostov::Object* MakeTemplate(const ostov::Component& owner, const std::string& path, ostov::Object* parent);
// Destroys at once a device the rig is about to replace, so that the new one is the only one
// its tags find.
void DestroyDevice(ostov::Object* device);

}  // namespace talvorek::rig

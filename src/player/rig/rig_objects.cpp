/*
 * Searches object trees and tags while passing over objects marked for destruction, and makes or
 * removes objects for the rig. Failures come back as null, so callers test the result instead of
 * catching exceptions.
 */
#include "player/rig/rig_objects.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace talvorek::rig {

// Walks up the parents because a child may not carry the mark itself.
bool IsGoing(const ostov::Object& object) {
  for (const ostov::Object* o = &object; o != nullptr; o = o->Parent())
    if (o->Destroying()) return true;
  return false;
}

ostov::Object* FindByName(ostov::Object& root, std::string_view name, bool includeInactive) {
  // Rejecting an object rejects its whole subtree. ActiveSelf is enough below root, since an
  // inactive parent already stops the descent; parents above root are not checked.
  if (root.Destroying() || (!includeInactive && !root.ActiveSelf())) return nullptr;
  if (root.Name == name) return &root;
  for (int i = 0; i < root.ChildCount(); ++i)
    if (ostov::Object* found = FindByName(root.Child(i), name, includeInactive)) return found;
  return nullptr;
}

ostov::Object* FindByTag(const ostov::World& world, std::string_view tag, bool includeInactive) {
  for (ostov::Object* o : world.FindWithTag(tag, includeInactive))
    if (!IsGoing(*o)) return o;
  return nullptr;
}

ostov::Object* MakeTemplate(const ostov::Component& owner, const std::string& path, ostov::Object* parent) {
  ostov::Content* content = ostov::Content::For(owner.GetWorld());
  if (content == nullptr) {
    ostov::Log::Warning("{}: no content to make \"{}\" from", owner.GetObject().Path(), path);
    return nullptr;
  }
  try {
    return &content->Instantiate(path, parent);
  } catch (const std::exception& e) {
    ostov::Log::Warning("{}: \"{}\" cannot be made: {}", owner.GetObject().Path(), path, e.what());
    return nullptr;
  }
}

void DestroyDevice(ostov::Object* device) {
  if (device == nullptr || device->Destroying()) return;
  // Immediate, unlike Destroy, so a replacement made next does not share its tags with the old
  // device.
  device->GetWorld().DestroyNow(*device);
}

}  // namespace talvorek::rig

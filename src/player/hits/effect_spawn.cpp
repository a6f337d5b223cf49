/*
 * Makes placed scene objects from resource paths, and finds the rotation and the camera used in
 * placing them. The template cache belongs to the caller; the record of failed paths is shared by
 * all callers.
 */
#include "player/hits/effect_spawn.h"

#include <cmath>
#include <exception>
#include <set>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace talvorek {

ostov::Object* SpawnTemplate(ostov::World& world, std::shared_ptr<const ostov::Template>& cache,
                             const std::string& path, const ostov::Vec3& position, const ostov::Quat& rotation,
                             ostov::Object* parent) {
  ostov::Content* content = ostov::Content::For(world);
  if (content == nullptr) {
    ostov::Log::Warning("No content to make \"{}\" from", path);
    return nullptr;
  }
  // A filled cache wins over `path`: the same cache passed with another path gives the first
  // template again.
  if (cache == nullptr) {
    // A template that is missing or broken is named once, not at every shot.
    static std::set<std::string> failed;
    // A failed path is not tried again while the program runs, even with another empty cache.
    if (failed.contains(path)) return nullptr;
    try {
      cache = content->LoadTemplate(path);
    } catch (const std::exception& e) {
      failed.insert(path);
      ostov::Log::Warning("\"{}\" cannot be made: {}", path, e.what());
      return nullptr;
    }
  }
  return &content->Instantiate(*cache, position, rotation, parent);
}

ostov::Quat UpAlong(const ostov::Vec3& normal) {
  const float length = glm::length(normal);
  // Written negated so that a NaN length, like a zero one, ends in the identity rotation.
  if (!(length > 1e-6F)) return {1, 0, 0, 0};
  const ostov::Vec3 up = normal / length;
  // Any forward at right angles to the normal keeps the up axis exactly on it.
  const ostov::Vec3 across = std::abs(up.y) < 0.99F ? ostov::Vec3(0, 1, 0) : ostov::Vec3(1, 0, 0);
  // Changing axis near the vertical keeps this product from vanishing: up (0, 1, 0) crosses with
  // (1, 0, 0) into forward (0, 0, 1).
  const ostov::Vec3 forward = glm::normalize(glm::cross(across, up));
  return ostov::LookRotation(forward, up);
}

ostov::Object* FindMainCamera(const ostov::World& world) {
  const auto found = world.FindWithTag("MainCamera");
  return found.empty() ? nullptr : found.front();
}

}  // namespace talvorek

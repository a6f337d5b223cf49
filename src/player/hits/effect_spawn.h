#pragma once
// Effects and decal sets made from templates loaded once by resource path.

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace ostov {
class Object;
class World;
struct Template;
}  // namespace ostov

namespace talvorek {

// A copy of the template at `path`, loaded into `cache` on first use, placed in the world. Null,
// with a warning, when the world has no content or the template cannot be loaded.
ostov::Object* SpawnTemplate(ostov::World& world, std::shared_ptr<const ostov::Template>& cache,
                             const std::string& path, const ostov::Vec3& position, const ostov::Quat& rotation,
                             ostov::Object* parent = nullptr);

// A rotation whose up axis points along `normal`.
ostov::Quat UpAlong(const ostov::Vec3& normal);

// The first object tagged "MainCamera", or null.
ostov::Object* FindMainCamera(const ostov::World& world);

}  // namespace talvorek

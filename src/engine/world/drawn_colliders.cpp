// A mesh collider with no mesh of its own takes the mesh its object draws, so that a building
// from a model file is solid where it shows.

#include <map>
#include <memory>

#include "engine/physics/colliders.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/scene/object.h"
#include "engine/world/register.h"

namespace ostov {

namespace {

std::shared_ptr<const TriangleMesh> DrawnMesh(const Object& object) {
  auto* renderer = object.GetComponent<MeshRenderer>();
  if (renderer == nullptr) return nullptr;
  renderer->LoadFromContent();
  const std::shared_ptr<MeshAsset>& asset = renderer->Geometry;
  if (!asset) return nullptr;
  // One collision mesh per drawn mesh, however many objects draw it.
  struct Made {
    std::weak_ptr<MeshAsset> Drawn;  // guards against a new asset at a freed one's address
    std::weak_ptr<const TriangleMesh> Solid;
  };
  static std::map<const MeshAsset*, Made> made;
  Made& entry = made[asset.get()];
  if (entry.Drawn.lock() == asset)
    if (auto known = entry.Solid.lock()) return known;
  const MeshData& data = asset->Data();
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->Vertices.reserve(data.positions.size());
  for (const Vec3& p : data.positions) mesh->Vertices.emplace_back(p);
  mesh->Indices.assign(data.indices.begin(), data.indices.end());
  entry = {asset, mesh};
  return mesh;
}

}  // namespace

void UseDrawnMeshesForColliders() { MeshCollider::MeshSource() = &DrawnMesh; }

}  // namespace ostov

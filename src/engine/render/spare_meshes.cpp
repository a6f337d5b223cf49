/*
 * Keeps a stack of uploaded meshes for reuse. Stock fills it to the number counted by Want, Take
 * refills the newest one with the caller's data, and Give puts a mesh back.
 */
#include "engine/render/spare_meshes.h"

#include "engine/render/gpu_assets.h"

namespace ostov {

namespace {
// A quad with every input a spare's takers use, so that its vertex layout is theirs.
MeshData Placeholder() {
  MeshData mesh;
  mesh.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  mesh.normals.assign(4, {0, 0, 1});
  mesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh.colors.assign(4, {1, 1, 1, 1});
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}
}  // namespace

std::shared_ptr<MeshAsset> SpareMeshes::Take(MeshData data, const std::string& name) {
  // Such data gets a mesh of its own even while spares are left.
  const bool compact = data.uvs.empty() && data.colors.empty() && data.boneIndices.empty();
  if (_spares.empty() || compact) {
    auto made = std::make_shared<MeshAsset>(std::move(data));
    made->name = name;
    return made;
  }
  std::shared_ptr<MeshAsset> spare = std::move(_spares.back());
  _spares.pop_back();
  spare->name = name;
  spare->Replace(std::move(data));
  return spare;
}

void SpareMeshes::Give(std::shared_ptr<MeshAsset> mesh) {
  if (mesh != nullptr) _spares.push_back(std::move(mesh));
}

void SpareMeshes::Stock() {
  // Spares still in the stack count: with five wanted and two left, three are made.
  while (int(_spares.size()) < _wanted) {
    auto spare = std::make_shared<MeshAsset>(Placeholder());
    spare->name = "spare";
    // Uploads now, so that Take finds the buffers already there.
    spare->Gpu();
    _spares.push_back(std::move(spare));
  }
  _wanted = 0;
}

}  // namespace ostov

#pragma once
// Meshes already on the GPU, kept for geometry that is made in play (the quads of a new puff of
// dust, the holes of a new decal batch): taking one refills its buffers instead of building a
// mesh in the middle of a frame. A load stocks as many as what it prepared said it would want.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/mesh_data.h"

namespace ostov {

class MeshAsset;

class SpareMeshes {
 public:
  // A spare holding `data`, or a new mesh when none is left (or `data` has only positions and
  // normals, which a spare's vertex layout does not take).
  std::shared_ptr<MeshAsset> Take(MeshData data, const std::string& name);
  // Back for the next taker, once its owner is done with it.
  void Give(std::shared_ptr<MeshAsset> mesh);
  // Counts `count` more takers to come.
  void Want(int count) { _wanted += count; }
  // Needs a current context: uploads spares until there is one for each taker counted, and
  // starts the count again.
  void Stock();
  int Count() const { return int(_spares.size()); }

 private:
  std::vector<std::shared_ptr<MeshAsset>> _spares;
  int _wanted = 0;
};

}  // namespace ostov

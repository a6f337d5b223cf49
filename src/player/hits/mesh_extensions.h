#pragma once
// Tangents for a mesh: per vertex, along the direction in which its texture's u grows, w giving
// the hand of the frame.

#include <vector>

#include "engine/assets/mesh_data.h"

namespace talvorek {

class MeshExtensions {
 public:
  // One tangent a vertex; triangles with no texture area add nothing.
  static std::vector<ostov::Vec4> TangentSolver(const ostov::MeshData& mesh);
};

}  // namespace talvorek

#pragma once
// A mesh on the CPU: what recipes build and the renderer uploads. One index list, split
// into parts that may take different materials.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/math.h"

namespace ostov {

// An axis-aligned box; empty until something is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  void Add(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Add(const Bounds& b) {
    if (b.Empty()) return;
    Add(b.min);
    Add(b.max);
  }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Extents() const { return (max - min) * 0.5F; }
  float Radius() const { return glm::length(Extents()); }
  // The box around this box after `transform`.
  Bounds Transformed(const Mat4& transform) const;
};

struct MeshPart {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct MeshData {
  std::vector<Vec3> positions;  // metres
  std::vector<Vec3> normals;    // unit length, one per position
  std::vector<Vec2> uvs;        // one per position, or none
  // Per-vertex colour, one per position, or none (white). Alpha carries how far the vertex
  // sways in the wind (0 rigid, 1 free), for plants.
  std::vector<Vec4> colors;
  // Skinning: up to four bones per vertex with weights that sum to 1; both empty when rigid.
  std::vector<std::array<std::uint8_t, 4>> boneIndices;
  std::vector<Vec4> boneWeights;
  // Triangles, clockwise seen from their front (the side their normal points to), as suits
  // left-handed axes: the normal is cross(b - a, c - a).
  std::vector<std::uint32_t> indices;
  std::vector<MeshPart> parts;  // empty: one part of all indices

  std::size_t VertexCount() const { return positions.size(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }
  Bounds ComputeBounds() const;
  // Smooth normals from the triangles, weighted by area.
  void ComputeNormals();
  // Appends `other` moved by `transform`; its parts become parts of this mesh. Normals turn
  // with the transform.
  void Append(const MeshData& other, const Mat4& transform = Mat4(1));
  // Starts a new part at the current end of the index list.
  void BeginPart();
  void Transform(const Mat4& transform);
  // Flips every triangle and normal (for a surface seen from inside).
  void FlipFaces();
  // True when every list agrees in length with the positions and every index is in range.
  bool Valid() const;
};

}  // namespace ostov

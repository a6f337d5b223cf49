/*
 * Joins, moves, turns and checks meshes held as parallel per-vertex lists and one list of triangle
 * indices. Operations that move or flip geometry treat normals and winding together, so that a
 * triangle still faces the way its normals point, even after mirroring.
 */
#include "engine/assets/mesh_data.h"

namespace ostov {

Bounds Bounds::Transformed(const Mat4& t) const {
  Bounds out;
  // The limits of an empty box are extreme placeholders, not corners, and must not be transformed.
  if (Empty()) return out;
  // Bits 0, 1 and 2 of i pick max or min on x, y and z: i = 5 takes max x, min y, max z. All eight
  // corners are needed, since after a rotation any of them may be the outermost.
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z);
    out.Add(Vec3(t * Vec4(corner, 1)));
  }
  return out;
}

Bounds MeshData::ComputeBounds() const {
  Bounds b;
  for (const auto& p : positions) b.Add(p);
  return b;
}

// Replaces existing normals. Vertices shared by triangles come out smooth, while separate vertices
// at one place keep separate normals; a vertex no triangle gives a direction points up.
void MeshData::ComputeNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // The cross product's length is twice the area: larger faces weigh more.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    const float length = glm::length(n);
    n = length > 0 ? n / length : Vec3(0, 1, 0);
  }
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const auto base = std::uint32_t(positions.size());
  // The inverse transpose keeps normals at right angles to the surface under uneven scale:
  // stretching x by 2 turns (1, 1, 0) towards (0.5, 1, 0). The transform must be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool hadUvs = !uvs.empty() || positions.empty();
  const bool hadColors = !colors.empty();
  const bool hadBones = !boneIndices.empty();
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(Vec3(transform * Vec4(other.positions[i], 1)));
    normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i]) : Vec3(0, 1, 0));
  }
  // Lists that only one side has are filled with neutral values, so the lengths stay equal.
  auto fill = [&](auto& mine, const auto& theirs, bool had, auto neutral) {
    // With 4 plain vertices here and 3 coloured ones arriving, the colours become 4 white and then
    // the 3 new ones.
    if (!had && theirs.empty()) return;
    mine.resize(base, neutral);
    for (std::size_t i = 0; i < other.positions.size(); ++i) mine.push_back(i < theirs.size() ? theirs[i] : neutral);
  };
  fill(uvs, other.uvs, hadUvs && !uvs.empty(), Vec2(0));
  fill(colors, other.colors, hadColors, Vec4(1));
  fill(boneIndices, other.boneIndices, hadBones, std::array<std::uint8_t, 4>{});
  fill(boneWeights, other.boneWeights, hadBones, Vec4(1, 0, 0, 0));

  // No parts means one part of everything. That has to be written down before another part is
  // added, or the old triangles would belong to none.
  if (parts.empty() && !indices.empty()) parts.push_back({0, std::uint32_t(indices.size())});
  const auto firstIndex = std::uint32_t(indices.size());
  for (auto index : other.indices) indices.push_back(base + index);
  if (other.parts.empty()) {
    parts.push_back({firstIndex, std::uint32_t(other.indices.size())});
  } else {
    for (const auto& p : other.parts) parts.push_back({firstIndex + p.firstIndex, p.indexCount});
  }
  if (glm::determinant(glm::mat3(transform)) < 0) {
    // A mirroring transform turns the triangles inside out: wind them back.
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }
}

void MeshData::BeginPart() {
  if (parts.empty() && !indices.empty()) parts.push_back({0, std::uint32_t(indices.size())});
  // The count starts at 0 and adding indices does not raise it, so whoever adds them sets it.
  parts.push_back({std::uint32_t(indices.size()), 0});
}

void MeshData::Transform(const Mat4& transform) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (auto& p : positions) p = Vec3(transform * Vec4(p, 1));
  for (auto& n : normals) n = glm::normalize(normalMatrix * n);
  if (glm::determinant(glm::mat3(transform)) < 0) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }
}

void MeshData::FlipFaces() {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  for (auto& n : normals) n = -n;
}

bool MeshData::Valid() const {
  const auto n = positions.size();
  if (normals.size() != n) return false;
  if (!uvs.empty() && uvs.size() != n) return false;
  if (!colors.empty() && colors.size() != n) return false;
  if (boneIndices.size() != boneWeights.size() || (!boneIndices.empty() && boneIndices.size() != n)) return false;
  if (indices.size() % 3 != 0) return false;
  for (auto i : indices)
    if (i >= n) return false;
  // Added in size_t, because a 32-bit sum could wrap round to a small number and pass.
  for (const auto& p : parts)
    if (std::size_t(p.firstIndex) + p.indexCount > indices.size()) return false;
  return true;
}

}  // namespace ostov

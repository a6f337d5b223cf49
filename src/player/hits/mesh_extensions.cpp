/*
 * Sums the texture directions of the triangles into their vertices, then squares each sum against
 * the vertex normal for a unit tangent and a sign. A vertex that gathers no usable direction keeps
 * the default (1, 0, 0, 1).
 */
#include "player/hits/mesh_extensions.h"

#include <cmath>

namespace talvorek {

std::vector<ostov::Vec4> MeshExtensions::TangentSolver(const ostov::MeshData& mesh) {
  const std::size_t count = mesh.VertexCount();
  std::vector<ostov::Vec4> tangents(count, ostov::Vec4(1, 0, 0, 1));
  if (mesh.uvs.size() != count || mesh.normals.size() != count) return tangents;
  std::vector<ostov::Vec3> sAcc(count, ostov::Vec3(0.0F));
  std::vector<ostov::Vec3> tAcc(count, ostov::Vec3(0.0F));
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t i1 = mesh.indices[i], i2 = mesh.indices[i + 1], i3 = mesh.indices[i + 2];
    if (i1 >= count || i2 >= count || i3 >= count) continue;
    const ostov::Vec3 e1 = mesh.positions[i2] - mesh.positions[i1];
    const ostov::Vec3 e2 = mesh.positions[i3] - mesh.positions[i1];
    const ostov::Vec2 w1 = mesh.uvs[i2] - mesh.uvs[i1];
    const ostov::Vec2 w2 = mesh.uvs[i3] - mesh.uvs[i1];
    // A triangle whose texture has no area gives no direction; it would divide by zero.
    const float area = w1.x * w2.y - w2.x * w1.y;
    if (!(std::abs(area) > 1e-12F)) continue;
    const float r = 1.0F / area;
    // Solves the two edges for the position change per unit of u and of v. With e1 = (1, 0, 0), w1
    // = (0.5, 0) and w2 = (0, 0.5), r is 4 and sdir is (2, 0, 0).
    const ostov::Vec3 sdir = r * (w2.y * e1 - w1.y * e2);
    const ostov::Vec3 tdir = r * (w1.x * e2 - w2.x * e1);
    for (const std::uint32_t v : {i1, i2, i3}) {
      sAcc[v] += sdir;
      tAcc[v] += tdir;
    }
  }
  for (std::size_t v = 0; v < count; ++v) {
    const ostov::Vec3& n = mesh.normals[v];
    // Taking out the part along the normal leaves a right angle only if the normal has unit
    // length.
    const ostov::Vec3 t = sAcc[v] - n * glm::dot(n, sAcc[v]);
    if (!(glm::length(t) > 1e-12F)) continue;
    const ostov::Vec3 unit = glm::normalize(t);
    // Where the texture is mirrored, the gathered v direction opposes the cross product and w
    // becomes -1.
    const float w = glm::dot(glm::cross(n, unit), tAcc[v]) < 0 ? -1.0F : 1.0F;
    tangents[v] = ostov::Vec4(unit, w);
  }
  return tangents;
}

}  // namespace talvorek

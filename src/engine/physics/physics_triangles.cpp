/*
 * Gathers the boxes, meshes and heightfields of colliders that are neither triggers nor dynamic
 * into one world-space triangle list, with an optional cut to an area. Each Add helper offsets its
 * indices by the number of vertices already there, so the pieces can share one mesh.
 */
#include "engine/physics/world_internal.h"

namespace ostov {

namespace {
void AddBox(TriangleMesh& out, const btTransform& t, const DVec3& h) {
  const int base = static_cast<int>(out.Vertices.size());
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner's signs on x, y and z: i = 5 gives +x, -y, +z. kFaces relies
    // on this numbering.
    const btVector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    out.Vertices.push_back(FromBt(t * local));
  }
  // Two triangles for each face, as corner indices of the cube.
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& f : kFaces)
    out.Indices.insert(out.Indices.end(),
                       {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
}

void AddMesh(TriangleMesh& out, const btTransform& t, const TriangleMesh& mesh) {
  const int base = static_cast<int>(out.Vertices.size());
  for (const DVec3& v : mesh.Vertices) out.Vertices.push_back(FromBt(t * ToBt(v)));
  for (int i : mesh.Indices) out.Indices.push_back(base + i);
}

void AddHeightfield(TriangleMesh& out, const btTransform& owner, const HeightfieldShape& field,
                    const std::vector<float>& heights) {
  const int base = static_cast<int>(out.Vertices.size());
  // The same floor of 2 as in BuildShape, which sizes the heights to columns times rows; a
  // different clamp here could read past their end.
  const int columns = std::max(field.Columns, 2);
  const int rows = std::max(field.Rows, 2);
  for (int z = 0; z < rows; ++z)
    for (int x = 0; x < columns; ++x)
      out.Vertices.push_back(FromBt(
          owner * btVector3(x * field.Spacing, heights[static_cast<size_t>(z) * columns + x], z * field.Spacing)));
  // The same split of each cell as the collider: along the diagonal from (x + 1, z) to (x, z + 1).
  for (int z = 0; z + 1 < rows; ++z)
    for (int x = 0; x + 1 < columns; ++x) {
      // With 4 columns and base 0, the cell x = 1, z = 2 has a = 9, b = 10, c = 13, d = 14.
      const int a = base + z * columns + x;
      const int b = a + 1;
      const int c = a + columns;
      const int d = c + 1;
      out.Indices.insert(out.Indices.end(), {a, c, b, b, c, d});
    }
}
}  // namespace

TriangleMesh PhysicsWorld::CollectTriangles(LayerMask mask, const std::optional<std::pair<DVec3, DVec3>>& area) const {
  TriangleMesh all;
  for (const auto& [id, e] : _impl->Colliders) {
    if (!e->InWorld || e->Desc.IsTrigger || e->Type == BodyType::Dynamic) continue;
    if ((LayerBit(e->Desc.Layer) & mask) == 0) continue;
    // The body's transform is the pose times ShapeOffset. Undoing the offset and applying Center
    // cancels the recentring that BuildShape does for hulls and heightfields. A box is offset by
    // Center alone, so it uses the body's transform directly.
    const btTransform& shape = e->Body->getWorldTransform();
    // Meshes and heightfields are placed by more than their centre: their data's own frame.
    const btTransform data =
        shape * e->ShapeOffset.inverse() * btTransform(btQuaternion::getIdentity(), ToBt(e->Desc.Center));
    if (const auto* box = std::get_if<BoxShape>(&e->Desc.Shape)) {
      AddBox(all, shape, box->HalfExtents);
    } else if (const auto* mesh = std::get_if<MeshShape>(&e->Desc.Shape)) {
      if (mesh->Mesh) AddMesh(all, data, *mesh->Mesh);
    } else if (const auto* field = std::get_if<HeightfieldShape>(&e->Desc.Shape)) {
      AddHeightfield(all, data, *field, e->Heights);
    }
  }
  if (!area) return all;
  // Keep the triangles that reach into the area, and only the vertices they use.
  TriangleMesh out;
  // -1 marks a vertex not copied yet; one shared by several kept triangles is copied once.
  std::vector<int> renumber(all.Vertices.size(), -1);
  for (size_t t = 0; t + 2 < all.Indices.size(); t += 3) {
    DVec3 lo(1e300);
    DVec3 hi(-1e300);
    for (size_t k = 0; k < 3; ++k) {
      lo = glm::min(lo, all.Vertices[all.Indices[t + k]]);
      hi = glm::max(hi, all.Vertices[all.Indices[t + k]]);
    }
    // The triangle's bounds are compared, not the triangle itself, so one that merely passes near
    // a corner of the area may be kept. Touching the edge counts as reaching in.
    if (glm::any(glm::lessThan(hi, area->first)) || glm::any(glm::greaterThan(lo, area->second))) continue;
    for (size_t k = 0; k < 3; ++k) {
      int& index = renumber[all.Indices[t + k]];
      if (index < 0) {
        index = static_cast<int>(out.Vertices.size());
        out.Vertices.push_back(all.Vertices[all.Indices[t + k]]);
      }
      out.Indices.push_back(index);
    }
  }
  return out;
}

}  // namespace ostov

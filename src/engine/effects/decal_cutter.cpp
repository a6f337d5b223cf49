/*
 * Clips triangles against a projector's box and builds a textured mesh piece from what is left.
 * The three cutting functions differ in where their triangles come from; each hands a Cutter the
 * same corners twice, once in the world, where facing and clipping are decided, and once in the
 * target space, where the result is stored. Barycentric weights carried through the clipping link
 * the two. Take comes last, as it moves the gathered piece out.
 */
#include "engine/effects/decal_cutter.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/shapes.h"

namespace ostov {

namespace {

// Both members are interpolated by the same factor when an edge is cut, so `bary` still names the
// point on the triangle that `box` stands for.
struct ClipVertex {
  Vec3 box;   // in the projector's unit box
  Vec3 bary;  // weights of the triangle's three corners
};

using Polygon = std::vector<ClipVertex>;

// Keeps the part of the polygon where box[axis] * sign <= limit.
Polygon ClipPlane(const Polygon& in, int axis, float sign, float limit) {
  Polygon out;
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    const float da = a.box[axis] * sign - limit;
    const float db = b.box[axis] * sign - limit;
    if (da <= 0) out.push_back(a);
    // A corner exactly on the plane was kept above and makes no crossing here, so it is not stored
    // twice. Corners come out in the order they went in, which keeps the winding.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      // The share of the way from a to b: with da = -0.2 and db = 0.3 the cut lies at 0.4.
      const float t = da / (da - db);
      out.push_back({glm::mix(a.box, b.box, t), glm::mix(a.bary, b.bary, t)});
    }
  }
  return out;
}

// Gathers the clipped triangles of one surface into a piece.
class Cutter {
 public:
  // The facing limit is stored as a cosine, so Add compares it with a plain dot product: 80
  // degrees gives about 0.17, and 180 gives -1, which lets faces turned right away through.
  Cutter(const DecalProjector& projector, const AtlasGrid& atlas)
      : _projector(projector),
        _worldToBox(glm::inverse(projector.BoxToWorld())),
        _facing(projector.Rotation * Vec3(0, 1, 0)),
        _minCos(std::cos(glm::radians(std::clamp(projector.CullingAngle, 0.0F, 180.0F)))),
        _cell(atlas.CellRect(projector.Cell)) {}

  // `world`: the corners where the surface is now; `target`: the same corners in the piece's
  // space; for a skin, the corners' vertex numbers in it.
  void Add(const std::array<Vec3, 3>& world, const std::array<Vec3, 3>& target, const std::array<int, 3>* skinCorners,
           const MeshData* skin) {
    const Vec3 face = glm::cross(world[1] - world[0], world[2] - world[0]);
    const float area = glm::length(face);
    // The area test comes first, since a triangle without area would divide by zero in the facing
    // test.
    if (area <= 0 || glm::dot(face / area, _facing) < _minCos) return;
    Polygon poly;
    for (int i = 0; i < 3; ++i) {
      // Each corner starts with full weight on itself: (1, 0, 0), (0, 1, 0), (0, 0, 1).
      Vec3 bary(0.0F);
      bary[i] = 1;
      poly.push_back({Vec3(_worldToBox * Vec4(world[std::size_t(i)], 1)), bary});
    }
    poly = ClipPlane(poly, 0, 1, 0.5F);
    if (!poly.empty()) poly = ClipPlane(poly, 0, -1, 0.5F);
    if (!poly.empty()) poly = ClipPlane(poly, 2, 1, 0.5F);
    if (!poly.empty()) poly = ClipPlane(poly, 2, -1, 0.5F);
    // The box hangs below its origin, so y has its own limits: y <= 0 here and -y <= 1, that is y
    // >= -1, on the next line.
    if (!poly.empty()) poly = ClipPlane(poly, 1, 1, 0);
    if (!poly.empty()) poly = ClipPlane(poly, 1, -1, 1);
    if (poly.size() < 3) return;
    // Taken from the target corners and not from `face`, because the piece's space may be turned
    // or scaled against the world, and a skin's target corners are not in the present pose.
    Vec3 normal = glm::cross(target[1] - target[0], target[2] - target[0]);
    const float length = glm::length(normal);
    if (length <= 0) return;
    normal /= length;
    // The piece already holds earlier triangles' vertices, so this polygon's indices start from
    // here.
    const auto first = std::uint32_t(_piece.positions.size());
    for (const ClipVertex& v : poly) {
      // The weights found by clipping in the world pick the same point of the triangle in the
      // target space.
      const Vec3 at = target[0] * v.bary.x + target[1] * v.bary.y + target[2] * v.bary.z;
      _piece.positions.push_back(at + normal * _projector.MeshOffset);
      _piece.normals.push_back(normal);
      // The clamp takes off rounding past the box's sides, which would reach into a neighbouring
      // atlas cell. A box.x of 0.25 gives u = 0.75, and in a cell from 0.5 to 1 that ends at
      // 0.875.
      const float u = std::clamp(v.box.x + 0.5F, 0.0F, 1.0F);
      const float w = std::clamp(v.box.z + 0.5F, 0.0F, 1.0F);
      _piece.uvs.push_back({glm::mix(_cell.x, _cell.z, u), glm::mix(_cell.y, _cell.w, w)});
      if (skinCorners != nullptr) {
        // Weights do not blend across corners with other bones: the nearest corner's serve.
        const int nearest = v.bary.x >= v.bary.y && v.bary.x >= v.bary.z ? 0 : (v.bary.y >= v.bary.z ? 1 : 2);
        // Weights of (0.2, 0.5, 0.3) choose corner 1, and skinCorners turns that into the skin's
        // vertex number.
        const auto corner = std::size_t((*skinCorners)[std::size_t(nearest)]);
        _piece.boneIndices.push_back(skin->boneIndices[corner]);
        _piece.boneWeights.push_back(skin->boneWeights[corner]);
      }
    }
    // A triangle clipped by planes stays convex, so a fan from its first vertex fills it: five
    // corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::uint32_t i = 1; i + 1 < poly.size(); ++i) {
      _piece.indices.push_back(first);
      _piece.indices.push_back(first + i);
      _piece.indices.push_back(first + i + 1);
    }
  }

  DecalPiece Take() { return std::move(_piece); }

 private:
  // Held by reference, so the projector must outlive the cutter.
  const DecalProjector& _projector;
  Mat4 _worldToBox;
  Vec3 _facing;
  float _minCos;
  Vec4 _cell;
  DecalPiece _piece;
};

Vec3 Apply(const Mat4& m, const Vec3& p) { return Vec3(m * Vec4(p, 1)); }

}  // namespace

Mat4 DecalProjector::BoxToWorld() const {
  // Scale acts first, then rotation, then position. With a y scale of 0.3 the box's far face, at y
  // = -1, lies 0.3 from Position along the rotated -y axis.
  return glm::translate(Mat4(1), Position) * glm::mat4_cast(Rotation) * glm::scale(Mat4(1), Scale);
}

Quat ProjectorRotation(const Vec3& direction, const Vec3& up) {
  const Vec3 y = -glm::normalize(direction);
  // Takes from `up` its part along y, which leaves the nearest direction at a right angle to y.
  Vec3 z = up - y * glm::dot(up, y);
  // With `up` along the direction nothing is left to normalize, so a world axis not close to y
  // stands in. Pointing straight down with up (0, 1, 0), z becomes (0, 0, 1).
  if (glm::length(z) < 1e-5F) z = std::abs(y.x) < 0.9F ? glm::cross(Vec3(1, 0, 0), y) : glm::cross(Vec3(0, 0, 1), y);
  z = glm::normalize(z);
  // Left-handed axes: x = y × z.
  const Vec3 x = glm::cross(y, z);
  return glm::quat_cast(glm::mat3(x, y, z));
}

Vec4 AtlasGrid::CellRect(int cell) const {
  const int columns = std::max(1, Columns);
  const int rows = std::max(1, Rows);
  // With 4 columns and 2 rows, cell 5 is column 1 of row 1 and gives (0.25, 0.5, 0.5, 1), while
  // cell 8 is out of range and falls back to 0.
  if (cell < 0 || cell >= columns * rows) cell = 0;
  const float w = 1.0F / float(columns);
  const float h = 1.0F / float(rows);
  // A picture's first row is uploaded at v = 0, so the top row of cells starts there.
  const int column = cell % columns;
  const int row = cell / columns;
  const float u0 = float(column) * w;
  const float v0 = float(row) * h;
  return {u0, v0, u0 + w, v0 + h};
}

DecalPiece CutMesh(const DecalProjector& projector, const MeshData& mesh, const Mat4& meshToWorld,
                   const Mat4& worldToTarget, const AtlasGrid& atlas) {
  Cutter cutter(projector, atlas);
  const Mat4 toTarget = worldToTarget * meshToWorld;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::array<Vec3, 3> world;
    std::array<Vec3, 3> target;
    for (std::size_t i = 0; i < 3; ++i) {
      const Vec3& p = mesh.positions[mesh.indices[t + i]];
      world[i] = Apply(meshToWorld, p);
      target[i] = Apply(toTarget, p);
    }
    cutter.Add(world, target, nullptr, nullptr);
  }
  return cutter.Take();
}

DecalPiece CutTerrain(const DecalProjector& projector, const HeightfieldShape& field, const Mat4& fieldToWorld,
                      const Mat4& worldToTarget, const AtlasGrid& atlas) {
  Cutter cutter(projector, atlas);
  if (field.Columns < 2 || field.Rows < 2 || field.Spacing <= 0 ||
      field.Heights.size() < std::size_t(field.Columns) * std::size_t(field.Rows))
    return cutter.Take();
  // Only the cells under the box's footprint.
  const Mat4 boxToField = glm::inverse(fieldToWorld) * projector.BoxToWorld();
  Bounds footprint;
  // The bits of i choose the corner: 5 is (0.5, -1, 0.5). All eight are needed, since a tilted box
  // may have any of them outermost.
  for (int i = 0; i < 8; ++i)
    footprint.Add(Apply(boxToField, Vec3((i & 1) ? 0.5F : -0.5F, (i & 2) ? 0.0F : -1.0F, (i & 4) ? 0.5F : -0.5F)));
  const auto spacing = float(field.Spacing);
  const int x0 = std::max(0, int(std::floor(footprint.min.x / spacing)));
  const int z0 = std::max(0, int(std::floor(footprint.min.z / spacing)));
  // Cell x uses samples x and x + 1, so the last cell is Columns - 2. With a spacing of 2, a
  // footprint from 5 to 9 covers cells 2 to 4; one beside the field leaves x0 > x1 and the loops
  // do nothing.
  const int x1 = std::min(field.Columns - 2, int(std::floor(footprint.max.x / spacing)));
  const int z1 = std::min(field.Rows - 2, int(std::floor(footprint.max.z / spacing)));
  const Mat4 toTarget = worldToTarget * fieldToWorld;
  auto sample = [&](int x, int z) {
    return Vec3(float(x) * spacing, field.Heights[std::size_t(z) * std::size_t(field.Columns) + std::size_t(x)],
                float(z) * spacing);
  };
  auto add = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
    cutter.Add({Apply(fieldToWorld, a), Apply(fieldToWorld, b), Apply(fieldToWorld, c)},
               {Apply(toTarget, a), Apply(toTarget, b), Apply(toTarget, c)}, nullptr, nullptr);
  };
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      // Split along the diagonal the collider uses, from (x + 1, z) to (x, z + 1).
      add(sample(x, z), sample(x, z + 1), sample(x + 1, z));
      // Both triangles are wound so that their normals point to +y in the field's space; the other
      // order would make Add drop them for a projector above the ground.
      add(sample(x + 1, z), sample(x, z + 1), sample(x + 1, z + 1));
    }
  }
  return cutter.Take();
}

DecalPiece CutSkin(const DecalProjector& projector, const MeshData& skin, std::span<const Mat4> boneToWorld,
                   const Mat4& meshToWorld, const AtlasGrid& atlas) {
  Cutter cutter(projector, atlas);
  const bool weighted =
      skin.boneIndices.size() == skin.positions.size() && skin.boneWeights.size() == skin.positions.size();
  std::vector<Vec3> posed(skin.positions.size());
  for (std::size_t v = 0; v < skin.positions.size(); ++v) {
    if (!weighted) {
      posed[v] = Apply(meshToWorld, skin.positions[v]);
      continue;
    }
    // Blends the vertex through up to four bones, as the posed skin shows it, so the cut falls
    // where the surface is now. A bone number past the end of boneToWorld uses the mesh's own
    // matrix.
    Vec3 sum(0.0F);
    for (std::size_t k = 0; k < 4; ++k) {
      const float w = skin.boneWeights[v][int(k)];
      const std::size_t bone = skin.boneIndices[v][k];
      if (w <= 0) continue;
      sum += w * Apply(bone < boneToWorld.size() ? boneToWorld[bone] : meshToWorld, skin.positions[v]);
    }
    posed[v] = sum;
  }
  for (std::size_t t = 0; t + 2 < skin.indices.size(); t += 3) {
    std::array<Vec3, 3> world;
    std::array<Vec3, 3> target;
    std::array<int, 3> corners{};
    for (std::size_t i = 0; i < 3; ++i) {
      const std::uint32_t index = skin.indices[t + i];
      world[i] = posed[index];
      // The unposed position goes into the piece, so the bones pose the decal along with the skin.
      target[i] = skin.positions[index];
      corners[i] = int(index);
    }
    cutter.Add(world, target, weighted ? &corners : nullptr, weighted ? &skin : nullptr);
  }
  return cutter.Take();
}

}  // namespace ostov

/*
 * Checks how a projector box cuts decal pieces out of flat meshes, heightfield terrain and skinned
 * meshes, and how a set of decals grows, evicts and forgets. The helpers build a gridded floor and
 * a downward projector, and the total triangle area of the cut piece is compared with the expected
 * footprint. The first tests call the cutting functions directly; the later ones go through a
 * world, where a decal set attaches pieces to a skin or a wall and returns an id, with 0 meaning
 * nothing was cut.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/mesh_recipes.h"
#include "engine/effects/decal_set.h"
#include "engine/physics/shapes.h"
#include "engine/render/gpu_assets.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

// A flat square of `size` metres in the xz plane facing up, split into a grid of cells.
MeshData Floor(float size, int cells) {
  MeshData mesh;
  const float step = size / float(cells);
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      mesh.positions.push_back({-size / 2 + float(x) * step, 0, -size / 2 + float(z) * step});
      mesh.normals.push_back({0, 1, 0});
    }
  // A row holds cells + 1 vertices, one more than its cells, so that is the stride. The corner
  // order below winds both triangles so that their cross product points to +y, matching the
  // normals.
  auto at = [&](int x, int z) { return std::uint32_t(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x)
      mesh.indices.insert(mesh.indices.end(),
                          {at(x, z), at(x, z + 1), at(x + 1, z), at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
  return mesh;
}

// Sums half the cross product length of each triangle, so overlapping pieces count twice and
// winding does not matter.
float Area(const MeshData& mesh) {
  float area = 0;
  // Adding 2 to the index, not subtracting it from the unsigned size, keeps an empty mesh from
  // wrapping round; its area is 0.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3& a = mesh.positions[mesh.indices[i]];
    area += 0.5F *
            glm::length(glm::cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a));
  }
  return area;
}

// The box is `size` wide in x and z, while Scale.y is its reach along the projection direction.
DecalProjector Down(Vec3 at, float size) {
  DecalProjector p;
  p.Position = at;
  p.Rotation = ProjectorRotation({0, -1, 0}, {0, 0, 1});
  p.Scale = {size, 1, size};
  return p;
}

TEST(Decals, AtlasCellsRunRowByRowFromTheTopLeft) {
  const AtlasGrid grid{4, 2};
  struct Case {
    int cell;
    Vec4 rect;
  };
  // With 4 columns, cell 5 is column 1 of row 1, hence u 0.25 to 0.5 and v 0.5 to 1. Cells 8 (one
  // past the last) and -1 must both give the rect of cell 0.
  for (const Case& c : {Case{0, {0, 0, 0.25F, 0.5F}}, Case{3, {0.75F, 0, 1, 0.5F}}, Case{5, {0.25F, 0.5F, 0.5F, 1}},
                        Case{8, {0, 0, 0.25F, 0.5F}}, Case{-1, {0, 0, 0.25F, 0.5F}}}) {
    SCOPED_TRACE(c.cell);
    const Vec4 r = grid.CellRect(c.cell);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(r[i], c.rect[i]);
  }
  // A cut decal spans exactly its cell.
  DecalProjector p = Down({0.3F, 0.5F, 0.2F}, 0.4F);
  p.Cell = 5;
  const MeshData piece = CutMesh(p, Floor(4, 8), Mat4(1), Mat4(1), grid);
  ASSERT_FALSE(piece.indices.empty());
  Bounds uv;
  for (const Vec2& t : piece.uvs) uv.Add(Vec3(t, 0));
  EXPECT_NEAR(uv.min.x, 0.25F, 1e-4F);
  EXPECT_NEAR(uv.max.x, 0.5F, 1e-4F);
  EXPECT_NEAR(uv.min.y, 0.5F, 1e-4F);
  EXPECT_NEAR(uv.max.y, 1, 1e-4F);
}

TEST(Decals, AQuadIsClippedFromTheTrianglesUnderItAndOnlyFacingOnes) {
  const MeshData floor = Floor(4, 8);
  // The decal covers x 0.1 to 0.5 and z 0 to 0.4, inside one 0.5 m floor cell but across its
  // diagonal, so the 0.16 square metres are joined from two clipped triangles.
  const MeshData piece = CutMesh(Down({0.3F, 0.5F, 0.2F}, 0.4F), floor, Mat4(1), Mat4(1), {});
  EXPECT_NEAR(Area(piece), 0.16F, 1e-4F);
  for (const Vec3& v : piece.positions) {
    EXPECT_NEAR(v.y, 0, 1e-5F);
    EXPECT_LE(std::abs(v.x - 0.3F), 0.2F + 1e-5F);
  }
  // Out of reach (the box reaches 1 m down) and from behind: nothing.
  EXPECT_TRUE(CutMesh(Down({0, 1.5F, 0}, 0.4F), floor, Mat4(1), Mat4(1), {}).indices.empty());
  DecalProjector below;
  below.Position = {0, -0.5F, 0};
  below.Rotation = ProjectorRotation({0, 1, 0}, {0, 0, 1});
  below.Scale = {0.4F, 1, 0.4F};
  // The floor is within this box's reach, so only its facing away can reject it.
  EXPECT_TRUE(CutMesh(below, floor, Mat4(1), Mat4(1), {}).indices.empty());
  // A moved mesh is cut where it stands, and the piece comes out in the space asked for.
  const Mat4 moved = glm::translate(Mat4(1), Vec3(10, 0, 0));
  // The third argument places the mesh in the world and the fourth takes the result out of it, so
  // a cut at x = 10.3 comes back centred on 0.3.
  const MeshData there = CutMesh(Down({10.3F, 0.5F, 0.2F}, 0.4F), floor, moved, glm::inverse(moved), {});
  EXPECT_NEAR(Area(there), 0.16F, 1e-4F);
  EXPECT_NEAR(there.ComputeBounds().Center().x, 0.3F, 1e-4F);
}

TEST(Decals, ADecalOnASlopeLiesOnTheGroundAndStretchesWithIt) {
  // Ground rising 1 m per metre along x: 45°.
  HeightfieldShape field;
  field.Columns = 9;
  field.Rows = 9;
  field.Spacing = 1;
  for (int z = 0; z < 9; ++z)
    for (int x = 0; x < 9; ++x) field.Heights.push_back(float(x));
  // Nine samples span 8 m; shifting them by -4 centres the field, so the ground height at world x
  // is x + 4.
  const Mat4 place = glm::translate(Mat4(1), Vec3(-4, 0, -4));
  DecalProjector p = Down({0.5F, 5, 0.5F}, 0.5F);
  p.Scale.y = 3;
  p.MeshOffset = 0.01F;
  const MeshData piece = CutTerrain(p, field, place, Mat4(1), {});
  ASSERT_FALSE(piece.indices.empty());
  // The 0.5 by 0.5 m footprint keeps its size seen from above, but at 45° its surface grows by the
  // square root of 2.
  EXPECT_NEAR(Area(piece), 0.25F * std::sqrt(2.0F), 1e-3F);
  // An offset of 0.01 along the normal moves a vertex by -0.00707 in x and +0.00707 in y, so y - x
  // grows by 0.01414.
  const float lift = 0.01F * std::sqrt(2.0F);  // the normal leans back over the slope
  for (const Vec3& v : piece.positions)
    EXPECT_NEAR(v.y, v.x + 4 + lift, 1e-4F) << "on the ground, lifted along its normal";
  // A culling angle under the slope's 45° leaves it bare.
  p.CullingAngle = 40;
  EXPECT_TRUE(CutTerrain(p, field, place, Mat4(1), {}).indices.empty());
}

TEST(Decals, ADecalOnASkinIsCutWhereTheBoneHoldsItAndKeepsItsWeights) {
  World world;
  world.CreateScene("Test");
  Object& body = world.CreateObject("Body");
  Object& bone = world.CreateObject("Arm");
  auto& skin = body.AddComponent<SkinnedMeshRenderer>();
  MeshData floor = Floor(2, 2);
  floor.boneIndices.assign(floor.positions.size(), {0, 0, 0, 0});
  floor.boneWeights.assign(floor.positions.size(), Vec4(1, 0, 0, 0));
  skin.Geometry = std::make_shared<MeshAsset>(floor);
  skin.Bones = {Handle<Object>(&bone)};
  // With an identity bind pose the bone's world matrix alone skins the mesh, so raising the bone
  // lifts the whole floor to y = 3.
  skin.BindPoses = {Mat4(1)};
  bone.SetPosition({0, 3, 0});  // the arm is raised 3 m since the mesh was made

  auto& set = world.CreateObject("Blood").AddComponent<DecalSet>();
  EXPECT_EQ(set.AddOnSkin(Down({0.2F, 0.5F, 0}, 0.3F), skin), 0) << "nothing is left where the skin was made";
  const int id = set.AddOnSkin(Down({0.2F, 3.5F, 0}, 0.3F), skin);
  EXPECT_NE(id, 0);
  EXPECT_TRUE(set.StaticGeometry().indices.empty()) << "it belongs to the skin";
  // Its own geometry stays in the skin's space: recut to check, as the set draws it.
  const MeshData piece =
      CutSkin(Down({0.2F, 3.5F, 0}, 0.3F), floor, std::vector<Mat4>{bone.WorldMatrix()}, body.WorldMatrix(), {});
  EXPECT_NEAR(piece.ComputeBounds().Center().y, 0, 1e-4F);
  EXPECT_NEAR(piece.ComputeBounds().Center().x, 0.2F, 1e-4F);
  ASSERT_EQ(piece.boneWeights.size(), piece.positions.size());
  EXPECT_EQ(piece.boneWeights[0], Vec4(1, 0, 0, 0));
}

TEST(Decals, ASetKeepsItsNewestAndForgetsOnRequest) {
  World world;
  world.CreateScene("Test");
  Object& wall = world.CreateObject("Wall");
  wall.SetPosition({0, 0, 5});
  auto& renderer = wall.AddComponent<MeshRenderer>();
  renderer.Geometry = std::make_shared<MeshAsset>(Floor(4, 4));
  auto& set = world.CreateObject("Holes").AddComponent<DecalSet>();
  set.MaxDecals = 3;
  std::vector<int> ids;
  // The projectors land at x = -1, -0.5, 0 and 0.5, and the fourth exceeds MaxDecals.
  for (int i = 0; i < 4; ++i) ids.push_back(set.AddOn(Down({float(i) * 0.5F - 1, 0.5F, 5}, 0.1F), wall));
  EXPECT_EQ(set.Count(), 3);
  EXPECT_FALSE(set.Contains(ids[0])) << "the oldest goes first";
  EXPECT_TRUE(set.Contains(ids[1]) && set.Contains(ids[3]));
  // Three squares of 0.1 m remain, which also shows that the evicted decal's triangles are gone.
  EXPECT_NEAR(Area(set.StaticGeometry()), 3 * 0.01F, 1e-4F);
  set.Remove(ids[2]);
  EXPECT_EQ(set.Count(), 2);
  // The wall covers z 3 to 7, so a projector at z = 0 finds no triangles.
  EXPECT_EQ(set.AddOn(Down({0, 0.5F, 0}, 0.1F), wall), 0) << "a miss makes no decal";
  set.Clear();
  EXPECT_EQ(set.Count(), 0);
}

}  // namespace
}  // namespace ostov

#include "engine/assets/mesh_recipes.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>

namespace ostov {
namespace {

// Positive, and the true volume, only when the surface is closed and every face points out.
float Volume(const MeshData& m) {
  double v = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
    v += glm::dot(a, glm::cross(b, c));
  }
  return float(v / 6);
}

// Each face's winding agrees with its vertex normals.
bool FacesAgreeWithNormals(const MeshData& m) {
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const auto a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) <= 0) return false;
  }
  return true;
}

TEST(MeshRecipes, ClosedShapesAreSoundAndHoldTheirVolume) {
  const Vec2 ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};                 // an L: area 4
  const Vec2 square[] = {{-0.5F, -0.5F}, {-0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, -0.5F}};  // clockwise, area 1
  const Vec2 frame[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  const std::vector<Vec2> windowA = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  const std::vector<Vec2> windowB = {{3.5F, 1}, {3.5F, 2}, {2.5F, 2}, {2.5F, 1}};
  const LoftStation path[] = {
      {.position = {0, 0, 0}}, {.position = {0, 0, 1}}, {.position = {0, 0, 3}, .scale = {2, 2}}};
  struct Case {
    const char* name;
    std::function<MeshData()> make;
    float volume;
    float tolerance;  // relative
  };
  const float pi = 3.14159265F;
  const Case cases[] = {
      {"box",
       [] {
         return BoxMesh({1, 2, 3});
       },
       6, 1e-4F},
      // Rounding the edges takes off a little of each edge and corner.
      {"bevelled box",
       [] {
         return BoxMesh({1, 2, 3}, 0.1F, 3);
       },
       6 - 0.1F * 0.1F * (4 - pi) * 6 - 0.0029F, 0.01F},
      {"sphere", [] { return SphereMesh(0.5F, 48); }, 4.0F / 3 * pi * 0.125F, 0.01F},
      {"cylinder", [] { return CylinderMesh(0.5F, 2, 64); }, pi * 0.25F * 2, 0.01F},
      {"cone", [] { return ConeMesh(1, 3, 64); }, pi * 3 / 3, 0.01F},
      {"extruded L", [&] { return ExtrudeMesh(ell, 0.5F); }, 4 * 0.5F, 1e-4F},
      {"smooth extruded L", [&] { return ExtrudeMesh(ell, 0.5F, true); }, 4 * 0.5F, 1e-4F},
      // A 4 x 3 frame with two windows of 1 x 1, wound either way: (12 - 2) x 0.5.
      {"extrusion with holes",
       [&] {
         return ExtrudeMesh(frame, 0.5F, ExtrudeOptions{.holes = {windowA, windowB}});
       },
       10 * 0.5F, 1e-4F},
      // Chamfers of 0.05 take a triangular prism of 0.05 x 0.05 / 2 along every edge of both faces:
      // the outline's 14 m and the windows' 8 m.
      {"chamfered extrusion with holes",
       [&] {
         return ExtrudeMesh(frame, 0.5F, ExtrudeOptions{.bevel = 0.05F, .holes = {windowA, windowB}});
       },
       10 * 0.5F - 2 * (14 + 8) * 0.05F * 0.05F / 2, 2e-3F},
      // A frustum of a square pyramid from 1 to 2 over 2 m on top of a 1 m cube.
      {"loft", [&] { return LoftMesh(square, path); }, 1 + 2.0F / 3 * (1 + 2 + 4), 1e-3F},
      {"faceted loft", [&] { return LoftMesh(square, path, true, false); }, 1 + 2.0F / 3 * (1 + 2 + 4), 1e-3F},
  };
  for (const auto& c : cases) {
    const MeshData m = c.make();
    EXPECT_TRUE(m.Valid()) << c.name;
    EXPECT_FALSE(m.uvs.empty()) << c.name;
    EXPECT_TRUE(FacesAgreeWithNormals(m)) << c.name;
    for (const auto& n : m.normals) ASSERT_NEAR(glm::length(n), 1, 1e-3) << c.name;
    EXPECT_NEAR(Volume(m), c.volume, c.volume * c.tolerance) << c.name;
  }
}

TEST(MeshRecipes, BevelsKeepTheOuterSize) {
  const Bounds b = BoxMesh({1, 2, 3}, 0.2F, 4).ComputeBounds();
  EXPECT_NEAR(b.max.x - b.min.x, 1, 1e-5);
  EXPECT_NEAR(b.max.y - b.min.y, 2, 1e-5);
  EXPECT_NEAR(b.max.z - b.min.z, 3, 1e-5);
}

TEST(MeshRecipes, FewerFacetsKeepTheOutlineWithinTheTolerance) {
  // The widest gap between a circle and the chords of the segments chosen, against the tolerance.
  struct Case {
    float radius, tolerance;
    int most, expected;
  };
  const Case cases[] = {
      {11, 0.17F, 48, 18},   // a tank's shell a few hundred metres off
      {11, 0, 48, 48},       // no tolerance: as it is
      {11, 0.001F, 48, 48},  // never more than the recipe asks for
      {0.2F, 0.5F, 12, 6},   // thinner than the tolerance: the fewest
      {0.2F, 0.5F, 4, 4},    // a recipe with fewer than the fewest keeps its own
  };
  for (const Case& c : cases) {
    const int n = SegmentsWithin(c.radius, c.tolerance, c.most);
    EXPECT_EQ(n, c.expected) << c.radius << " " << c.tolerance;
    if (n < c.most) {
      EXPECT_LE(c.radius * (1 - std::cos(3.14159265F / float(n))), c.tolerance);
      if (n > 6) {
        EXPECT_GT(c.radius * (1 - std::cos(3.14159265F / float(n - 1))), c.tolerance) << "the fewest";
      }
    }
  }
  // A bevel goes sharp once its whole rounding is within the tolerance, and keeps a step or more
  // while a sharp edge would stand out.
  EXPECT_EQ(BevelStepsWithin(0.12F, 0.01F, 2), 2);
  EXPECT_EQ(BevelStepsWithin(0.12F, 0.04F, 2), 1);
  EXPECT_EQ(BevelStepsWithin(0.12F, 0.05F, 2), 0);
  EXPECT_EQ(BevelStepsWithin(0, 0.05F, 2), 0);
  EXPECT_LT(BoxMesh({1, 1, 1}, 0.1F, 1).TriangleCount(), BoxMesh({1, 1, 1}, 0.1F, 2).TriangleCount());
}

TEST(MeshRecipes, PolygonsAreFilledWhateverTheirWinding) {
  const std::vector<Vec2> comb = {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1},
                                  {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (bool reversed : {false, true}) {
    std::vector<Vec2> polygon = comb;
    if (reversed) std::reverse(polygon.begin(), polygon.end());
    const auto triangles = TriangulatePolygon(polygon);
    ASSERT_EQ(triangles.size(), (polygon.size() - 2) * 3);
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      const Vec2 a = polygon[triangles[i]], b = polygon[triangles[i + 1]], c = polygon[triangles[i + 2]];
      const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      EXPECT_LT(twice, 0);  // clockwise
      area -= twice / 2;
    }
    EXPECT_NEAR(area, 8, 1e-4);  // 5 x 2 less two 1 x 1 notches
  }
  EXPECT_TRUE(TriangulatePolygon(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
}

TEST(MeshData, AppendingKeepsListsInStepAndMirrorsInsideOut) {
  MeshData m = BoxMesh({1, 1, 1});
  MeshData coloured = CylinderMesh(0.2F, 1, 8);
  coloured.colors.assign(coloured.VertexCount(), Vec4(1, 0, 0, 1));
  m.Append(coloured, glm::translate(Mat4(1), Vec3(3, 0, 0)));
  m.Append(BoxMesh({1, 1, 1}), glm::scale(Mat4(1), Vec3(-1, 1, 1)));  // mirrored
  EXPECT_TRUE(m.Valid());
  EXPECT_EQ(m.colors.size(), m.VertexCount());
  EXPECT_EQ(m.colors.front(), Vec4(1));
  EXPECT_EQ(m.parts.size(), 3U);
  EXPECT_TRUE(FacesAgreeWithNormals(m));
  EXPECT_NEAR(Volume(m), 2 + 3.14159265F * 0.04F * 1 * 0.97F, 0.02F);
}

}  // namespace
}  // namespace ostov

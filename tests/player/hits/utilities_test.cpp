// The small helpers beside the hits: tangents for meshes and the keeper of bullet marks.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/mesh_recipes.h"
#include "engine/scene/world.h"
#include "hit_stage.h"
#include "player/hits/bullet_mark_manager.h"
#include "player/hits/hit_info.h"
#include "player/hits/mesh_extensions.h"

namespace talvorek {
namespace {

// Vertices 0 to 3 form a quad whose u grows with x, so its tangents must be (1, 0, 0). Vertices 4
// to 6 are a triangle of their own, where dividing by the texture area would mean dividing by
// zero.
TEST(TangentSolver, PointsAlongTheTextureAndSkipsTrianglesWithoutTextureArea) {
  ostov::MeshData quad;
  quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}};
  quad.normals.assign(quad.positions.size(), ostov::Vec3(0, 0, -1));
  // The last three share one texture point: a triangle with no texture area.
  quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}};
  quad.indices = {0, 2, 1, 0, 3, 2, 4, 6, 5};
  const auto tangents = MeshExtensions::TangentSolver(quad);
  ASSERT_EQ(tangents.size(), quad.positions.size());
  for (const auto& t : tangents) {
    EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z) && std::isfinite(t.w));
    EXPECT_TRUE(t.w == 1 || t.w == -1);
  }
  // Only the quad's vertices have a known direction; for the other three it is enough that the
  // values are finite and the hand is 1 or -1.
  for (int v = 0; v < 4; ++v) EXPECT_NEAR(glm::distance(ostov::Vec3(tangents[std::size_t(v)]), {1, 0, 0}), 0, 1e-5);
}

TEST(TangentSolver, HandOfTheFrameFollowsAMirroredTexture) {
  ostov::MeshData quad;
  quad.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  quad.normals.assign(3, ostov::Vec3(0, 0, -1));
  quad.indices = {0, 2, 1};
  quad.uvs = {{0, 0}, {1, 0}, {1, 1}};
  // The two hands are compared with each other rather than with a fixed sign, so the test holds
  // under either sign convention.
  const float hand = MeshExtensions::TangentSolver(quad)[0].w;
  quad.uvs = {{0, 1}, {1, 1}, {1, 0}};  // v runs the other way
  EXPECT_EQ(MeshExtensions::TangentSolver(quad)[0].w, -hand);
}

// One mark more than the limit: the 201st pushes out the oldest, so `marks[1]` becomes the front.
// The list is already down to 200 before the step, while the objects are counted after it.
TEST(BulletMarks, AManagerMadeOnDemandKeepsTwoHundred) {
  testing::HitStage stage;
  // `marks[0]` points to a destroyed object once the stage has stepped, so it must not be followed
  // after that.
  std::vector<ostov::Object*> marks;
  for (int i = 0; i < 201; ++i) {
    marks.push_back(&stage.World().CreateObject("Mark"));
    BulletMarkManager::Add(*marks.back());
  }
  ASSERT_NE(BulletMarkManager::instance(), nullptr);
  EXPECT_EQ(BulletMarkManager::instance()->GetObject().Name, "bmm");
  EXPECT_EQ(BulletMarkManager::instance()->marks.size(), 200U);
  stage.Step();
  EXPECT_EQ(stage.Count("Mark"), 200);
  EXPECT_EQ(BulletMarkManager::instance()->marks.front().Get(), marks[1]);

  BulletMarkManager::ClearMarks();
  stage.Step();
  EXPECT_EQ(stage.Count("Mark"), 0);
  EXPECT_TRUE(BulletMarkManager::instance()->marks.empty());
}

TEST(ConnectionGuid, ReadsAsTheUsualText) {
  ConnectionGuid id;
  EXPECT_TRUE(id.IsEmpty());
  // Multiples of 17 repeat one hex digit: 1 gives 11, 10 gives aa, and 15 gives 255, or ff, which
  // still fits a byte. Any swap of bytes would show in the text.
  for (std::size_t i = 0; i < 16; ++i) id.Bytes[i] = std::uint8_t(i * 17);
  EXPECT_FALSE(id.IsEmpty());
  EXPECT_EQ(id.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
}

}  // namespace
}  // namespace talvorek

// Which level of detail each tree of a forest is drawn at.

#include <gtest/gtest.h>

#include <map>

#include "engine/render/mesh.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "engine/world/vegetation.h"
#include "engine/world/world_fixture.h"

namespace ostov {
namespace {

class ForestDetail : public WorldGlTest {};

// Whatever the eye's place and magnification, every tree within the forest's range is drawn at
// one level, never at two (a tree and its picture in one place) and never at none (a hole in
// the wood that fills as one walks on).
TEST_F(ForestDetail, EveryTreeIsDrawnAtOneLevel) {
  World world;
  world.CreateScene("Test");
  Forest& forest = world.CreateObject("Woods").AddComponent<Forest>();
  forest.Count = 3000;
  forest.Area = Vec4(-1500, -300, 300, 300);
  forest.Range = 1e5F;
  world.Step(1.0F / 60);
  ASSERT_EQ(forest.Placed(), 3000);
  RenderScene scene;
  forest.Submit(scene);

  for (const Vec3 eye : {Vec3(0, 2, 0), Vec3(-700, 2, 90), Vec3(250, 30, -280)}) {
    for (const float magnification : {1.0F, 4.0F, 12.0F, 20.0F}) {
      // How many levels draw each tree, by where it lies in the buffers (the same in each).
      std::map<int, int> levels;
      for (const RenderItem& item : scene.items) {
        // A later part of a level's mesh (the near trees' fringe) is drawn with its first.
        if (item.castsOnly || item.part > 0 || !InMagnificationRange(item, magnification)) continue;
        ASSERT_NE(item.instances, nullptr);
        for (const InstanceCell& cell : item.instances->Cells())
          if (InDetailRange(item, cell.bounds, eye, 1 / magnification))
            for (int i = cell.first; i < cell.first + cell.count; ++i) ++levels[i];
      }
      int once = 0;
      for (const auto& [tree, count] : levels) {
        EXPECT_EQ(count, 1) << "tree " << tree << " from " << eye.x << ", " << eye.z << " at " << magnification;
        once += count == 1 ? 1 : 0;
      }
      EXPECT_EQ(once, forest.Placed()) << "from " << eye.x << ", " << eye.z << " at " << magnification;
    }
  }
}

}  // namespace
}  // namespace ostov

// What a bullet does to each kind of surface: the effect, the sound and the bullet hole.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_resources.h"
#include "engine/effects/decal_set.h"
#include "engine/physics/rigidbody.h"
#include "hit_stage.h"
#include "player/hits/decal_script.h"

namespace talvorek {
namespace {

using testing::HitStage;
using Style = DecalScript::DecalStyle;

struct SurfaceCase {
  CollisionObjectType type;
  const char* effect;  // the effect made, or null
  bool rings;          // the surface's own sound source plays
  // The range is half open: 10 and 13 allow cells 10, 11 and 12. A range is checked because a
  // surface may use more than one cell.
  int firstCell;       // the hole's atlas cells; -1: no hole
  int endCell;
};

class SurfaceHits : public ::testing::TestWithParam<SurfaceCase> {};

// Each case gets a stage of its own, so holes and effects counted here come from this one shot.
TEST_P(SurfaceHits, MakeTheirEffectSoundAndHole) {
  const SurfaceCase c = GetParam();
  HitStage stage;
  stage.Camera();
  DecalScript& holder = stage.Holder();
  ostov::Object& wall = stage.Box("Wall", {0, 1.6F, 10}, {4, 3, 0.2F}, c.type);
  auto& ring = wall.AddComponent<ostov::AudioSource>();
  ring.SetClip(ostov::LoadSound("sounds/impact/steel"));
  stage.Step();

  const HitInfo hit = stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  // Makes sure the wall itself was struck, or the cases that expect no effect and no hole would
  // pass on a miss.
  ASSERT_EQ(hit.RaycastHit.Transform.Get(), &wall);
  stage.Step();

  // All three effects are counted for each surface, so a wrong effect fails as well as a missing
  // one. The null test comes first because a string must not be built from a null pointer.
  for (const char* effect : {"SoftBodyShotEffect", "MetallShotEffect", "WoodShotEffect"})
    EXPECT_EQ(stage.Count(effect), c.effect != nullptr && std::string(c.effect) == effect ? 1 : 0) << effect;
  EXPECT_EQ(ring.OneShotCount(), c.rings ? 1 : 0);
  // With no hole there is no last cell to check, so the case ends here.
  if (c.firstCell < 0) {
    EXPECT_EQ(holder.HoleCount(), 0);
    return;
  }
  ASSERT_EQ(holder.HoleCount(), 1);
  // Holes in boxes go to the lightmap set; those in a heightfield go to the terrain set, as the
  // ground test below shows.
  EXPECT_EQ(holder.LightmapSet()->Count(), 1);
  EXPECT_GE(holder.LastHoleCell(), c.firstCell);
  EXPECT_LT(holder.LastHoleCell(), c.endCell);
}

// Effect, sound and hole vary separately: stone shares the metal effect and rings but has cells of
// its own, and a tire takes a hole without any effect.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, SurfaceHits,
    ::testing::Values(SurfaceCase{CollisionObjectType::SoftBody, "SoftBodyShotEffect", false, 0, 7},
                      SurfaceCase{CollisionObjectType::Metall, "MetallShotEffect", true, 10, 13},
                      SurfaceCase{CollisionObjectType::Stone, "MetallShotEffect", true, 7, 10},
                      SurfaceCase{CollisionObjectType::Tire, nullptr, false, 0, 7},
                      SurfaceCase{CollisionObjectType::Wood, "WoodShotEffect", false, 16, 19},
                      SurfaceCase{CollisionObjectType::Tree, nullptr, false, -1, -1},
                      SurfaceCase{CollisionObjectType::Empty, nullptr, false, -1, -1},
                      SurfaceCase{CollisionObjectType::MetallTargetWithParent, nullptr, false, -1, -1}));

TEST(SurfaceHit, GroundGetsDustAndAHoleInTheGroundSet) {
  HitStage stage;
  // Looking down at the spot: holes are cast along the view.
  stage.Camera().SetRotation(ostov::LookRotation({0, -1.6F, 2}));
  DecalScript& holder = stage.Holder();
  stage.Ground();
  stage.Step();
  // The shot runs from the eye along the direction the camera looks, so the bullet's path and the
  // line of view meet the ground at the same point.
  stage.Fire({0, 1.6F, 0}, {0, 0, 2});
  stage.Step();
  EXPECT_EQ(stage.Count("SoftBodyShotEffect"), 1);
  // The set is checked before use, since a null pointer here would end the whole test run and not
  // just this test.
  ASSERT_NE(holder.TerrainSet(), nullptr);
  EXPECT_EQ(holder.TerrainSet()->Count(), 1);
  EXPECT_EQ(holder.LightmapSet()->Count(), 0);
}

TEST(SurfaceHit, EffectStandsOnTheSurfaceItHit) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  // A board turned 30° about the vertical: its face's normal is no axis of the world.
  ostov::Object& board = stage.Box("Board", {0, 1.6F, 10}, {4, 3, 0.2F}, CollisionObjectType::Wood);
  board.SetEulerAngles({0, 30, 0});
  stage.Step();
  const HitInfo hit = stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  // The effect is looked up with no step in between, so it must already exist when the hit message
  // returns, and no frame has had a chance to move it.
  ostov::Object* effect = stage.World().Find("WoodShotEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(glm::distance(effect->Position(), ostov::Vec3(hit.RaycastHit.Ray.Point)), 0, 1e-4);
  // A dot product within 0.0001 of 1 keeps the effect's up axis within about 0.8° of the face's
  // normal, so the 30° turn of the board cannot be missed.
  EXPECT_NEAR(glm::dot(effect->Up(), ostov::Vec3(hit.RaycastHit.Ray.Normal)), 1, 1e-4);
}

TEST(SurfaceHit, LooseObjectStartsToFall) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  ostov::Object& can = stage.Box("Can", {0, 1.6F, 10}, {0.3F, 0.3F, 0.3F}, CollisionObjectType::Rigidbody);
  auto& body = can.AddComponent<ostov::Rigidbody>();
  // Gravity starts switched off, so finding it on afterwards can only be the work of the shot.
  body.SetUseGravity(false);
  stage.Step();
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  EXPECT_TRUE(body.UseGravity());
}

TEST(SurfaceHit, EffectsGoAwayOnTheirOwn) {
  HitStage stage;
  stage.Camera();
  stage.Holder();
  stage.Box("Plate", {0, 1.6F, 10}, {2, 2, 0.05F}, CollisionObjectType::Metall);
  stage.Step();
  stage.Fire({0, 1.6F, 0}, {0, 1.6F, 10});
  // 240 frames at the default sixtieth of a second make 4 s.
  stage.Step(4 * 60);
  EXPECT_EQ(stage.Count("MetallShotEffect"), 0);
}

TEST(MeleeHit, RingsMetalAndNothingElse) {
  testing::HitStage stage;
  // Both boxes stand in the same place in one stage. That does no harm, because the blow is sent
  // straight to the object and no ray has to choose between them.
  for (const auto& [type, rings] :
       {std::pair{CollisionObjectType::Metall, 1}, std::pair{CollisionObjectType::Wood, 0}}) {
    ostov::Object& thing = stage.Box("Thing", {0, 1, 5}, {1, 1, 1}, type);
    auto& ring = thing.AddComponent<ostov::AudioSource>();
    ring.SetClip(ostov::LoadSound("sounds/impact/steel"));
    HitInfo2 blow;
    blow.transform = &thing;
    ostov::SendMessage(thing, "TargetEmptyDestroy", blow);
    // Counted right after the message without a step, so the sound must be started by the handler
    // itself.
    EXPECT_EQ(ring.OneShotCount(), rings);
  }
}

}  // namespace
}  // namespace talvorek

// The parts of a blood effect: the splat's fade, the effect's end, the drops' stains.

#include <gtest/gtest.h>

#include "engine/assets/mesh_recipes.h"
#include "engine/effects/decal_set.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "hit_stage.h"
#include "player/hits/blood_effects.h"

namespace talvorek {
namespace {

using testing::HitStage;

// An object made switched off, so that its fields are set before it wakes.
ostov::Object& Sleeping(HitStage& stage, const std::string& name) {
  ostov::Object& o = stage.World().CreateObject(name);
  o.SetActive(false);
  return o;
}

Splatter& Splat(HitStage& stage, bool smart) {
  ostov::Object& o = Sleeping(stage, "Splat");
  auto& renderer = o.AddComponent<ostov::MeshRenderer>();
  renderer.Materials = {std::make_shared<ostov::Material>("unlit")};
  auto& splat = o.AddComponent<Splatter>();
  // Set before the object wakes; it decides whether the alpha or a fixed time ends the splat.
  splat.SmartDestoy = smart;
  o.SetActive(true);
  return splat;
}

// The alpha climbs at 80 a second, so one frame of 1/60 s takes it to 1.33, past full, and it is
// not cut back to 1. The next frame turns the fade around.
TEST(BloodSplat, RisesFadesInAtOnceAndOutOverHalfAMinute) {
  HitStage stage;
  Splatter& splat = Splat(stage, true);
  const float rise = splat.GetObject().LocalPosition.y;
  EXPECT_GE(rise, 0.10F);
  EXPECT_LE(rise, 0.15F);
  EXPECT_EQ(splat.Alpha(), 0);

  stage.Step(1, 1.0F / 60);
  EXPECT_NEAR(splat.Alpha(), 80.0F / 60, 1e-4);
  EXPECT_FALSE(splat.Fadeout);
  stage.Step(1, 1.0F / 60);
  EXPECT_TRUE(splat.Fadeout);
  EXPECT_LT(splat.Alpha(), 80.0F / 60);

  // 1.33 at 0.05 a second: about 27 s more.
  stage.Step(26 * 60, 1.0F / 60);
  EXPECT_EQ(stage.Count("Splat"), 1);
  // After 26 s at 0.05 a second 1.30 of the 1.33 is gone and the splat still stands; two more
  // seconds take 0.10 and carry it below zero.
  stage.Step(2 * 60, 1.0F / 60);
  EXPECT_EQ(stage.Count("Splat"), 0);
}

TEST(BloodSplat, WithoutSmartEndGoesAfterFiveSecondsWhateverItsAlpha) {
  HitStage stage;
  Splat(stage, false);
  // 295 frames are 4.92 s and ten more make 5.08 s, so the two checks stand on either side of the
  // five seconds.
  stage.Step(5 * 60 - 5, 1.0F / 60);
  EXPECT_EQ(stage.Count("Splat"), 1);
  stage.Step(10, 1.0F / 60);
  EXPECT_EQ(stage.Count("Splat"), 0);
}

// Forty frames are two thirds of a second, enough for the effect that ends itself. The two objects
// differ only in the flag and are told apart by name.
TEST(BloodSplat, EffectObjectEndsAfterItsTimeUnlessSomethingElseEndsIt) {
  HitStage stage;
  for (const bool smart : {false, true}) {
    ostov::Object& o = Sleeping(stage, smart ? "Kept" : "Gone");
    o.AddComponent<BloodEffect>().SmartDestoy = smart;
    o.SetActive(true);
  }
  stage.Step(40, 1.0F / 60);
  EXPECT_EQ(stage.Count("Gone"), 0);
  EXPECT_EQ(stage.Count("Kept"), 1);
}

// A drop of blood falling from 0.5 m onto a board tagged as given.
struct DropFall {
  HitStage stage;
  BloodDrop* drop = nullptr;

  explicit DropFall(const std::string& boardTag) {
    stage.Camera({0, 1.6F, -3});
    ostov::Object& board = stage.World().CreateObject("Board");
    board.Tags.push_back(boardTag);
    // The board is 0.1 m thick and centred at the origin, so its top lies at 0.05 m. The drop has
    // about 0.44 m to fall, some 0.3 s, well inside the frames the cases run.
    board.AddComponent<ostov::MeshRenderer>().Geometry =
        std::make_shared<ostov::MeshAsset>(ostov::BoxMesh({2, 0.1F, 2}));
    board.AddComponent<ostov::BoxCollider>().SetSize({2, 0.1F, 2});
    ostov::Object& o = Sleeping(stage, "Drop");
    o.SetPosition({0, 0.5F, 0});
    o.AddComponent<ostov::SphereCollider>().SetRadius(0.01F);
    o.AddComponent<ostov::Rigidbody>();
    drop = &o.AddComponent<BloodDrop>();
    drop->ChunkSpeed = 0;
    drop->AllowedTags = {"Ground"};
    o.SetActive(true);
  }
};

TEST(BloodDrop, StainsWhatItMayAndEnds) {
  DropFall fall("Ground");
  ASSERT_NE(fall.drop->Stains(), nullptr);
  // Taken while the drop still lives: `fall.drop` must not be used once the drop has ended, but
  // the stain set outlasts it.
  ostov::DecalSet* stains = fall.drop->Stains();
  fall.stage.Step(60, 1.0F / 60);
  EXPECT_EQ(fall.stage.Count("Drop"), 0);
  EXPECT_EQ(stains->Count(), 1) << "the stain stays after the drop";
}

// 90 frames are 1.5 s, when the drop is still about after its bounce; 40 more make 2.17 s, past
// its lifetime. The stain count stays at zero although it touched the board.
TEST(BloodDrop, BouncesOffWhatItMayNotStainAndDiesAfterTwoSeconds) {
  DropFall fall("Metal");
  ostov::DecalSet* stains = fall.drop->Stains();
  fall.stage.Step(90, 1.0F / 60);
  EXPECT_EQ(fall.stage.Count("Drop"), 1);
  EXPECT_EQ(stains->Count(), 0);
  fall.stage.Step(40, 1.0F / 60);
  EXPECT_EQ(fall.stage.Count("Drop"), 0);
}

TEST(BloodDrop, UntaggedStandsForObjectsWithoutATag) {
  DropFall fall("Ground");
  // The list is changed after the drop woke but before it falls, so what counts is its content at
  // the moment of impact.
  fall.drop->AllowedTags = {"Untagged"};
  // With no tags at all the board matches the word "Untagged"; the tag given to the constructor
  // plays no part.
  fall.stage.World().Find("Board")->Tags.clear();
  ostov::DecalSet* stains = fall.drop->Stains();
  fall.stage.Step(60, 1.0F / 60);
  EXPECT_EQ(stains->Count(), 1);
}

}  // namespace
}  // namespace talvorek

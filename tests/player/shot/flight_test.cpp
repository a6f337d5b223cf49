// The bullet flight: pooled bullets along their paths, the rays of each frame's stretch, the hit
// records, the bullet that flies on, and slow motion handed to the bullet camera.
#include <gtest/gtest.h>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/world.h"
#include "player/shot/bullet_audio.h"
#include "player/shot/bullet_camera.h"
#include "player/shot/send_collision.h"
#include "player/shot/shot_hits.h"
#include "player/shot/shot_init.h"
#include "shot_stage.h"

namespace talvorek::testing {
namespace {

// Sends prepared paths through the fire button's pool of bullets and checks what the bullets, the
// scene and the bodies they meet are told. A flight test loads a rifle, lays a path with
// stage.Straight, queues it with stage.Fire and steps the world, and the HitRecorder on each wall
// keeps the reports. With slow motion off a hit is reported as the bullet gets there; with it on,
// the bullet camera takes over the clock and the hit waits. The tests of body part names and of
// the melee trigger use no path at all.
TEST(BulletFlight, ABulletThatMeetsNothingEndsAtItsLastPointAndTellsTheBenchrestGround) {
  ShotStage stage;
  stage.Rifle(RiflesEnum::SVD, {5});
  ostov::Object& ground = stage.World().CreateObject("BenchrestTerrain");
  auto& heard = ground.AddComponent<HitRecorder>();
  ShotInit& button = stage.FireButton();
  EXPECT_EQ(button.PoolSize(false), 16U);
  EXPECT_EQ(button.PoolSize(true), 16U);
  Trajectory path = stage.Straight({0, 1, 0}, 100);
  path.front().IsAudio = true;  // a shot that is heard flying by
  stage.Fire(path);
  stage.Step();
  ASSERT_EQ(button.Shoting().size(), 1U);
  // Taken while the bullet is in flight, because its entry is gone from Shoting() afterwards. The
  // object itself is pooled and only switched off, so it can still be asked later.
  ostov::Object* bullet = button.Shoting().front().PhysicObject.Get();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->Name, "7.62NoTrail");
  stage.Step(2);
  EXPECT_TRUE(bullet->ActiveSelf());
  EXPECT_GT(bullet->Position().z, 10) << "it flies at 800 m/s";
  const auto* flyBy = bullet->GetComponentInChildren<BulletAudio>(true);
  ASSERT_NE(flyBy, nullptr) << "every bullet in flight can whistle";
  ASSERT_TRUE(flyBy->Audio);
  EXPECT_TRUE(flyBy->Audio->Enabled());
  // A hundred metres at 800 m/s take 0.125 s, or seven and a half frames. These eight bring the
  // total to eleven, safely past the end of the path.
  stage.Step(8);
  EXPECT_TRUE(button.Shoting().empty());
  EXPECT_FALSE(bullet->ActiveSelf());
  EXPECT_FALSE(flyBy->Audio->Enabled()) << "its end silences it";
  EXPECT_EQ(heard.OtherCollisions, 1);
  EXPECT_FLOAT_EQ(stage.World().Clock().TimeScale, 1) << "slow motion is off";
}

TEST(BulletFlight, TracersComeFromTheTracerRingAndRingsAreReusedInTurn) {
  ShotStage stage;
  stage.Rifle(RiflesEnum::SV98338, {5}, 1, true);
  ShotInit& button = stage.FireButton();
  ASSERT_EQ(button.PoolSize(true), 4U);
  std::vector<ostov::Object*> seen;
  for (int i = 0; i < 5; ++i) {
    Trajectory path = stage.Straight({0, 1, 0}, 10);
    // The path is given the top round of pack 1, loaded as tracers by the last argument of Rifle,
    // so that the bullet comes from the tracer ring.
    path.front().Bullet = WeaponState::Ammunition->Ammo()[1].top();
    stage.Fire(path);
    stage.Step();
    seen.push_back(button.Shoting().back().PhysicObject.Get());
  }
  EXPECT_EQ(seen[0]->Name, "9Bullet");
  EXPECT_EQ(seen[4], seen[0]) << "a ring of four: the fifth shot takes the first bullet again";
  EXPECT_NE(seen[1], seen[0]);
}

TEST(BulletFlight, ARayReachesATenthOfAMetrePastItsStretch) {
  ShotStage stage;
  stage.Rifle(RiflesEnum::SVD, {5});
  // 100 m/s: a point every frame of a hundredth of a second. The face at 10.05 m is met by the
  // stretch that ends at 10 m, not by the next one.
  HitRecorder& wall = stage.Wall("Plate", {0, 1, 10.06F}, {2, 2, 0.02F});
  stage.FireButton();
  stage.Fire(stage.Straight({0, 1, 0}, 30, 100));
  stage.Step(30, 0.01F);
  ASSERT_EQ(wall.Destroyed.size(), 1U);
  const HitInfo& hit = wall.Destroyed.front();
  // The stretch from 9 to 10 m is cast as far as 10.1 and so meets the face at 10.05. The next
  // stretch would begin at 10, so a start below 9.5 tells which of the two made the hit.
  EXPECT_LT(hit.BeginBulletPosition.z, 9.5F);
  EXPECT_NEAR(hit.RaycastHit.Ray.Point.z, 10.05, 1e-3);
  EXPECT_NEAR(hit.Direction.z, 1, 1e-5);
  EXPECT_FLOAT_EQ(hit.Eneregy, 3000);
  EXPECT_FALSE(hit.IsHideBlood);
}

TEST(BulletFlight, ABigCalibreBulletFliesOnAndReportsEachBodyOnce) {
  struct Case {
    bool BigCaliber;
    size_t SecondHits;
  };
  for (const Case c : {Case{false, 0}, Case{true, 1}}) {
    ShotStage stage;
    stage.Rifle(RiflesEnum::SVD, {5}).IsBigCaliber = c.BigCaliber;
    // The first body's face lies 5 cm past a point, inside the overreach of two stretches.
    HitRecorder& first = stage.Wall("Spine1", {0, 1, 10.2F}, {1, 1, 0.3F}, true);
    // The near face is at 20.5 m, well behind the first body, so it can be reached only by a
    // bullet that was not stopped there.
    HitRecorder& second = stage.Wall("Bip01 Head", {0, 1, 20.6F}, {1, 1, 0.2F}, true);
    stage.FireButton();
    stage.Fire(stage.Straight({0, 1, 0}, 40, 100));
    // Half a second at 100 m/s covers 50 m, more than the whole path of 40.
    stage.Step(50, 0.01F);
    // The stretches ending at 10 and at 11 m both touch this face. A bullet that flies on has to
    // remember the bodies it has met, or it would report this one twice.
    EXPECT_EQ(first.Destroyed.size(), 1U) << c.BigCaliber;
    // Asserted, not just expected, because front() below needs an element.
    ASSERT_EQ(second.Destroyed.size(), c.SecondHits);
    if (c.SecondHits > 0) {
      EXPECT_EQ(second.Destroyed.front().HitType, ShotHitType::Head);
    }
  }
}

TEST(BulletFlight, TheBodyPartComesFromTheNameOfWhatWasHit) {
  // "HeadNeck" holds both words and must come out as the neck, so the neck has to win over the
  // head. "l_foot" shows that lower case is understood, and a name with no head, neck, arm or leg
  // in it, even an empty one, falls back to the spine.
  const std::pair<const char*, ShotHitType> cases[] = {
      {"Bip01 Head", ShotHitType::Head},     {"Neck1", ShotHitType::Neck},
      {"HeadNeck", ShotHitType::Neck},       {"LeftForeArm", ShotHitType::ArmOrHand},
      {"RightHand", ShotHitType::ArmOrHand}, {"RightUpLeg", ShotHitType::LegOrFoot},
      {"l_foot", ShotHitType::LegOrFoot},    {"Hips", ShotHitType::Spine},
      {"Spine2", ShotHitType::Spine},        {"", ShotHitType::Spine},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(HitTypeFromName(name), type) << name;
}

TEST(BulletFlight, AMeleeTriggerTellsOnlyTheObjectsItListsThatTheyWereStruck) {
  ShotStage stage;
  ostov::Object& axe = stage.World().CreateObject("Axe");
  axe.SetPosition({0, 1, 0});
  axe.AddComponent<ostov::BoxCollider>().SetIsTrigger(true);
  auto& relay = axe.AddComponent<SendCollision>();
  HitRecorder& listed = stage.Wall("Player", {5, 1, 0}, {0.5F, 0.5F, 0.5F}, true);
  HitRecorder& other = stage.Wall("Crate", {-5, 1, 0}, {0.5F, 0.5F, 0.5F}, true);
  relay.TriggeredObj.emplace_back(listed.GetObject());
  // Both bodies start five metres off to either side. These steps let the trigger run while
  // nothing touches it, so that moving them in counts as an entry.
  stage.Step(2, 0.02F);
  listed.GetObject().SetPosition({0, 1, 0});
  // Put almost on the same spot as the listed one, so that its silence is due to the list and not
  // to a miss.
  other.GetObject().SetPosition({0, 1, 0.2F});
  stage.Step(2, 0.02F);
  ASSERT_EQ(listed.Touched.size(), 1U);
  EXPECT_EQ(listed.Touched.front().HitType, MeleeHitType::Axe);
  EXPECT_EQ(listed.Touched.front().transform.Get(), &listed.GetObject());
  EXPECT_TRUE(other.Touched.empty());
}

// A target in slow motion: its root on layer 31, its body on layer 25.
struct SlowMotionRange {
  explicit SlowMotionRange(ShotStage& stage) {
    // Set before the shot is fired; the earlier flights run without it and keep the normal clock.
    GameSettings::IsShowFlyBullet = true;
    stage.Rifle(RiflesEnum::SVD, {5});
    ostov::Object& eye = stage.World().CreateObject("Eye");
    eye.Tags.push_back("MainCamera");
    main = &eye.AddComponent<ostov::Camera>();
    ostov::Object& enemy = stage.World().CreateObject("Enemy");
    enemy.Layer = 31;
    enemy.SetPosition({0, 0, 300});
    body = &stage.Wall("Spine", {0, 0, 300}, {0.6F, 1.8F, 0.4F}, true, &enemy);
    body->GetObject().Layer = 25;
    ostov::Object& cameraObject = stage.World().CreateObject("BulletCamera");
    cameraObject.AddComponent<ostov::Camera>();
    camera = &cameraObject.AddComponent<BulletCamera>();
    button = &stage.FireButton();
    button->CurrentBulletCamera = &cameraObject;
  }
  ostov::Camera* main = nullptr;
  HitRecorder* body = nullptr;
  BulletCamera* camera = nullptr;
  ShotInit* button = nullptr;
};

TEST(BulletFlight, TheBulletCameraFollowsAShotToItsTargetAndTheHitArrivesLater) {
  ShotStage stage;
  SlowMotionRange range(stage);
  ostov::World& world = stage.World();
  EXPECT_FALSE(range.camera->GetObject().ActiveSelf());
  // The path runs on to 400 m, so the target at 300 stands well inside it.
  stage.Fire(stage.Straight({0, 0, 0.5F}, 400));
  bool followed = false;
  double impact = -1;
  // Bounded both in frames and in real time, so a run that never ends fails the checks below and
  // does not hang the test.
  for (int frame = 0; frame < 60 * 12 && world.Clock().UnscaledTime < 12; ++frame) {
    stage.Step();
    // Counted only before the first blood, so the slow motion of the impact cannot pass for the
    // ride behind the bullet.
    if (world.Clock().TimeScale < 0.005F && range.body->Blood.empty()) followed = true;
    // Minus one means no impact yet. Real time is used because the scaled clock almost stands
    // still during the run.
    if (impact < 0 && !range.body->Blood.empty()) impact = world.Clock().UnscaledTime;
    if (!range.body->Destroyed.empty()) break;
  }
  EXPECT_TRUE(followed);
  ASSERT_GE(impact, 0) << "the target shows its blood at the impact";
  ASSERT_EQ(range.body->Destroyed.size(), 1U);
  const double delay = world.Clock().UnscaledTime - impact;
  EXPECT_NEAR(delay, 3.4, 0.05) << "the hit waits 3.4 s of real time";
  // The blood was already shown at the impact, so the late hit must not show it again.
  EXPECT_TRUE(range.body->Destroyed.front().IsHideBlood);
  EXPECT_EQ(range.body->Destroyed.front().HitType, ShotHitType::Spine);
  // The camera circles the impact for three seconds and the hit comes after 3.4, so by now the
  // camera has gone and the clock is back to normal.
  EXPECT_FLOAT_EQ(world.Clock().TimeScale, 1);
  EXPECT_FLOAT_EQ(world.Clock().FixedDeltaTime, 0.02F);
  EXPECT_FALSE(range.camera->GetObject().ActiveSelf());
  EXPECT_TRUE(range.main->Enabled()) << "the main camera is back";

  // The same target is not followed twice.
  stage.Fire(stage.Straight({0, 0, 0.5F}, 400));
  // 40 frames are about 0.67 s, and 300 m at 800 m/s take 0.375. An ordinary hit has arrived by
  // then, while a followed one would still be waiting for its 3.4 s.
  stage.Step(40);
  EXPECT_EQ(range.body->Destroyed.size(), 2U);
  // No camera showed the impact this time, so the hit brings its own blood.
  EXPECT_FALSE(range.body->Destroyed.back().IsHideBlood);
  EXPECT_FLOAT_EQ(world.Clock().TimeScale, 1);
}

}  // namespace
}  // namespace talvorek::testing

// The older riflemen of the campaign scenes, set up as scenes set them: on the soldier's body with
// his clips (Prefabs/Soldiers/Legacy) and one behaviour each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "core/weapon_state.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "field_stage.h"
#include "missions/level.h"
#include "missions/soldiers/legacy_riflemen.h"
#include "missions/soldiers/patrol_walker.h"
#include "missions/soldiers/running_shooters.h"

namespace talvorek {
namespace {

// Stages one soldier per test. The constructor resets the static state, places the player, then
// the body. A test attaches a single behaviour with As, fills in its public fields before the
// first Run, so that the first frame already finds them, and moves time on with field.Run. Results
// are read from the behaviour, from the body's transforms and components, or from the static Level
// tables, which the soldiers write to. Hit fires a real shot through the field, so a death in
// these tests comes by way of the bullet and not by a direct call.
struct Legacy {
  testing::FieldStage field;
  ostov::Object* body = nullptr;

  // The player `range` metres ahead of a soldier at the origin, on ground `height` metres higher.
  explicit Legacy(float range = 100, float height = 0) {
    // Level and WeaponState are static and outlive a test, so both are reset before the soldier
    // exists. A test that needs another stance must set it after this constructor, which puts it
    // back to Walk.
    Level::Clear();
    WeaponState::WalkMode = SniperState::Walk;
    field.Player({0, height, range});
    body = &field.Figure("Prefabs/Soldiers/Legacy", {0, 0, 0});
  }
  template <typename T>
  T& As() {
    return body->AddComponent<T>();
  }
  ostov::Vec3 TracerForward() { return body->Find("Hips/Spine/Rifle/Muzzle/bullet_trace")->Forward(); }
  ostov::Vec3 Tracer() { return body->Find("Hips/Spine/Rifle/Muzzle/bullet_trace")->Position(); }
  // The chest is read at the moment of the call, so the shot also finds a soldier who has moved.
  // It flies along world z from 20 m away. The ASSERT needs a void function and leaves only Hit on
  // failure: the calling test goes on.
  void Hit() {
    const ostov::Vec3 chest = body->Find("Hips/Spine")->Position() + ostov::Vec3(0, 0.2F, 0);
    ASSERT_TRUE(field.Shoot(chest + ostov::Vec3(0, 0, 20), chest));
  }
};

TEST(LegacyRifleman, EngagedHeFillsHisMagazineAndAimsALittleBelowTheCamera) {
  Legacy l;
  auto& soldier = l.As<SoldierShotAnimation>();
  l.field.Run(0.1);
  soldier.SetFire(true);
  // The first round leaves between 0.05 s and 0.15 s after SetFire: the count is still 30 at the
  // first mark and 29 at the second. That leaves exactly one tracer in the air to measure.
  EXPECT_EQ(soldier.CurrentRounds(), 30);
  l.field.Run(0.05);
  EXPECT_EQ(soldier.CurrentRounds(), 30);
  l.field.Run(0.1);
  EXPECT_EQ(soldier.CurrentRounds(), 29);
  // The tracer that left: its flight, not the emitter, which the rifle's kick has turned since.
  const auto* emitter = l.body->Find("Hips/Spine/Rifle/Muzzle/bullet_trace")->GetComponent<ostov::ParticleSystem>();
  ASSERT_EQ(emitter->ParticleCount(), 1);
  const ostov::Vec3 flight = glm::normalize(emitter->WorldVelocity(emitter->Particles().front()));
  const ostov::Vec3 want = glm::normalize(l.field.Camera()->Position() - ostov::Vec3(0, 0.3F, 0) - l.Tracer());
  // The direction wanted runs from the emitter to a point 0.3 m below the camera. A dot product
  // above 0.9999 allows an error of about 0.8 degrees.
  EXPECT_GT(glm::dot(flight, want), 0.9999F);
}

TEST(LegacyRifleman, AimingHeBendsToPointHisRifleAtAPlayerAboveOrBelowAndStraightensAfter) {
  // The muzzle's elevation, degrees, against that of the line from his chest to the camera.
  const auto elevation = [](const ostov::Vec3& v) {
    // Dividing by the horizontal length makes the angle independent of his heading and keeps its
    // sign: (0, 1, 1) gives 45 and (0, -1, 1) gives -45.
    return glm::degrees(std::atan2(v.y, glm::length(ostov::Vec2(v.x, v.z))));
  };
  // At 60 m these heights are slopes of roughly -11, 0 and 27 degrees, so he has to bend both
  // ways. A new Legacy for each height keeps one bend from leaking into the next.
  for (const float height : {-12.0F, 0.0F, 30.0F}) {
    Legacy l(60, height);
    auto& soldier = l.As<SoldierShotAnimation>();
    l.field.Run(0.1);
    ostov::Object* spine = l.body->Find("Hips/Spine");
    // His idle pose may have a bend of its own, so it is measured before he aims and the later
    // check compares against it instead of against zero.
    const float idleBend = spine->LocalEulerAngles().x;
    soldier.SetFire(true);
    l.field.Run(0.6);
    // Measured from the body's root, 1.3 m up, and not from the spine, so that his bending does
    // not shift the reference it is judged by.
    const ostov::Vec3 chest = l.body->Position() + ostov::Vec3(0, 1.3F, 0);
    const float wanted = elevation(l.field.Camera()->Position() - ostov::Vec3(0, 0.3F, 0) - chest);
    const ostov::Vec3 barrel =
        l.body->Find("Hips/Spine/Rifle/Muzzle")->Position() - l.body->Find("Hips/Spine/Rifle")->Position();
    EXPECT_NEAR(elevation(barrel), wanted, 7) << "the player " << height << " m up";

    soldier.SetFire(false);
    l.field.Run(0.6);
    // The remainder wraps the difference into -180 to 180 degrees. Without it, an angle of 359.8
    // against an idle 0.1 would read as 359.7 instead of -0.3.
    EXPECT_NEAR(std::remainder(spine->LocalEulerAngles().x - idleBend, 360.0F), 0, 0.5F)
        << "back in his idle pose he stands straight again";
  }
}

TEST(LegacyRifleman, HisLayerWeightsFadeByTheFrameAndStayWithinNoneAndFull) {
  Legacy l;
  auto& soldier = l.As<SoldierShotAnimation>();
  l.field.Run(0.1);
  // Fades are measured in frames of this length. A fade over four frames moves the weight by a
  // quarter at each call: 0.25 goes up to 0.5, or down to 0.
  const float dt = l.field.World().Clock().DeltaTime;
  EXPECT_NEAR(soldier.CrossFadeUp(0.25F, 4 * dt), 0.5F, 1e-5);
  EXPECT_NEAR(soldier.CrossFadeDown(0.25F, 4 * dt), 0, 1e-5);
  // A fade one frame long is a step of 1, so 0.9 would reach 1.9 and 0.1 would reach -0.9. The
  // weight must stop at 1 and at 0.
  EXPECT_EQ(soldier.CrossFadeUp(0.9F, dt), 1);
  EXPECT_EQ(soldier.CrossFadeDown(0.1F, dt), 0);
  // A fade of no length must finish at once, whatever the starting weight, and not yield the
  // infinity or NaN of a division by zero.
  EXPECT_EQ(soldier.CrossFadeUp(0, 0), 1);
  EXPECT_EQ(soldier.CrossFadeDown(1, 0), 0);

  soldier.SetupAdditiveAiming("AimPitch");
  const ostov::ClipState* pitch = l.body->GetComponent<ostov::ClipPlayer>()->State("AimPitch");
  ASSERT_NE(pitch, nullptr);
  // The aiming clip is laid over the others at full weight with its speed at 0, so it does not
  // play by itself: the pose stays at the time it was given.
  EXPECT_TRUE(pitch->Additive);
  EXPECT_TRUE(pitch->Enabled);
  EXPECT_EQ(pitch->Layer, 4);
  EXPECT_EQ(pitch->Weight, 1);
  EXPECT_EQ(pitch->Time, 0);
  EXPECT_EQ(pitch->Speed, 0);
}

TEST(LegacyRifleman, ThePlayersStanceSetsHowNearHeMayComeUnseen) {
  struct Case {
    SniperState stance;
    float range;
    bool engaged;
  };
  // Ranges of 550 m and 450 m stand on either side of the crouching limit, while 550 m is still
  // near enough for a walking player. Lying, he is not engaged even at 10 m.
  for (const Case& c : {Case{SniperState::Walk, 550, true}, Case{SniperState::Crouch, 550, false},
                        Case{SniperState::Crouch, 450, true}, Case{SniperState::Lay, 10, false}}) {
    Legacy l(c.range);
    WeaponState::WalkMode = c.stance;
    auto& soldier = l.As<SoldierShotAnimation>();
    // The flag is set in all four cases, so detection alone does not open fire: stance and range
    // still decide.
    soldier.SetIsPlayerDetected(true);
    l.field.Run(0.2);
    EXPECT_EQ(soldier.Fire(), c.engaged) << "stance " << int(c.stance) << " at " << c.range << " m";
  }
  WeaponState::WalkMode = SniperState::Walk;
}

TEST(LegacyRifleman, FallsOnceAndPausesWithTheBattle) {
  Legacy l;
  auto& soldier = l.As<SoldierShotAnimation>();
  l.field.Run(0.1);
  soldier.SetFire(true);
  // No frame runs between SetFire and Pause, so no round can slip out before the hold. The full
  // second that follows is far longer than a first shot takes.
  soldier.Pause(true);
  l.field.Run(1);
  EXPECT_EQ(soldier.CurrentRounds(), 30);
  soldier.Pause(false);
  l.field.Run(0.3);
  EXPECT_LT(soldier.CurrentRounds(), 30);
  l.Hit();
  EXPECT_TRUE(soldier.StopAnimation());
  // Once he is hit, physics moves his hips and no longer the animation.
  EXPECT_FALSE(l.body->Find("Hips")->GetComponent<ostov::Rigidbody>()->IsKinematic());
  EXPECT_EQ(Level::TargetsInfo.size(), 1U);
  // Emptied so that a second report would show. The next Hit must still strike the body, yet add
  // no entry.
  Level::TargetsInfo.clear();
  l.field.Run(1);
  l.Hit();
  EXPECT_TRUE(Level::TargetsInfo.empty());
}

TEST(LegacyRifleman, InAFirefightHeShootsAtHisPointUntilHeHearsThePlayer) {
  Legacy l;
  auto& soldier = l.As<ShotingStandingScript>();
  soldier.CurrentShotTarget = {40, 1.5F, 0};
  // The 8 s set here are how long he keeps the player as his target after hearing a shot. The run
  // of 8.2 s below goes just past them, and he must be back on his own point.
  soldier.ReturnFireToBeginTargetDelay = 8;
  l.field.Run(0.5);
  ASSERT_TRUE(soldier.Fire());
  EXPECT_GT(l.TracerForward().x, 0.9F);  // toward his point, not the player ahead
  soldier.IsReturnFireToBeginTarget = true;
  soldier.UpdateShotTargetAfterSniperBoom();
  EXPECT_EQ(soldier.CurrentShotTarget, l.field.Camera()->Position());
  l.field.Run(8.2);
  EXPECT_EQ(soldier.CurrentShotTarget, ostov::Vec3(40, 1.5F, 0));
}

TEST(LegacyRifleman, AWaitingSoldierOpensFireOnlyWhenThePlayerNearsAWatchedSpot) {
  Legacy l(30);
  // Lying keeps the ranges for a walking or crouching player out of the result, so the watched
  // spot alone decides.
  WeaponState::WalkMode = SniperState::Lay;
  auto& soldier = l.As<WaitingCroachSoldier>();
  soldier.DetectPositions = {{0, 0, 60}};
  l.field.Run(0.5);
  EXPECT_FALSE(soldier.Fire());  // his own start asks to fire and is refused
  // The player is at z 30. The first spot, at 60, was 30 m from him; this one is 4 m away.
  soldier.DetectPositions = {{0, 0, 34}};
  l.field.Run(0.1);
  EXPECT_TRUE(soldier.Fire());
  WeaponState::WalkMode = SniperState::Walk;
}

TEST(LegacyRifleman, WhichDeadAreTakenAwayAndWhichStay) {
  {
    Legacy l;
    auto& soldier = l.As<ShotingStandingScript>();
    soldier.SetIsAutoDestroyAfterKill(true);
    l.field.Run(0.1);
    l.Hit();
    // The removal falls between 9.5 s and 10.5 s after the hit, and the two checks stand on either
    // side of it.
    l.field.Run(9.5);
    EXPECT_NE(l.field.World().Find("Soldier"), nullptr);
    l.field.Run(1);
    EXPECT_EQ(l.field.World().Find("Soldier"), nullptr);
  }
  {
    Legacy l;
    auto& soldier = l.As<WaitingCroachSoldier>();
    soldier.SetIsAutoDestroyAfterKill(true);
    l.field.Run(0.1);
    l.Hit();
    l.field.Run(11);
    // The flag is set here too, but this kind of soldier is still there after 11 s, past the time
    // at which the one above was gone.
    EXPECT_NE(l.field.World().Find("Soldier"), nullptr);
  }
  {
    // One brought back is not taken away by the removal his death started.
    Legacy l;
    auto& soldier = l.As<ShotingStandingScript>();
    soldier.SetIsAutoDestroyAfterKill(true);
    l.field.Run(0.1);
    l.Hit();
    soldier.Resurrection();
    l.field.Run(11);
    EXPECT_NE(l.field.World().Find("Soldier"), nullptr);
    EXPECT_FALSE(soldier.StopAnimation());
  }
}

// The sizes of the bursts a soldier fires in `seconds`: rounds that leave within 0.15 s of each
// other belong to one burst.
std::vector<int> Bursts(Legacy& l, const SoldierShotAnimation& soldier, double seconds) {
  std::vector<int> bursts;
  int last = soldier.CurrentRounds();
  // Starting above the limit lets the first round open a burst by itself.
  double quiet = 1;
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    l.field.Run(1.0 / 60);
    const int now = soldier.CurrentRounds();
    // A reload raises the count and so lands in the quiet branch. Example: 30, 29, twelve still
    // frames (0.2 s), then 28 gives two bursts of one; with three still frames it would be one
    // burst of two.
    if (now < last) {
      if (quiet > 0.15 || bursts.empty()) bursts.push_back(0);
      bursts.back() += last - now;
      quiet = 0;
    } else {
      quiet += 1.0 / 60;
    }
    last = now;
  }
  return bursts;
}

TEST(LegacyRifleman, KneelingInAFirefightHeFiresShortBurstsAtHisPoint) {
  Legacy l;
  auto& soldier = l.As<ShotingCroachSoldier>();
  soldier.CurrentShotTarget = {40, 1.5F, 0};
  l.field.Run(0.1);
  ASSERT_TRUE(soldier.Fire()) << "engaged from the start";
  EXPECT_GT(l.TracerForward().x, 0.9F);
  const std::vector<int> bursts = Bursts(l, soldier, 12);
  // With three bursts at least two are complete, so the loop below has something to check.
  ASSERT_GE(bursts.size(), 3U);
  // The last may still be under way.
  for (size_t i = 0; i + 1 < bursts.size(); ++i) {
    EXPECT_GE(bursts[i], 3) << i;
    EXPECT_LE(bursts[i], 5) << i;
  }
}

TEST(LegacyRifleman, ASniperAtARandomPostWaitsForHisSpotAndFiresSeriesOfTen) {
  const std::vector<ostov::Vec3> posts = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
  // The posts differ in x, so x alone tells which one was drawn.
  std::set<float> taken;
  for (int i = 0; i < 8; ++i) {
    Legacy l(100);
    // Seeded before the behaviour is added, so the post he draws follows from i and the test gives
    // the same result on every run.
    ostov::Random::SeedSession(static_cast<std::uint64_t>(i));
    WeaponState::WalkMode = SniperState::Lay;
    auto& sniper = l.As<SniperRandomPosition>();
    sniper.RandomEnemyPositions = posts;
    sniper.DetectPositions = {{0, 0, 60}};
    l.field.Run(0.1);
    const ostov::Vec3 at = l.body->LocalPosition;
    ASSERT_TRUE(std::find(posts.begin(), posts.end(), at) != posts.end()) << at.x;
    taken.insert(at.x);
    const ostov::Vec3 facing = glm::normalize(ostov::Vec3(0, 0, 60) - at);
    EXPECT_GT(glm::dot(l.body->Forward(), facing), 0.999F) << "he watches his spot";
    l.field.Run(1);
    EXPECT_FALSE(sniper.Fire()) << "40 m from the spot, lying: unseen";
    // The player lies at z 100: the first spot was 40 m from him, this one is 4 m.
    sniper.DetectPositions = {{0, 0, 96}};
    l.field.Run(0.05);
    ASSERT_TRUE(sniper.Fire());
    EXPECT_EQ(sniper.CurrentRounds(), 30);
    l.field.Run(2);
    EXPECT_EQ(sniper.CurrentRounds(), 20) << "a series of ten, then a hold";
    WeaponState::WalkMode = SniperState::Walk;
  }
  EXPECT_GT(taken.size(), 1U) << "the post is drawn";
}

TEST(LegacyRifleman, TheSnipersRangesGrowWithEveryShotHeHears) {
  Legacy l;
  auto& sniper = l.As<SniperAnimation>();
  // Called twice with no frame between, so the 900 and 600 expected below are the ranges after the
  // second shot.
  sniper.UpdateShotTargetAfterSniperBoom();
  sniper.UpdateShotTargetAfterSniperBoom();
  EXPECT_EQ(sniper.WalkDetectFire(), 900);
  EXPECT_EQ(sniper.CroachDetectFire(), 600);
}

TEST(PatrolWalker, WalksHisChainBackAndForthAtHisSpeed) {
  Legacy l(500);
  l.As<WalkSoldierAnimation>();
  // The points hang on the body he moves, so the chain means their places at the start: 0, 8 and
  // 16 m along world z.
  for (float z : {0.0F, 8.0F, 16.0F}) l.field.World().CreateObject("WalkPoint", l.body).LocalPosition = {0, 0, z};
  std::vector<int> visits;
  float speed = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    l.field.Run(1.0 / 60);
    const float z = l.body->Position().z;
    // Positions between the zones give -1 and are skipped: 2.5 counts as the first point, 8 as the
    // second, 14 as the third, 5 as none.
    const int at = z < 3 ? 0 : z > 7 && z < 9 ? 1 : z > 13 ? 2 : -1;  // each turned 2 m short
    if (at >= 0 && (visits.empty() || visits.back() != at)) visits.push_back(at);
    speed = std::max(speed, Level::TargetsOtherInfo[l.body->InstanceId()].Speed);
  }
  ASSERT_GE(visits.size(), 5U);
  EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 5), (std::vector<int>{0, 1, 2, 1, 0}));
  // The table holds km/h: 3.6 is a walk of 1 m/s.
  EXPECT_NEAR(speed, 3.6F, 0.05F);
}

TEST(LegacyRifleman, TheWalkerAndTheRunnerShotOnTheMoveReadAsStandingInTheBinoculars) {
  for (const bool walker : {true, false}) {
    Legacy l(500);
    if (walker) {
      l.As<WalkSoldierAnimation>();
      // The path runs along x while Hit shoots along z, so the bullet crosses his way instead of
      // following it.
      for (float x : {0.0F, 30.0F}) l.field.World().CreateObject("WalkPoint", l.body).LocalPosition = {x, 0, 0};
    } else {
      auto& runner = l.As<RunAnimationScript>();
      runner.RunPoints = {{0, 0, 0}, {30, 0, 0}};
      runner.meshMoveSpeed = 2.8F;
    }
    l.field.Run(2);
    auto speed = [&] { return Level::TargetsOtherInfo[l.body->InstanceId()].Speed; };
    // Proves he was moving before the shot; otherwise the zero afterwards would show nothing.
    ASSERT_GT(speed(), 3) << "walker " << walker;
    l.Hit();
    l.field.Run(1);
    EXPECT_EQ(speed(), 0) << "walker " << walker;
  }
}

TEST(PatrolWalker, PanickedHeRunsOffAndIsGone) {
  Legacy l(100);
  auto& walker = l.As<WalkSoldierAnimation>();
  walker.IsAllowPanic = true;
  walker.PanicPoint = {-20, 0, 0};
  l.field.Run(0.1);
  walker.SetFire(true);
  l.field.Run(5);
  // He is switched off and not destroyed, so the body can still be read here.
  EXPECT_FALSE(l.body->ActiveSelf());
  EXPECT_TRUE(walker.StopAnimation());
}

TEST(RunningShooter, ARoadPutsHimAnywhereButItsEndAndHeRunsItBackAndForth) {
  for (int seed = 0; seed < 6; ++seed) {
    Legacy l(500);
    auto& runner = l.As<RunAnimationScript>();
    runner.meshMoveSpeed = 2.8F;
    runner.Road = &l.field.Route("Road", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    l.field.Run(0.05);
    EXPECT_LT(l.body->Position().z, 25.0F) << "never above the last point";
    EXPECT_NEAR(l.body->Position().y, 0, 0.05F) << "he runs on the ground, not a metre above it";
    float farthest = 0;
    float nearest = 100;
    // At 2.8 m/s, 30 s make about 84 m, enough to reach both ends of the 30 m road from wherever
    // he was put.
    for (int i = 0; i < 60 * 30; ++i) {
      l.field.Run(1.0 / 60);
      farthest = std::max(farthest, l.body->Position().z);
      nearest = std::min(nearest, l.body->Position().z);
    }
    EXPECT_GT(farthest, 28.0F);
    EXPECT_LT(nearest, 2.0F);
  }
}

TEST(RunningShooter, RunningToFireHeFiresOnTheMoveAndStopsAtHisPlace) {
  Legacy l(60);
  auto& runner = l.As<RunAnimationScript>();
  runner.RunMode = RunningShooter::RunType::RunAndFireToTarget;
  runner.FinalRunPosition = {0, 0, 15};
  runner.meshMoveSpeed = 2.8F;
  l.field.Run(0.1);
  EXPECT_TRUE(runner.Fire());
  l.field.Run(10);
  EXPECT_TRUE(runner.StopRun);
  // He counts as arrived some 2.5 m short of the 15 m he was sent to.
  EXPECT_NEAR(l.body->Position().z, 12.5F, 1.0F);
}

TEST(RunningShooter, TheRunningSniperLiesDownStillEveryTenToFourteenSeconds) {
  Legacy l(1000);
  auto& sniper = l.As<SniperRunScript>();
  // In 60 s at 2 m/s he covers at most 120 m of these 200, so he never reaches the far end and a
  // stop can only be his lying down.
  sniper.RunPoints = {{0, 0, 0}, {0, 0, 200}};
  sniper.meshMoveSpeed = 2;
  l.field.Run(0.5);                              // his first heading comes 0.4 s in
  std::vector<std::pair<double, bool>> changes;  // when he stopped or set off again
  bool moving = true;
  for (double t = 0.5; t < 60; t += 1.0 / 60) {
    const float before = l.body->Position().z;
    l.field.Run(1.0 / 60);
    // Compared exactly on purpose: a still soldier may not drift at all.
    const bool now = l.body->Position().z != before;
    const float reported = Level::TargetsOtherInfo[l.body->InstanceId()].Speed;
    if (now) {
      // 2 m/s is 7.2 km/h, and the table must fall to zero in the same frame in which he stops.
      ASSERT_NEAR(reported, 7.2F, 0.1F) << t;
    } else {
      ASSERT_EQ(reported, 0) << t;
    }
    if (now != moving) changes.push_back({t, now});
    moving = now;
  }
  ASSERT_GE(changes.size(), 4U);
  EXPECT_FALSE(changes[0].second);
  for (size_t i = 0; i < changes.size(); ++i) {
    // The first stretch is counted from the start of the scene and not from the 0.5 s at which the
    // loop begins. The bounds leave 0.1 s on either side for whole frames.
    const double since = changes[i].first - (i == 0 ? 0 : changes[i - 1].first);
    EXPECT_GE(since, 9.9) << i;
    EXPECT_LE(since, 14.1) << i;
  }
}

TEST(RunningShooter, WithNoPauseAtTheEndHeStaysThereKneeling) {
  Legacy l(500);
  auto& runner = l.As<RunAnimationScript>();
  runner.RunMode = RunningShooter::RunType::StopAndRerunAfterPause;
  runner.RunPoints = {{0, 0, 0}, {0, 0, 10}};
  runner.meshMoveSpeed = 2.8F;
  l.field.Run(15);
  // He halts about 2 m before the last point. He gets there in roughly 4 s, so the rest of the 15
  // s would show him running back if he did.
  EXPECT_NEAR(l.body->Position().z, 8, 1.5F);
  EXPECT_EQ(Level::TargetsOtherInfo[l.body->InstanceId()].Speed, 0);
}

}  // namespace
}  // namespace talvorek

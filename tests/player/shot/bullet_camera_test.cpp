// The bullet camera on its own: how long a run may last, and the way back to normal time.
#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/world.h"
#include "player/shot/bullet_camera.h"
#include "shot_stage.h"

namespace talvorek::testing {
namespace {

// Runs the bullet camera by itself, with points and impacts handed to it directly in place of a
// flying bullet, and checks the clock, the main camera and the HUD around a run. The rig wires up
// a main camera, a HUD object, a bullet and the camera that follows it, then takes a step so that
// they start. A run begins with a forced Change followed by SetActive(true), and later points come
// without force. At its end the time scale and whatever the run switched off must be back as
// before.
struct CameraRig {
  explicit CameraRig(ShotStage& stage) {
    ostov::Object& eye = stage.World().CreateObject("Eye");
    eye.Tags.push_back("MainCamera");
    main = &eye.AddComponent<ostov::Camera>();
    ostov::Object& hud = stage.World().CreateObject("Hud");
    ostov::Object& cameraObject = stage.World().CreateObject("BulletCamera");
    cameraObject.AddComponent<ostov::Camera>();
    camera = &cameraObject.AddComponent<BulletCamera>();
    camera->_forDisabled.emplace_back(hud);
    bullet = &stage.World().CreateObject("Bullet");
    stage.World().CreateObject("Visible", bullet);
    camera->TargetLookAt = bullet;
    // The camera object is created active and switches itself off as it starts, so its target and
    // its list are set before this step.
    stage.Step();
    hudObject = &hud;
  }
  BulletSegementPath Point(float z) const {
    BulletSegementPath point;
    point.Point = {0, 0, z};
    // Speed and energy are the same at every point, so only the position changes from stretch to
    // stretch and the energy can be compared exactly at the impact.
    point.Speed = 800;
    point.Energy = 3000;
    return point;
  }
  ostov::Camera* main = nullptr;
  BulletCamera* camera = nullptr;
  ostov::Object* bullet = nullptr;
  ostov::Object* hudObject = nullptr;
};

TEST(BulletCamera, ARunEndsAtOnceAfterTwentyFourStretches) {
  ShotStage stage;
  CameraRig rig(stage);
  ostov::World& world = stage.World();
  ASSERT_FALSE(rig.camera->GetObject().ActiveSelf()) << "it waits switched off";
  rig.camera->Change(rig.Point(0), {0, 0, 1}, false);
  EXPECT_FLOAT_EQ(world.Clock().TimeScale, 1) << "without force nothing starts while it is off";
  // Force lets the first point in while the camera is still off; waking it then begins the run.
  // The order matters, as an unforced point has just been shown to start nothing.
  rig.camera->Change(rig.Point(1), {0, 0, 1}, true);
  rig.camera->GetObject().SetActive(true);
  EXPECT_FLOAT_EQ(world.Clock().TimeScale, BulletCamera::kFollowTimeScale);
  // The fixed step shrinks with the time scale, which keeps the number of physics steps per second
  // of real time unchanged.
  EXPECT_FLOAT_EQ(world.Clock().FixedDeltaTime, 0.02F * BulletCamera::kFollowTimeScale);
  EXPECT_FALSE(rig.main->Enabled());
  EXPECT_FALSE(rig.hudObject->ActiveSelf());
  // The forced point was the first stretch and these are numbers 2 to 24. The earlier Point(0) was
  // ignored and does not count, so Point(25) below is the one too many.
  for (int i = 2; i <= 24; ++i) rig.camera->Change(rig.Point(static_cast<float>(i)), {0, 0, 1}, false);
  EXPECT_TRUE(rig.camera->GetObject().ActiveSelf()) << "twenty-four stretches are allowed";
  stage.Step();
  EXPECT_GT(rig.bullet->Position().z, 0) << "the camera flies the bullet on";
  // The run has to end inside this call: no step is taken before the checks.
  rig.camera->Change(rig.Point(25), {0, 0, 1}, false);
  EXPECT_FALSE(rig.camera->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(world.Clock().TimeScale, 1);
  EXPECT_FLOAT_EQ(world.Clock().FixedDeltaTime, 0.02F);
  EXPECT_TRUE(rig.main->Enabled());
  EXPECT_TRUE(rig.hudObject->ActiveSelf());
}

TEST(BulletCamera, TheImpactIsCircledForThreeSecondsOfRealTime) {
  ShotStage stage;
  CameraRig rig(stage);
  ostov::World& world = stage.World();
  // The wall is 0.4 m thick and centred at 30.2, so its near face is at 30, the same place as the
  // hit point below.
  HitRecorder& target = stage.Wall("Spine", {0, 0, 30.2F}, {1, 1, 0.4F}, true);
  ostov::PhysicsHit hit;
  hit.Rigidbody = target.GetObject().GetComponent<ostov::Rigidbody>();
  hit.Ray.Point = {0, 0, 30};
  rig.camera->Change(rig.Point(29), {0, 0, 1}, true);
  rig.camera->GetObject().SetActive(true);
  rig.camera->ChangeToTarget(hit, rig.Point(30), {0, 0, 1});
  // An ordinary Deactive straight after the impact must not cut the view short; the camera keeps
  // the target's time scale and stays on.
  rig.camera->Deactive();
  EXPECT_FLOAT_EQ(world.Clock().TimeScale, BulletCamera::kTargetTimeScale);
  ASSERT_EQ(target.Blood.size(), 1U);
  EXPECT_FALSE(target.Blood.front().IsHideBlood);
  EXPECT_FLOAT_EQ(target.Blood.front().Eneregy, 3000);
  EXPECT_NEAR(glm::length(rig.camera->GetObject().Position() - ostov::Vec3(0, 0, 28)), 0, 1e-4)
      << "two metres back along the flight";
  stage.Step(174);  // 2.9 s
  EXPECT_TRUE(rig.camera->GetObject().ActiveSelf());
  EXPECT_TRUE(rig.camera->IsTarget());
  // That makes 186 steps, or 3.1 s, just past the limit. The steps count real time; in slowed game
  // time three seconds would take far longer.
  stage.Step(12);
  EXPECT_FALSE(rig.camera->GetObject().ActiveSelf());
  EXPECT_FALSE(rig.bullet->ActiveSelf()) << "the followed bullet goes with the camera";
  EXPECT_FLOAT_EQ(world.Clock().TimeScale, 1);
  EXPECT_TRUE(rig.main->Enabled());
}

TEST(BulletCamera, ACameraFirstWokenByARunFollowsAndGivesBackOnlyWhatItHid) {
  ShotStage stage;
  ostov::World& world = stage.World();
  ostov::Object& shown = world.CreateObject("LongPanel");
  ostov::Object& unused = world.CreateObject("ShortPanel");
  unused.SetActive(false);
  ostov::Object& task = world.CreateObject("Task");
  // Not in the camera's own list, so it can be hidden and given back only through its tag.
  task.Tags.push_back("HudOverlay");
  ostov::Object& cameraObject = world.CreateObject("BulletCamera");
  cameraObject.SetActive(false);  // never started before its first run
  cameraObject.AddComponent<ostov::Camera>();
  auto& camera = cameraObject.AddComponent<BulletCamera>();
  // One shown and one already hidden. The camera has to remember which was which, or the end of
  // the run would open a panel nobody had opened.
  camera._forDisabled = {&shown, &unused};
  ostov::Object& bullet = world.CreateObject("Bullet");
  camera.TargetLookAt = &bullet;
  stage.Step();
  BulletSegementPath point;
  point.Speed = 800;
  camera.Change(point, {0, 0, 1}, true);
  cameraObject.SetActive(true);
  // The camera starts in this step, with its run already under way. An idle camera switches itself
  // off at this moment, so it has to tell the two situations apart.
  stage.Step();
  EXPECT_TRUE(cameraObject.ActiveSelf()) << "it does not switch itself off in the middle of its run";
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_FALSE(task.ActiveSelf()) << "a mission's task line goes with the HUD";
  // Ends the run within the call, with no step in between.
  camera.DeactiveForce();
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_TRUE(task.ActiveSelf());
  EXPECT_FALSE(unused.ActiveSelf()) << "a panel that was not shown stays hidden";
}

// The plain sky and nature: the ride's own effects stay off, and it still clears to the sky.
TEST(BulletCamera, WithoutTheRichNatureItsEffectsStayOff) {
  for (const bool rich : {true, false}) {
    GameSettings::IsRealNature = rich;
    ShotStage stage;
    ostov::Object& cameraObject = stage.World().CreateObject("BulletCamera");
    auto& lens = cameraObject.AddComponent<ostov::Camera>();
    struct Shafts : public ostov::ImageEffectComponent {
      void Render(ostov::EffectContext&, const ostov::Texture&) override {}
    };
    // Added before the bullet camera, so the effect is already on the object when that camera
    // starts. It draws nothing; only its enabled flag matters.
    auto& effect = cameraObject.AddComponent<Shafts>();
    cameraObject.AddComponent<BulletCamera>();
    stage.Step();
    EXPECT_EQ(effect.Enabled(), rich) << rich;
    EXPECT_EQ(lens.Clear, ostov::ClearMode::Sky) << "nothing else draws while it flies";
  }
  // The setting is static and outlives the stage, so it is put back for the tests that run later.
  GameSettings::IsRealNature = true;
}

}  // namespace
}  // namespace talvorek::testing

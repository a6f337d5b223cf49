// The fire button: cooldown, single and automatic fire, reloads and the binoculars' readouts.
#include <gtest/gtest.h>

#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/render/components.h"
#include "engine/ui/selectable.h"
#include "missions/level.h"
#include "player/shot/arms_contract.h"
#include "player/shot/shot_init.h"
#include "shot_stage.h"

namespace talvorek::testing {
namespace {

// Presses and releases the fire button by hand and watches the arms' shot flag, the rifle's state
// and the text sent to the binoculars' handler. A raised flag is the sign that a shot was
// accepted. The tests end the shot clip themselves through FinishShot, which makes room for the
// next shot. Time moves through stage.Step, in steps short enough to count the fire rates of 1.5 s
// and 100 ms in frames.
bool Shooting(ShotStage& stage) { return stage.ArmsAnimator().GetBool(std::string(arms::kIsShot)); }

// The end of a shot clip: the action is ready again.
void FinishShot(ShotStage& stage) {
  // Lowered so that a later true can only come from a new shot; left up, it would make every
  // second press look as if it had fired.
  stage.ArmsAnimator().SetBool(std::string(arms::kIsShot), false);
  WeaponState::RifleState = RifleState::Ready;
}

TEST(FireCycle, ASingleShotRifleWaitsOutItsFireRateAndFiresOnRelease) {
  struct Case {
    int Frames;  // quarter seconds after the shot before the next press
    bool Fires;
  };
  // A 1.5 s fire rate: a press strictly after it fires; one at exactly 1.5 s does not.
  for (const Case c : {Case{4, false}, Case{6, false}, Case{7, true}}) {
    ShotStage stage;
    stage.Rifle(RiflesEnum::SV98, {5}).FireRate = 1500;
    stage.Arms();
    ShotInit& button = stage.FireButton();
    button.ClickDown();
    EXPECT_FALSE(Shooting(stage)) << "a single-shot rifle waits for the release";
    button.ClickUp();
    ASSERT_TRUE(Shooting(stage));
    FinishShot(stage);
    // The rows wait 1.0, 1.5 and 1.75 s. A quarter is exact in binary, so six steps add up to
    // exactly 1.5 s and the limit itself can be tested.
    stage.Step(c.Frames, 0.25F);
    button.ClickDown();
    button.ClickUp();
    EXPECT_EQ(Shooting(stage), c.Fires) << c.Frames;
  }
}

TEST(FireCycle, OnePressPerTouch) {
  ShotStage stage;
  stage.Rifle(RiflesEnum::SV98, {5});
  stage.Arms();
  ShotInit& button = stage.FireButton();
  button.ClickUp();  // a release with no press is ignored
  EXPECT_FALSE(Shooting(stage));
  button.ClickDown();
  // With no release in between this is still the same touch, so one release must settle both
  // presses and leave no burst running.
  button.ClickDown();
  button.ClickUp();
  EXPECT_TRUE(Shooting(stage));
  EXPECT_FALSE(WeaponState::BeginShoting);
}

TEST(FireCycle, AnAutomaticRifleFiresWhileHeldButNeverBeforeTheLastShotEnded) {
  struct Case {
    int ClipFrames;  // hundredths of a second the shot clip lasts
    int Gap;         // hundredths of a second between rounds
  };
  // 100 ms between rounds, unless the clip is longer.
  for (const Case c : {Case{5, 10}, Case{15, 15}}) {
    ShotStage stage;
    RifleBase& rifle = stage.Rifle(RiflesEnum::VSK94, {20});
    rifle.IsEnableAutoShooting = true;
    rifle.AutoFireRate = 100;
    stage.Arms();
    ShotInit& button = stage.FireButton();
    button.ClickDown();
    EXPECT_TRUE(Shooting(stage)) << "the first round goes at once";
    std::vector<int> rounds{0};
    for (int frame = 1; frame <= 60; ++frame) {
      // The clip is ended before the step, so the button can fire again in that same frame. With a
      // clip of 15 the 100 ms are over by frame 10, but the raised flag must hold the next round
      // back.
      if (Shooting(stage) && frame - rounds.back() == c.ClipFrames) FinishShot(stage);
      stage.Step(1, 0.01F);
      // A flag still up from the last round must not count as a new one. With a clip ended at
      // frame 15, 0 < 0 is false, so the next round is noted at 16 and the gap reads 16, hence the
      // tolerance of one.
      if (Shooting(stage) && rounds.back() < frame - c.ClipFrames) rounds.push_back(frame);
    }
    // Without this a burst that stopped after its first round would pass, as the loop below would
    // have no gaps to compare.
    ASSERT_GE(rounds.size(), 4U) << c.ClipFrames;
    for (size_t i = 1; i < rounds.size(); ++i) EXPECT_NEAR(rounds[i] - rounds[i - 1], c.Gap, 1) << c.ClipFrames;
    button.ClickUp();
    // The last clip is ended as well, so nothing but the release keeps the rifle quiet for the
    // next 0.3 s, three times the interval.
    FinishShot(stage);
    stage.Step(30, 0.01F);
    EXPECT_FALSE(Shooting(stage)) << "releasing stops the burst";
  }
}

TEST(FireCycle, AnEmptyMagazineShowsTheReloadButtonOrReloadsByItself) {
  for (const bool automatic : {false, true}) {
    ShotStage stage;
    // The first pack is empty and the second loaded, so a reload is possible and the state is
    // ForReload, not OutOfAmmo.
    stage.Rifle(RiflesEnum::SV98, {0, 5}, 1);
    stage.Arms();
    ostov::Object& reloadObject = stage.World().CreateObject("Reload");
    auto& reload = reloadObject.AddComponent<ostov::Button>();
    ShotInit& button = stage.FireButton();
    button.ReloadButton = &reload;
    button.IsAutoReloadCartrideges = automatic;
    ASSERT_EQ(WeaponState::RifleState, RifleState::ForReload);
    // Hidden first, so that if it shows afterwards the press has brought it up.
    reloadObject.SetActive(false);
    button.ClickDown();
    button.ClickUp();
    EXPECT_FALSE(Shooting(stage));
    EXPECT_EQ(stage.ArmsAnimator().GetBool(std::string(arms::kIsReload)), automatic);
    EXPECT_EQ(reloadObject.ActiveSelf(), !automatic);
  }
}

TEST(FireCycle, TheBinocularsReadRangeAndTheSpeedOfARegisteredTarget) {
  struct Case {
    BinocularisEnum Kind;
    bool Target;
    bool Registered;
    std::string Range, Speed;
  };
  // The x7 leaves the speed empty even for a registered target, while the speed detector falls
  // back to "0" for one that is not in the table.
  const Case cases[] = {
      {BinocularisEnum::x7, false, false, "~", ""},
      {BinocularisEnum::x7, true, true, "1234.6", ""},
      {BinocularisEnum::x8_SpeedDetector, true, false, "1234.6", "0"},
      {BinocularisEnum::x8_SpeedDetector, true, true, "1234.6", "12.5"},
  };
  for (const Case& c : cases) {
    ShotStage stage;
    GameSettings::HandMode = HandMode::Binocularis;
    WeaponState::CurrentBinocularisType = c.Kind;
    ostov::Object& eye = stage.World().CreateObject("bCam");
    // A static pointer, set again for each row because the camera belongs to that row's stage.
    ShotInit::BinocleCamera = &eye.AddComponent<ostov::Camera>();
    if (c.Target) {
      ostov::Object& truck = stage.World().CreateObject("Truck");
      // Two metres deep and centred a metre further on, so the near face is at 1234.56 m. Rounded
      // to one decimal that reads 1234.6; cut off it would read 1234.5.
      stage.Wall("Cab", {0, 0, 1234.56F + 1}, {2, 2, 2}, false, &truck);
      // Registered under the truck's id, though the ray meets its child, so the lookup has to get
      // from the part to its parent.
      if (c.Registered) Level::TargetsOtherInfo[truck.InstanceId()].Speed = 12.5F;
    }
    ShotInit& button = stage.FireButton();
    // A handler that is never called leaves "unset", which differs even from the rows that expect
    // an empty speed.
    std::string range = "unset", speed = "unset";
    button.DetectRangeHandler = [&](const std::string& r, const std::string& s) {
      range = r;
      speed = s;
    };
    button.ClickDown();
    EXPECT_TRUE(WeaponState::BeginFindRange);
    button.ClickUp();
    EXPECT_FALSE(WeaponState::BeginFindRange);
    EXPECT_EQ(range, c.Range);
    EXPECT_EQ(speed, c.Speed);
  }
}

}  // namespace
}  // namespace talvorek::testing

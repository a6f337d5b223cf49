// Scopes, binoculars and weather stations.
#include <gtest/gtest.h>

#include "ballistics/devices/binocularis.h"
#include "ballistics/devices/meteostation.h"
#include "ballistics/fake_weapon_scene.h"
#include "ballistics/scopes/scopes.h"
#include "core/weapon_state.h"

namespace talvorek {
namespace {

TEST(Scopes, VariantsInheritWhatTheyDoNotChange) {
  // This variant has its own scope kind. The other values checked must match those of the scope it
  // varies, so a change there reaches this one too.
  const DedalDH_7_28x56_2 second;
  EXPECT_EQ(second.Name(), "Dedal DH 7_28x56");
  EXPECT_EQ(second.ZeroDistance(), 300);
  EXPECT_EQ(second.MinVerticalClick(), -240);
  EXPECT_EQ(second.MaxVerticalClick(), 240);
  EXPECT_EQ(second.ReticleName(), "MRH-L8");
  EXPECT_EQ(second.SigthReticlePosition(), 282);
  EXPECT_EQ(second.ScopeType(), ScopeEnum::DedalDH_7_28_2);

  // Without a separate sight reticle the resource tests false and the position is -1, which must
  // not be used as an index.
  const DedalDHF_3_12x56 first;
  EXPECT_FALSE(first.SigthReticleResource());
  EXPECT_EQ(first.SigthReticlePosition(), -1);
  EXPECT_EQ(first.FocalPlane(), FocalPlane::First);

  DedalDH_3_12x56 zeroed;
  EXPECT_EQ(zeroed.ZeroDistance(), 100);
  // The new zero belongs to this object: a scope made afterwards still starts at 100.
  zeroed.SetZeroDistance(400);
  EXPECT_EQ(zeroed.ZeroDistance(), 400);
  EXPECT_EQ(DedalDH_3_12x56().ZeroDistance(), 100);
  EXPECT_EQ(DedalDH_5_20x56().ZeroDistance(), 300);

  // The SV98 scope sets no kind: storing it in the kit makes the kind None.
  EXPECT_EQ(Hiperion_1П69().ScopeType(), ScopeEnum::None);
  // A scope with a kind goes in first, so that None afterwards proves the second call overwrote
  // the kind and did not merely leave the initial value.
  WeaponState::SetCurrentSkope(std::make_shared<DedalDH_5_20x56>());
  WeaponState::SetCurrentSkope(std::make_shared<Hiperion_1П69>());
  EXPECT_EQ(WeaponState::CurrentScopeType, ScopeEnum::None);
  WeaponState::SetCurrentSkope(nullptr);
}

TEST(Binoculars, StepsWrapAndTheMaximumMayLieOffTheSteps) {
  // With no steps to walk, each zoom call must leave the rate at 7 and cope with the empty list.
  x7_Binocularis fixed;
  EXPECT_TRUE(fixed.IncreaseRate().empty());
  ZoomStepUp(fixed);
  ZoomToMaximum(fixed);
  ZoomBy(fixed, 3);
  EXPECT_EQ(fixed.CurrentIncreaseRate(), 7);
  EXPECT_FALSE(fixed.IsZoomedScope());

  x8_Binoclularis ranging;
  EXPECT_EQ(ranging.IncreaseRate().size(), 9u);
  EXPECT_TRUE(ranging.IsRangeDetector());
  EXPECT_FALSE(ranging.IsSpeedDetector());
  // Stepping down from the lowest rate, 8, wraps to 12, and stepping up from there wraps back to
  // 8.
  ZoomStepDown(ranging);
  EXPECT_EQ(ranging.CurrentIncreaseRate(), 12);
  ZoomStepUp(ranging);
  EXPECT_EQ(ranging.CurrentIncreaseRate(), 8);

  x8_Binocularis_Speed speed;
  EXPECT_EQ(speed.IncreaseRate().size(), 25u);
  EXPECT_TRUE(speed.IsSpeedDetector());
  ZoomToMaximum(speed);
  EXPECT_EQ(speed.CurrentIncreaseRate(), 24);
  ZoomStepUp(speed);
  ZoomStepDown(speed);
  EXPECT_EQ(speed.CurrentIncreaseRate(), 24);
  // Relative zoom clamps where stepping wraps: 24 - 100 would be -76, and the result is 8.
  ZoomBy(speed, -100);
  EXPECT_EQ(speed.CurrentIncreaseRate(), 8);
  ZoomToMinimum(speed);
  EXPECT_EQ(speed.CurrentIncreaseRate(), 8);
}

TEST(Binoculars, NightVisionShowsOnlyWhileAimingWithItOn) {
  auto scene = std::make_shared<FakeWeaponScene>();
  WeaponScene::Current = scene;
  x8_Binoclularis binoculars;
  EXPECT_TRUE(binoculars.IsNightVisionEnable());
  binoculars.SetIsNightVisionOn(true);
  WeaponState::SetIsAiming(false);
  binoculars.NightVision();
  // at() throws if the tag was never set, so this also proves that the effect was switched off
  // explicitly and not just left alone.
  EXPECT_FALSE(scene->nightEffects.at("SkopeCameraBinocularis"));
  WeaponState::SetIsAiming(true);
  binoculars.NightVision();
  EXPECT_TRUE(scene->nightEffects.at("SkopeCameraBinocularis"));
  binoculars.SetIsNightVisionEnable(false);
  // The earlier calls were counted too, so the counter restarts here. Once night vision is
  // disabled, the scene must not be called, not even to switch the effect off.
  scene->nightCalls = 0;
  binoculars.NightVision();
  EXPECT_EQ(scene->nightCalls, 0);
  // The scene and the aiming flag are static, so both are put back for the tests that follow.
  WeaponScene::Current.reset();
  WeaponState::SetIsAiming(false);
}

TEST(Meteostation, HasNoCalculatorUntilGivenOne) { EXPECT_FALSE(Meteostation().IsEnableBallisticCalculator()); }

}  // namespace
}  // namespace talvorek

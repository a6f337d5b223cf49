// The look pad as the game ships it can turn the player round in a flick and hold the aim on a
// 10 cm ring at 1,000 m at the highest magnification of any scope. The figures are printed.

#include <gtest/gtest.h>

#include "player/body/game_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ballistics/rifles/catalogue.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/scene/registry.h"
#include "player/body/look_fixture.h"

namespace talvorek {
namespace {

constexpr float kRingRadiusMrad = 0.05F;     // a 10 cm ring at 1,000 m
constexpr float kHighestMagnification = 28;  // the strongest scope of the catalogue
constexpr float kDegToMrad = 17.453293F;

class PadTuningTest : public testing::LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    // The pad's tuning is the shipped template's.
    testing::RegisterGameTypes();
    ostov::Engine engine;
    engine.GetWorld().CreateScene("Shipped");
    ostov::Object& shipped = engine.GetContent().Instantiate("Hud/LookPad");
    const auto* pad = shipped.GetComponent<SniperTouchPad>();
    ASSERT_NE(pad, nullptr);
    look->MovementRangeX = pad->MovementRangeX;
    look->MovementRangeY = pad->MovementRangeY;
    look->SetControlType(pad->ControlType());
    ASSERT_EQ(pad->horizontalAxisName, "Mouse X");
    engine.GetWorld().Destroy(shipped);
    engine.Step(kFrame);
    look->SetEnabled(false);  // the shipped copy took the shared axes with it: register them again
    look->SetEnabled(true);
  }

  // Aiming at the highest magnification, lying, with the hardest-kicking rifle of the catalogue.
  void AimAtHighestMagnification() {
    float recoil = 0;
    for (int kind = 1; kind <= 14; ++kind) {
      auto rifle = MakeRifle(static_cast<RiflesEnum>(kind), false);
      if (rifle->Recoil > recoil) {
        recoil = rifle->Recoil;
        WeaponState::Rifle = rifle;
      }
    }
    WeaponState::Rifle->CurrentIncreaseRate = kHighestMagnification;
    WeaponState::WalkMode = SniperState::Lay;
    WeaponState::SetIsAiming(true);
    rotator->SetRotationSpeed();
    std::printf("aiming at %.0fx with a recoil figure of %.0f: %.4f degrees per unit of axis a frame\n",
                kHighestMagnification, recoil, rotator->rotationSpeedAim);
  }
  // How far the aim is from where it was, mrad.
  float Off(ostov::Vec2 from) const { return glm::length(ostov::Vec2(Pitch(), Yaw()) - from) * kDegToMrad; }
};

TEST_F(PadTuningTest, AFlickAcrossHalfTheScreenTurnsThePlayerRound) {
  // 360 px in 0.3 s: a quick swipe over half the pad.
  Swipe(*look, {700, 400}, {20, 0}, 18);
  int frames = 18;
  while (Yaw() < 165 && frames < 120) {
    Step();
    ++frames;
  }
  const float turned = std::abs(rotator->TargetAngles().y);
  std::printf("a 360 px flick in 0.3 s turns the view %.0f degrees; it faces behind after %.2f s\n", turned,
              frames * kFrame);
  EXPECT_GE(turned, 170);
  EXPECT_LE(frames * kFrame, 0.7F);
}

TEST_F(PadTuningTest, AFingerHoldsTheAimOnATenCentimetreRingAtAThousandMetres) {
  AimAtHighestMagnification();
  // A finger resting on the pad: the view settles and keeps still for ten seconds.
  look->OnPointerDown(At({900, 400}));
  for (int i = 0; i < 60; ++i) Step();
  const ostov::Vec2 start(Pitch(), Yaw());
  float worst = 0;
  for (int i = 0; i < 600; ++i) {
    Step();
    worst = std::max(worst, Off(start));
  }
  std::printf("finger resting 10 s: the aim wanders %.5f mrad\n", worst);
  EXPECT_LT(worst, kRingRadiusMrad / 10);

  // The finest correction: one pixel of travel.
  look->OnDrag(At({901, 400}));
  for (int i = 0; i < 30; ++i) Step();
  const float pixel = Off(start);
  std::printf("one pixel moves the aim %.5f mrad (the ring is %.2f mrad across)\n", pixel, 2 * kRingRadiusMrad);
  EXPECT_GT(pixel, 0);
  EXPECT_LT(pixel, kRingRadiusMrad / 10);

  // Bringing the aim across a whole ring takes a short, slow push.
  ostov::Vec2 at(901, 400);
  int pixels = 0;
  const ostov::Vec2 before(Pitch(), Yaw());
  while (Off(before) < 2 * kRingRadiusMrad && pixels < 400) {
    at.x += 2;
    pixels += 2;
    look->OnDrag(At(at));
    Step();
  }
  for (int i = 0; i < 30; ++i) Step();
  std::printf("a ring's width takes %d px of travel in %.2f s\n", pixels, pixels / 2 * kFrame);
  EXPECT_LT(pixels, 200);
  look->OnPointerUp(At(at));

  // Untouched, the lying marksman's tremble stays on the ring for a while.
  const ostov::Vec2 resting(Pitch(), Yaw());
  ostov::Random::SeedSession(5);
  int held = 0;
  while (Off(resting) < kRingRadiusMrad && held < 6000) {
    Step();
    ++held;
  }
  std::printf("untouched, lying: the tremble leaves the ring after %.2f s\n", held * kFrame);
}

}  // namespace
}  // namespace talvorek

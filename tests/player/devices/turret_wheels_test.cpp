// The turret wheels: the repeat that follows the finger, the limits, the rifles' own rules, and
// the scopes whose elevation counts the other way.

#include <gtest/gtest.h>

#include "ballistics/rifles/catalogue.h"
#include "ballistics/scopes/scopes.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "device_stage.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "player/devices/turret_wheels.h"
#include "player/views/on_aim.h"

namespace talvorek {
namespace {

using testing::DeviceStage;
using testing::LinePainter;

// A pointer event with both the finger's place and the point of the press; the wheels work from
// the distance between the two.
ostov::PointerEvent At(float x, float y, ostov::Vec2 press) {
  ostov::PointerEvent e;
  e.position = {x, y};
  e.pressPosition = press;
  return e;
}

// Both wheels on one rifle, which the test shares with WeaponState and reads directly. Each wheel
// sleeps until its fields are set. The windage wheel gets no text, so it also shows that a wheel
// works without one. The stage comes first because its constructor clears the shared rifle.
struct Wheels {
  DeviceStage stage;
  std::shared_ptr<RifleBase> rifle;
  VarticalCorrect* elevation = nullptr;
  HorizontalCorrect* windage = nullptr;
  ostov::Label* elevationText = nullptr;

  explicit Wheels(RiflesEnum kind = RiflesEnum::SV98) {
    rifle = MakeRifle(kind, true);
    WeaponState::Rifle = rifle;
    ostov::Object& left = stage.Sleeping("VerticalCorrect");
    elevation = &left.AddComponent<VarticalCorrect>();
    elevationText = &stage.World().CreateObject("Text", &left).AddComponent<ostov::Label>();
    elevation->TextField = elevationText;
    left.SetActive(true);
    ostov::Object& right = stage.Sleeping("HorizontalCorrect");
    windage = &right.AddComponent<HorizontalCorrect>();
    right.SetActive(true);
    stage.Step();
  }
  // A press at (500, 400) and a finger moved by `dx`, `dy` screen px.
  template <typename W>
  void Hold(W& wheel, float dx, float dy) {
    const ostov::Vec2 press{500, 400};
    // The finger moves once and then rests, so whatever clicks follow come from the wheel's own
    // countdown as frames pass.
    wheel.BeginDrag(At(press.x, press.y, press));
    wheel.MoveDrag(At(press.x + dx, press.y + dy, press));
  }
  // Steps of 0.01 s are finer than a screen frame, so a click due at 0.2 s can be told apart at
  // 0.18 s and 0.21 s.
  void Run(float seconds) { stage.Run(seconds, 0.01F); }
};

TEST(TurretWheels, AFingerRightOfThePressLowersTheElevationOnceEveryRepeat) {
  Wheels w;
  // 50 px falls in the middle tier with its period of 0.2 s: clicks come near 0.2, 0.4, 0.6 and
  // 0.8 s, which gives -1, -2 and -4 at the checks.
  w.Hold(*w.elevation, 50, 0);
  w.Run(0.18F);
  EXPECT_EQ(w.rifle->VerticalClickCount, 0);
  w.Run(0.03F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -1);
  EXPECT_EQ(w.elevationText->Text(), "-1");
  w.Run(0.2F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -2);
  w.Run(0.4F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -4);

  // Back at the press point: the same way, at the slowest period once the click due has come.
  w.Run(0.1F);
  const ostov::Vec2 press{500, 400};
  // About 0.1 s of the current wait is left. Changing the tier does not restart it, so the fifth
  // click still comes on time, and only the wait after it is the slow one, more than half a
  // second.
  w.elevation->MoveDrag(At(500, 400, press));
  EXPECT_EQ(w.elevation->CurrentSpeed, Speed::Speed1x);
  EXPECT_EQ(w.elevation->Direction(), 1);
  w.Run(0.15F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -5);
  w.Run(0.5F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -5);
  w.Run(0.1F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -6);

  w.elevation->EndDrag();
  w.Run(1.0F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -6);
}

TEST(TurretWheels, TheTierFollowsTheDistanceFromThePressPoint) {
  struct Case {
    float distance;
    Speed tier;
    float first;
  };
  // The distance counts without its sign, and 80 already belongs to the fastest tier while 79 does
  // not. The last number is the wait before the first click, shortest in the slowest tier. Windage
  // reads the vertical distance, elevation the horizontal.
  for (const Case c : {Case{10, Speed::Speed1x, 0.01F}, Case{41, Speed::Speed2x, 0.2F}, Case{79, Speed::Speed2x, 0.2F},
                       Case{80, Speed::Speed4x, 0.04F}, Case{-120, Speed::Speed4x, 0.04F}}) {
    Wheels w;
    w.Hold(*w.windage, 0, c.distance);
    EXPECT_EQ(w.windage->CurrentSpeed, c.tier) << c.distance;
    EXPECT_NEAR(w.windage->Timeout(), c.first, 1e-6) << c.distance;
  }
}

TEST(TurretWheels, WindageStopsAtItsLimitAndTurnsBackTheOtherWay) {
  Wheels w;
  // Goes straight to the limit through the rifle, so the hold that follows has nowhere left to go.
  w.rifle->HorizontalClick(w.rifle->MaxHorizontalClick);
  const int max = w.rifle->HorizontalClickCount;
  ASSERT_EQ(max, 100);
  w.Hold(*w.windage, 0, -100);  // finger above the press point: more windage
  w.Run(0.5F);
  EXPECT_EQ(w.rifle->HorizontalClickCount, max);
  // The second hold is a fresh press, so its direction comes from its own finger position.
  w.windage->EndDrag();
  w.Hold(*w.windage, 0, 100);  // below: less
  w.Run(0.5F);
  EXPECT_LT(w.rifle->HorizontalClickCount, max);
}

TEST(TurretWheels, ElevationStopsAtTheRiflesLowestMarkNotItsOwnRule) {
  Wheels w(RiflesEnum::M110SASS);
  // Two clicks above the lowest mark. Even at the middle tier's 0.2 s a second holds about five
  // clicks, so ending at -260 means the limit stopped the wheel.
  w.rifle->VerticalClick(-258);
  w.Hold(*w.elevation, 200, 0);
  w.Run(1.0F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -260);
}

TEST(TurretWheels, AReversedScopeAtTheTopOfItsTravelTurnsBack) {
  Wheels w(RiflesEnum::ORSIS338);
  auto scope = std::make_shared<DedalDH_5_20x56>();
  scope->SetIsVerticalClickRevers(true);
  WeaponState::SetCurrentSkope(scope);
  // Elevation counts the other way: a finger to the right raises it.
  w.Hold(*w.elevation, 200, 0);
  w.Run(0.3F);
  EXPECT_GT(w.rifle->VerticalClickCount, 0);
  w.elevation->EndDrag();
  // With the reversed scope a negative click raises the count, so minus the maximum lands on plus
  // the maximum, the top of the travel.
  w.rifle->VerticalClick(-w.rifle->MaxVerticalClick);
  ASSERT_EQ(w.rifle->VerticalClickCount, w.rifle->MaxVerticalClick);
  w.Hold(*w.elevation, 200, 0);
  w.Run(0.3F);
  EXPECT_EQ(w.rifle->VerticalClickCount, w.rifle->MaxVerticalClick);
  w.elevation->EndDrag();
  w.Hold(*w.elevation, -200, 0);
  w.Run(0.3F);
  EXPECT_LT(w.rifle->VerticalClickCount, w.rifle->MaxVerticalClick);
}

TEST(TurretWheels, StandStillWhileTheHandsHoldSomethingElse) {
  Wheels w;
  GameSettings::HandMode = HandMode::Binocularis;
  w.Hold(*w.elevation, 50, 0);
  // A press made with the binoculars in hand starts no countdown.
  EXPECT_LE(w.elevation->Timeout(), 0);
  GameSettings::HandMode = HandMode::Rifle;
  w.Hold(*w.elevation, 50, 0);
  // Here the press is made with the rifle and the hands change during the hold. The countdown
  // freezes at its full 0.2 s instead of running on, and the click comes 0.2 s after the rifle
  // returns.
  GameSettings::HandMode = HandMode::Meteo;
  w.Run(1.0F);
  EXPECT_EQ(w.rifle->VerticalClickCount, 0);
  EXPECT_NEAR(w.elevation->Timeout(), 0.2F, 1e-6);
  GameSettings::HandMode = HandMode::Rifle;
  w.Run(0.21F);
  EXPECT_EQ(w.rifle->VerticalClickCount, -1);
}

// The drum of a wheel's panel is the wheel's picture: it turns with the turret, fades away with
// the count, and goes with the optic's correction switch.
TEST(TurretWheels, ThePanelsDrumTurnsWithItsWheelAndGoesWithItsCount) {
  Wheels w;
  ostov::Object& canvas = w.stage.World().CreateObject("Hud");
  canvas.AddComponent<ostov::UiCanvas>();
  ostov::Object& wheel = w.stage.Sleeping("HorizontalCorrect", &canvas);
  wheel.AddComponent<ostov::UiRect>().Size = {84, 230};
  auto& windage = wheel.AddComponent<HorizontalCorrect>();
  windage.TextField = &w.stage.World().CreateObject("Count", &wheel).AddComponent<ostov::Label>();
  ostov::Object& panel = w.stage.World().CreateObject("Drum", &wheel);
  panel.Tags.emplace_back("WheelHorizontalPanel");
  panel.AddComponent<ostov::UiRect>().SetMargins({0, 0, 0, 0});
  auto& drum = panel.AddComponent<WheelHorizontalCamera>();
  wheel.SetActive(true);
  w.stage.Step(2);
  // There are two windage wheels in this world, the one from Wheels and this one. The drum must
  // belong to the wheel it sits in.
  EXPECT_EQ(drum.Wheel(), &windage);
  const ostov::Rect where = panel.GetComponent<ostov::UiRect>()->ScreenRect();
  const ostov::Rect wheelArea = wheel.GetComponent<ostov::UiRect>()->ScreenRect();
  EXPECT_EQ(where.Size(), wheelArea.Size()) << "the drum stands over its wheel and no further";
  EXPECT_GT(where.w, 0);
  EXPECT_EQ(drum.GetCamera(), nullptr) << "the drawn drum needs no camera";
  auto drawn = [&] {
    LinePainter painter;
    drum.OnDrawGui(painter);
    return painter.lines;
  };
  const auto still = drawn();
  ASSERT_FALSE(still.empty());

  w.rifle->HorizontalClick(3);
  // The drum's turn is given a second to catch up with the three clicks; it is measured in clicks,
  // hence 3.
  w.Run(1.0F);
  EXPECT_NEAR(windage.DrumTurn(), 3, 0.01F);
  EXPECT_NE(drawn(), still) << "the knurl and the scale turn with the turret";

  // Switching the label off stands in for the count having faded. It is switched on again so that
  // the next check starts from a visible drum.
  windage.TextField->SetEnabled(false);
  EXPECT_TRUE(drawn().empty()) << "hidden with the faded count";
  windage.TextField->SetEnabled(true);

  GameSettings::IsShowCorrect = false;
  auto& optic = w.stage.World().CreateObject("Optic").AddComponent<OnAim>();
  // The argument is the same in both calls, so the difference in the result comes from
  // IsShowCorrect alone. The setting is shared by the process and ends up true.
  optic.OnOfCorrectors(false);
  EXPECT_FALSE(drum.Enabled());
  GameSettings::IsShowCorrect = true;
  optic.OnOfCorrectors(false);
  EXPECT_TRUE(drum.Enabled());
}

}  // namespace
}  // namespace talvorek

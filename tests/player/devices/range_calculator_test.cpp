// The range calculator: typing a range, deleting, and the corrections it computes for the
// rifle in hand, with the arrows for the way to dial.

#include <gtest/gtest.h>

#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/environment.h"
#include "core/weapon_state.h"
#include "device_stage.h"
#include "engine/base/format.h"
#include "engine/physics/colliders.h"
#include "engine/ui/world_text.h"
#include "player/devices/range_calculator.h"

namespace talvorek {
namespace {

using testing::DeviceStage;
using Key = CalcButton::TypeCharacter;

// A display with its five texts, wired by hand. The stage is the first member, so its constructor
// has cleared the shared rifle and weather before the body below fills them in. A second Keypad
// therefore replaces the state of one still alive, and a test must finish with the first before
// building the next.
struct Keypad {
  DeviceStage stage;
  Textbox* box = nullptr;
  ostov::WorldText* range = nullptr;
  ostov::WorldText* vert = nullptr;
  ostov::WorldText* hor = nullptr;
  ostov::WorldText* vertArrow = nullptr;
  ostov::WorldText* horArrow = nullptr;

  explicit Keypad(RiflesEnum rifle = RiflesEnum::SV98) {
    WeaponState::CurrentRifleType = rifle;
    // For None the rifle stays empty, as the stage left it, which is the case without a weapon.
    if (rifle != RiflesEnum::None) WeaponState::Rifle = MakeRifle(rifle, false);
    WeaponState::Environment = std::make_shared<BaseEnvironment>();
    stage.Camera();
    ostov::Object& display = stage.Sleeping("Display");
    auto text = [&](const char* name) {
      return &stage.World().CreateObject(name, &display).AddComponent<ostov::WorldText>();
    };
    range = text("Range");
    vert = text("Vert");
    hor = text("Hor");
    vertArrow = text("VertArrow");
    horArrow = text("HorArrow");
    box = &display.AddComponent<Textbox>();
    box->_currentMesh = range;
    box->_vertMesh = vert;
    box->_horMesh = hor;
    box->_vert2Mesh = vertArrow;
    box->_hor2Mesh = horArrow;
    // The box wakes only now, with all five texts set, and the step lets it start before the first
    // key arrives.
    display.SetActive(true);
    stage.Step();
  }
  void Type(std::initializer_list<int> keys) {
    for (int k : keys) box->UpdateText(static_cast<Key>(k));
  }
  // Joins both corrections with their arrows. With nothing computed it reads "0 ↑↓ | 0 ←→", both
  // directions shown.
  std::string Result() const {
    return vert->Text() + " " + vertArrow->Text() + " | " + hor->Text() + " " + horArrow->Text();
  }
};

TEST(RangeCalculator, TypesUpToFourDigitsAndDeletesTheLast) {
  struct Case {
    std::vector<int> keys;
    const char* shown;
    int range;
  };
  // Key 10 deletes. A fifth digit is dropped, a leading zero gives way to the next digit, and
  // deleting the last digit leaves "0" instead of an empty text, however often the key is pressed
  // after that.
  const Case cases[] = {
      {{0}, "0", 0},
      {{4, 5, 0}, "450", 450},
      {{1, 2, 3, 4, 5}, "1234", 1234},
      {{0, 0, 7}, "7", 7},
      {{7, 10}, "0", 0},
      {{4, 5, 0, 10}, "45", 45},
      {{1, 2, 3, 4, 10, 10, 10, 10, 10}, "0", 0},
  };
  for (const Case& c : cases) {
    Keypad pad;
    for (int k : c.keys) pad.box->UpdateText(static_cast<Key>(k));
    EXPECT_EQ(pad.range->Text(), c.shown);
    EXPECT_EQ(pad.box->RangeText(), c.shown);
    EXPECT_EQ(pad.box->Range(), c.range);
  }
}

TEST(RangeCalculator, ShowsNoCorrectionWithoutARangeItCanCompute) {
  struct Case {
    RiflesEnum rifle;
    std::vector<int> keys;
  };
  // No range, a range too short, one past the rifle's table, and no rifle at all: each must leave
  // the display at its blank state.
  const Case cases[] = {
      {RiflesEnum::SV98, {0}},
      {RiflesEnum::SV98, {1}},
      {RiflesEnum::SVD, {3, 0, 0, 0}},  // beyond its table
      {RiflesEnum::None, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    Keypad pad(c.rifle);
    for (int k : c.keys) pad.box->UpdateText(static_cast<Key>(k));
    pad.box->UpdateText(Key::Ch11);
    EXPECT_EQ(pad.Result(), "0 ↑↓ | 0 ←→");
  }
  Keypad noWeather;
  // The constructor has just put a weather in, so it has to be taken away after the keypad is
  // built.
  WeaponState::Environment.reset();
  noWeather.Type({4, 0, 0, 11});
  EXPECT_EQ(noWeather.Result(), "0 ↑↓ | 0 ←→");
}

TEST(RangeCalculator, DrumSightsGetWindageOnlyAndClickSightsBoth) {
  Keypad svd(RiflesEnum::SVD);
  WeaponState::Environment->SetSpeedWindVector({5, 0, 0});  // from the left, across the shot
  svd.Type({6, 0, 0, 11});
  // A drum sight is set by range, not by counted clicks, so the vertical field shows a dash and
  // both arrows stay.
  EXPECT_EQ(svd.vert->Text(), "-");
  EXPECT_EQ(svd.vertArrow->Text(), "↑↓");
  EXPECT_NE(svd.hor->Text(), "0");

  Keypad sv98(RiflesEnum::SV98);
  // Building the second keypad put in a fresh weather, so the wind has to be set again.
  WeaponState::Environment->SetSpeedWindVector({5, 0, 0});
  sv98.Type({6, 0, 0, 11});
  // At 600 m the bullet falls below a 300 m zero: dial up. The wind drifts it right: dial left.
  EXPECT_EQ(sv98.vertArrow->Text(), "↑");
  EXPECT_EQ(sv98.horArrow->Text(), "←");
  int up = 0, left = 0;
  ASSERT_TRUE(ostov::ParseInt(sv98.vert->Text(), up));
  ASSERT_TRUE(ostov::ParseInt(sv98.hor->Text(), left));
  // The texts carry plain positive counts, since the direction is told by the arrow alone.
  EXPECT_GT(up, 20);
  EXPECT_GT(left, 5);

  // Short of the zero the bullet is still above the line: dial down. A wind from the right: dial right.
  WeaponState::Environment->SetSpeedWindVector({-5, 0, 0});
  // Three deletes take 600 to 60, 6 and 0; then 1, 5, 0 make 150 and 11 computes.
  sv98.Type({10, 10, 10, 1, 5, 0, 11});
  EXPECT_EQ(sv98.range->Text(), "150");
  EXPECT_EQ(sv98.vertArrow->Text(), "↓");
  EXPECT_EQ(sv98.horArrow->Text(), "→");
}

TEST(RangeCalculator, AKeyPressedOnScreenFeedsItsDisplay) {
  Keypad pad;
  ostov::Object& key = pad.stage.Sleeping("Key4");
  // The key hangs at the camera's height, straight ahead, so the ray through the middle of the
  // 1280 by 720 screen, pixel (640, 360), meets it.
  key.SetPosition({0, 1.6F, 0.35F});
  auto& collider = key.AddComponent<ostov::BoxCollider>();
  collider.SetSize({0.015F, 0.015F, 0.01F});
  auto& button = key.AddComponent<CalcButton>();
  button._textbox = pad.box;
  button._currentCharacter = Key::Ch4;
  button.buttonCollider = &collider;
  key.SetActive(true);
  pad.stage.Step();
  pad.stage.Input().PushPointer(ostov::InputEventType::PointerDown, 0, 640, 360, true);
  pad.stage.Input().PushPointer(ostov::InputEventType::PointerUp, 0, 640, 360, false);
  pad.stage.Step(2);
  EXPECT_EQ(pad.range->Text(), "4");
  // 440 pixels left of the middle misses the small key, so the text stays "4"; a hit would have
  // made it "44".
  pad.stage.Input().PushPointer(ostov::InputEventType::PointerDown, 0, 200, 360, true);
  pad.stage.Step(2);
  EXPECT_EQ(pad.range->Text(), "4");
}

}  // namespace
}  // namespace talvorek

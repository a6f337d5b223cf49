// The F-class training on the match range: its briefing names the elevation of the rifle just
// taken for the distance chosen, and the wind it quotes is the wind that then blows.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/messages/message.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "player/devices/scene_wind.h"
#include "player/rig/rig_fixture.h"
#include "sport/fclass_train.h"

namespace talvorek {
namespace {

class FClassTraining : public RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    GameSettings::ScenarioPrefabs = "Sport/FClassTraininig";
    // The rig comes before the scene, as the scene switch brings it.
    Rig();
    _engine.GetContent().LoadScene("Tournament", ostov::LoadMode::Additive);
    _engine.Run(0.5);
    train = World().FindFirst<FclassTrain>();
    wind = World().FindFirst<WindInit>();
  }
  void TearDown() override {
    GameSettings::ScenarioPrefabs.clear();
    RigFixture::TearDown();
  }

  // The text of the window so captioned, or empty when none is shown.
  Message* Window(const std::string& caption) {
    for (Message* window : World().FindAll<Message>())
      if (window->Capiton && window->Capiton->Text() == caption) return window;
    return nullptr;
  }

  FclassTrain* train = nullptr;
  WindInit* wind = nullptr;
};

TEST_F(FClassTraining, TheBriefingNamesTheRiflesElevationForTheRangeAndTheWindThatThenBlows) {
  ASSERT_NE(train, nullptr);
  ASSERT_NE(wind, nullptr);
  const std::regex elevation("Поправка по вертикале - (-?[0-9]+)\\. ");
  const std::regex speed("около ([0-9.]+) м/с");
  std::map<int, int> elevations;
  // Each distance is briefed in turn, as a player would pick them on the panel; a wind drawn
  // after the briefing would part from the quote in most of the draws.
  for (float range : {700.0F, 800.0F, 900.0F, 900.0F, 800.0F, 700.0F}) {
    SCOPED_TRACE(range);
    train->range = range;
    train->SelectRange();
    WeaponState::CurrentRifleType = RiflesEnum::ORSIS308;
    train->SelectWeapon();
    Step();
    Message* briefing = Window("Внимание");
    ASSERT_NE(briefing, nullptr);
    ASSERT_TRUE(briefing->Content);
    const std::string text = briefing->Content->Text();

    std::smatch clicks;
    ASSERT_TRUE(std::regex_search(text, clicks, elevation)) << text;
    ASSERT_TRUE(WeaponState::Rifle);
    const auto& table = WeaponState::Rifle->DropDownTable;
    ASSERT_GE(table.size(), static_cast<size_t>(range));
    const int expected = table[static_cast<size_t>(range) - 1].VClick;
    EXPECT_EQ(std::stoi(clicks[1]), expected);
    EXPECT_GT(expected, 0) << "a rifle zeroed short of the range holds over it";
    elevations[static_cast<int>(range)] = expected;

    std::smatch quoted;
    ASSERT_TRUE(std::regex_search(text, quoted, speed)) << text;
    briefing->ClickOk();
    _engine.Run(0.5);
    EXPECT_EQ(std::stod(quoted[1]), wind->Wind());
    EXPECT_GE(wind->Wind(), 4);
    EXPECT_LE(wind->Wind(), 10);
    EXPECT_EQ(Window("Внимание"), nullptr);
  }
  EXPECT_LT(elevations[700], elevations[800]);
  EXPECT_LT(elevations[800], elevations[900]);
}

}  // namespace
}  // namespace talvorek

/*
 * Checks what menu buttons do when pressed, with a fake scene backend that records load requests
 * instead of carrying them out. A press acts only after a short delay, so the tests click, step
 * the world by hand and then read the recorded loads. The fixture also resets the rifle and the
 * last scene name, static values that decide where some buttons lead.
 */
#include "menus/button_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fake_scene_backend.h"
#include "core/game_settings.h"
#include "core/scenes/scene_helper.h"
#include "core/store_fixture.h"
#include "core/weapon_state.h"
#include "engine/scene/world.h"

namespace talvorek {

class ButtonScriptTest : public StoreTest {
 protected:
  using Dir = ButtonScript::ClickDirection;

  void SetUp() override {
    StoreTest::SetUp();
    auto backend = std::make_unique<testing::FakeSceneBackend>();
    // The plain pointer is taken before ownership moves into Install(); it serves to read the
    // records until TearDown() installs nullptr.
    _backend = backend.get();
    SceneBackend::Install(std::move(backend));
    SceneHelper::LastSceneName.clear();
    _rifle = WeaponState::CurrentRifleType;
    // Starts without a rifle, the state in which the shooting buttons must refuse to act.
    WeaponState::CurrentRifleType = RiflesEnum::None;
    _world.CreateScene("Main");
    _world.CreateObject("SceneHelper").AddComponent<SceneHelper>();
    Frame();
  }
  void TearDown() override {
    WeaponState::CurrentRifleType = _rifle;
    GameSettings::WorldBasePosition = -1;
    SceneBackend::Install(nullptr);
    StoreTest::TearDown();
  }

  // The direction is set before the first frame, so the button already has it when it starts; a
  // button that hides itself decides on that.
  ButtonScript& Button(Dir direction) {
    auto& button = _world.CreateObject("Button").AddComponent<ButtonScript>();
    button.SetDirection(direction);
    Frame();
    return button;
  }
  void Frame(float seconds = 0.016F) { _world.Step(seconds); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  std::vector<std::string> Loads() const { return _backend->SceneLoads(); }

  ostov::World _world;
  testing::FakeSceneBackend* _backend = nullptr;
  RiflesEnum _rifle = RiflesEnum::None;
};

TEST_F(ButtonScriptTest, PressActsOnceAfterItsDelayAndLeavesTheButtonBusy) {
  auto& button = Button(Dir::About);
  button.Click();
  Frame(0.05F);
  // Falls 0.05 s into the delay, so it must neither load at once nor add a second load later.
  button.Click();
  EXPECT_TRUE(Loads().empty()) << "the press waits a tenth of a second";
  // Thirty frames of 0.016 s make 0.48 s, well past the delay.
  Frames(30);
  EXPECT_EQ(Loads(), std::vector<std::string>{"load async AboutGame"});
  button.Click();
  Frames(30);
  EXPECT_EQ(Loads().size(), 1U) << "the screen is being left";
}

TEST_F(ButtonScriptTest, DirectionsOpenTheirScenes) {
  // TournamentsOrMain returns to the tournament screen only if the player came from there; with
  // the name cleared below it leads to Main.
  SceneHelper::LastSceneName = "TournamentSelect";
  const std::vector<std::pair<Dir, std::string>> cases = {{Dir::Settings, "Settings"},
                                                          {Dir::Help, "Control1"},
                                                          {Dir::Wiki, "Wiki"},
                                                          {Dir::Practice, "TreningSelect"},
                                                          {Dir::Investigate, "WeaponTable"},
                                                          {Dir::Main, "Main"},
                                                          {Dir::TournamentsOrMain, "TournamentSelect"}};
  for (const auto& [direction, scene] : cases) EXPECT_EQ(ButtonScript::SceneOf(direction), scene);
  SceneHelper::LastSceneName.clear();
  EXPECT_EQ(ButtonScript::SceneOf(Dir::TournamentsOrMain), "Main");
}

TEST_F(ButtonScriptTest, ShootingDirectionsWaitForARifleAndStayUsable) {
  for (Dir direction : {Dir::BattleMap, Dir::SelectBattle, Dir::BattleExercise, Dir::Multiplayer, Dir::Tir}) {
    auto& button = Button(direction);
    button.Click();
    Frames(20);
    // A refused press must release the button, or it would stay dead after the player picks a
    // rifle.
    EXPECT_FALSE(button.isClick) << int(direction);
  }
  EXPECT_TRUE(Loads().empty());

  WeaponState::CurrentRifleType = static_cast<RiflesEnum>(1);
  // Set so that the check at the end shows the range press clearing it.
  GameSettings::IsArcade = true;
  auto& tir = Button(Dir::Tir);
  tir.Click();
  Frames(20);
  EXPECT_EQ(Loads(), std::vector<std::string>{"load async Tir"});
  EXPECT_FALSE(GameSettings::IsArcade);
}

TEST_F(ButtonScriptTest, ContinueWorldHidesItselfWithoutAStoredPosition) {
  auto& button = Button(Dir::ContinueWorld);
  EXPECT_FALSE(button.GetObject().ActiveSelf());
}

}  // namespace talvorek

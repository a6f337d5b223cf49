// The player rig made from the game's own template in a bare scene: its kit, what missions do
// to it, and what its buttons do.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "ballistics/cartridges/ammunition.h"
#include "ballistics/devices/binocularis.h"
#include "ballistics/devices/meteostation.h"
#include "ballistics/rifles/rifle.h"
#include "core/fake_scene_backend.h"
#include "core/game_settings.h"
#include "core/messages/message.h"
#include "core/scenes/scene_helper.h"
#include "core/store_fixture.h"
#include "core/weapon_state.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "missions/level.h"
#include "player/mission_services.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {
namespace {

// Notes what the rig shows as floating text.
class TextCatcher : public ostov::Component, public IShowText {
 public:
  OSTOV_COMPONENT(TextCatcher)
  std::vector<std::string> Shown;
  void ShowText(const std::string& txt) override { Shown.push_back(txt); }
};
OSTOV_DESCRIBE(TextCatcher) {}

void ResetKit() {
  WeaponState::Rifle.reset();
  WeaponState::Binocularis.reset();
  WeaponState::Meteostation.reset();
  WeaponState::Environment.reset();
  WeaponState::Ammunition = std::make_shared<BaseAmmo>();
  WeaponState::CurrentRifleType = RiflesEnum::None;
  WeaponState::CurrentBinocularisType = BinocularisEnum::None;
  WeaponState::CurrentMeteoType = MeteoEnum::None;
  WeaponState::RifleState = RifleState::Ready;
  WeaponState::IsGlushitel = false;
  WeaponState::SetIsAiming(false);
  GameSettings::HandMode = HandMode::Rifle;
  GameSettings::IsShortPanelEnabled = false;
  GameSettings::IsArcade = false;
  SceneHelper::LastSceneName.clear();
  Level::IsExitFromBattle = false;
}

class RigTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    static const bool registered = [] {
      RegisterGame(ostov::TypeRegistry::Shared());
      ostov::TypeRegistry::Shared().Add<TextCatcher>();
      return true;
    }();
    (void)registered;
    ResetKit();
    auto backend = std::make_unique<testing::FakeSceneBackend>();
    _backend = backend.get();
    SceneBackend::Install(std::move(backend));
    World().CreateScene("Range");
    World().CreateObject("SceneHelper").AddComponent<SceneHelper>();
  }
  void TearDown() override {
    ResetKit();
    SceneBackend::Install(nullptr);
    StoreTest::TearDown();
  }

  ostov::World& World() { return _engine.GetWorld(); }
  void Step(int frames = 3) {
    for (int i = 0; i < frames; ++i) _engine.Step(1.0F / 60.0F);
  }
  FirstPersonSniper& Rig() {
    ostov::Object& rig = _engine.GetContent().Instantiate("Prefabs/FPSPrefabs/PlayerAlternate");
    Step();
    return *rig.GetComponent<FirstPersonSniper>();
  }
  int OpenWindows() { return static_cast<int>(World().FindAll<WindowTexts>().size()); }

  ostov::Engine _engine;
  testing::FakeSceneBackend* _backend = nullptr;
};

TEST_F(RigTest, APlayerWithNothingChosenGetsTheStandardKitAndTheChoicesAreKept) {
  FirstPersonSniper& rig = Rig();
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::VSK94);
  EXPECT_EQ(WeaponState::CurrentBinocularisType, BinocularisEnum::x8_SpeedDetector);
  EXPECT_EQ(WeaponState::CurrentMeteoType, MeteoEnum::MeteoWithBallisticCalc);
  EXPECT_EQ(rig.CurrentRifle(), RiflesEnum::VSK94);
  ASSERT_TRUE(WeaponState::Rifle);
  EXPECT_TRUE(WeaponState::Meteostation == nullptr || WeaponState::Meteostation->IsEnableBallisticCalculator());
  EXPECT_TRUE(WeaponState::Environment);
  EXPECT_EQ(GameSettings::HandMode, HandMode::Rifle);
}

TEST_F(RigTest, EveryRifleTheMenusOfferHasSomethingToHoldIt) {
  for (int kind = 1; kind <= static_cast<int>(RiflesEnum::ORSIS264); ++kind) {
    const auto held = FirstPersonSniper::HeldRifleFor(static_cast<RiflesEnum>(kind));
    EXPECT_FALSE(held.Path.empty()) << kind;
  }
  EXPECT_TRUE(FirstPersonSniper::HeldRifleFor(RiflesEnum::None).Path.empty());
  EXPECT_EQ(FirstPersonSniper::HeldRifleFor(RiflesEnum::AWM).System, RifleSystem::T5000);
  EXPECT_EQ(FirstPersonSniper::HeldRifleFor(RiflesEnum::M110SASS).System, RifleSystem::SVD);
}

TEST_F(RigTest, ARifleChangeWaitsForABusyRifleAndRebuildsOtherwise) {
  Rig();
  FirstPersonSniper& rig = *World().FindFirst<FirstPersonSniper>();
  const auto first = WeaponState::Rifle;
  const auto provider = first->NetorkShootinProvider;
  ASSERT_TRUE(provider);
  WeaponState::RifleState = RifleState::Reload;
  rig.ChangeRifle(static_cast<int>(RiflesEnum::SVD));
  EXPECT_EQ(WeaponState::Rifle, first);
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::VSK94);

  WeaponState::RifleState = RifleState::ForReload;
  WeaponState::Ammunition->Ammo()[1].push(nullptr);
  rig.ChangeRifle(static_cast<int>(RiflesEnum::SVD));
  Step();
  EXPECT_NE(WeaponState::Rifle, first);
  EXPECT_EQ(WeaponState::Rifle->NetorkShootinProvider, provider) << "a match that installed itself stays installed";
  EXPECT_EQ(rig.CurrentRifle(), RiflesEnum::SVD);
  EXPECT_TRUE(WeaponState::Ammunition->Ammo().empty()) << "the caller hands cartridges out again";
  EXPECT_TRUE(rig.Enabled());
  EXPECT_EQ(GameSettings::HandMode, HandMode::Rifle);
}

TEST_F(RigTest, TheDropTableShowsTheRifleInHandAfterAChange) {
  FirstPersonSniper& rig = Rig();
  rig.DropTableDown();
  ASSERT_NE(rig.DropTableWindow(), nullptr);
  const std::string before = rig.DropTableCaption();
  EXPECT_NE(before.find(WeaponState::Rifle->Bullet->Name()), std::string::npos) << before;
  rig.DropTableUp();
  EXPECT_FALSE(rig.DropTableWindow()->ActiveSelf());

  rig.ChangeRifle(static_cast<int>(RiflesEnum::SVD));
  Step();
  rig.DropTableDown();
  const std::string after = rig.DropTableCaption();
  EXPECT_NE(after, before);
  EXPECT_NE(after.find(WeaponState::Rifle->Bullet->Name()), std::string::npos) << after;
  EXPECT_TRUE(rig.DropTableWindow()->ActiveSelf());
}

TEST_F(RigTest, WithoutAWeatherStationItsToggleOpensOneNoticeAndKeepsTheRifle) {
  FirstPersonSniper& rig = Rig();
  WeaponState::CurrentMeteoType = MeteoEnum::None;
  const int before = OpenWindows();
  rig.MeteoDown();
  rig.MeteoDown();
  Step();
  EXPECT_TRUE(rig.IsNoMeteoMessageOpen());
  EXPECT_EQ(OpenWindows(), before + 1);
  EXPECT_EQ(GameSettings::HandMode, HandMode::Rifle);
}

TEST_F(RigTest, HandedCartridgesAreCountedAloudEvenWhenThereAreNone) {
  auto& catcher = World().CreateObject("Text").AddComponent<TextCatcher>();
  FirstPersonSniper& rig = Rig();
  rig.DistributeCartreidgies(0);
  rig.DistributeCartreidgies(20);
  EXPECT_EQ(catcher.Shown, (std::vector<std::string>{"0 патронов", "20 патронов"}));
}

TEST_F(RigTest, LeavingGoesBackToTheMenuItCameFromOrToTheMainMenu) {
  FirstPersonSniper& rig = Rig();
  rig.GameExit();
  Step(30);
  SceneHelper::LastSceneName = "TournamentSelect";
  rig.GameExit();
  Step(30);
  EXPECT_TRUE(Level::IsExitFromBattle);
  const auto& journal = _backend->Journal;
  const auto loaded = [&](const std::string& scene) {
    return std::any_of(journal.begin(), journal.end(),
                       [&](const std::string& line) { return line.find(scene) != std::string::npos; });
  };
  EXPECT_TRUE(loaded("Main"));
  EXPECT_TRUE(loaded("TournamentSelect"));
}

TEST_F(RigTest, WithTheShortPanelTheHandlersWorkItsSwitches) {
  GameSettings::IsShortPanelEnabled = true;
  FirstPersonSniper& rig = Rig();
  EXPECT_FALSE(rig.LongPanel->ActiveInHierarchy());
  ASSERT_TRUE(rig.ShortPanel && rig.ShortPanel->ActiveInHierarchy());
  ostov::Toggle* light = rig.LightComponent2->GetComponent<ostov::Toggle>();
  ASSERT_NE(light, nullptr);
  rig.ButtonLightClick_WEBGL();
  EXPECT_TRUE(light->IsOn());
  EXPECT_TRUE(GameSettings::IsReticleLigthOn);
}

TEST_F(RigTest, TheZoomStepButtonsWalkTheListAndStopBetweenSteps) {
  FirstPersonSniper& rig = Rig();
  auto binoculars = std::make_shared<x8_Binocularis_Speed>();
  WeaponState::Binocularis = binoculars;
  GameSettings::HandMode = HandMode::Binocularis;
  const std::vector<float> steps = binoculars->IncreaseRate();
  ASSERT_GE(steps.size(), 2U);

  rig.ButtonZoomMaxClick();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), static_cast<float>(binoculars->MaxZoom()));
  if (binoculars->MaxZoom() > steps.back()) {
    rig.ButtonZoomClick();
    EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), static_cast<float>(binoculars->MaxZoom()));
  }
  rig.ButtonZoomMinClick();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), steps.front());
  rig.ButtonZoomClickBack();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), steps.back());
  rig.ButtonZoomClick();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), steps.front());
  rig.ZoomValue(1000);
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), static_cast<float>(binoculars->MaxZoom()));
}

TEST_F(RigTest, ASilencerCostsATenthOfAMinuteOfAccuracy) {
  const double catalogue = FirstPersonSniper::InitRifle(RiflesEnum::SVD, true)->RifleAccuracy;
  WeaponState::CurrentRifleType = RiflesEnum::SVD;
  WeaponState::IsGlushitel = true;
  Rig();
  ASSERT_TRUE(WeaponState::Rifle);
  EXPECT_NEAR(WeaponState::Rifle->RifleAccuracy, catalogue + 0.1, 1e-9);
}

TEST_F(RigTest, AFreezeAndReleaseGiveBackTheBinocularsThatWereInHand) {
  FirstPersonSniper& rig = Rig();
  ASSERT_NE(rig.HeldBinocle(), nullptr) << "the binoculars are built into the hands";
  rig.BinocleDown();
  Step(90);
  ASSERT_EQ(GameSettings::HandMode, HandMode::Binocularis);
  ASSERT_TRUE(rig.HeldBinocle()->ActiveInHierarchy());

  rig.Freeze(false, false);
  Step();
  EXPECT_FALSE(rig.Enabled());
  EXPECT_FALSE(rig.HeldBinocle()->ActiveInHierarchy());
  rig.Freeze(true, false);
  Step(30);
  EXPECT_TRUE(rig.Enabled());
  EXPECT_TRUE(rig.HeldBinocle()->ActiveInHierarchy());
  EXPECT_FALSE(rig.HeldRifle()->ActiveInHierarchy());
  EXPECT_EQ(GameSettings::HandMode, HandMode::Binocularis);
}

TEST(RigNames, AStrictNameIsTwentyCharactersWithoutZeroWidthSpaces) {
  struct Case {
    std::string In, Out;
  };
  for (const Case& c : std::vector<Case>{{"Игрок", "Игрок               "},
                                         {"a\u200Bb", "ab                  "},
                                         {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
                                         {"", "                    "}})
    EXPECT_EQ(FirstPersonSniper::GetStrictName(c.In), c.Out) << c.In;
}

}  // namespace
}  // namespace talvorek

// The player rig made from the game's own template in a bare scene: its kit, what missions do
// to it, and what its buttons do.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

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
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "missions/level.h"
#include "missions/maps.h"
#include "missions/scene_logic.h"
#include "player/devices/scene_wind.h"
#include "player/hits/decal_script.h"
#include "player/layers.h"
#include "player/mission_services.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/match_exit.h"
#include "player/views/vision_effects.h"
#include "rig_fixture.h"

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

// A match the exit dialog may end; notes whether it was asked to.
class EndableMatch : public ostov::Component, public IExitBuUser {
 public:
  OSTOV_COMPONENT(EndableMatch)
  int Order = 0;
  // A count rather than a flag, so that comparing it with 1 also catches a match ended twice.
  int Ended = 0;
  void ExitBuUser() override { ++Ended; }
  // The lower number is ended first: the exit test leaves the target match at 0 and gives the
  // F-class one 1.
  int ExitOrder() const override { return Order; }
};
OSTOV_DESCRIBE(EndableMatch) {}

class RigTest : public RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    static const bool registered = [] {
      ostov::TypeRegistry::Shared().Add<TextCatcher>();
      ostov::TypeRegistry::Shared().Add<EndableMatch>();
      return true;
    }();
    (void)registered;
  }
  // Windows are counted by their WindowTexts component. Compare with a count taken earlier in the
  // same test, since the rig may bring windows of its own.
  int OpenWindows() { return static_cast<int>(World().FindAll<WindowTexts>().size()); }
};

TEST_F(RigTest, APlayerWithNothingChosenGetsTheStandardKitAndTheChoicesAreKept) {
  // Portrait is set first so that the landscape seen below can only come from building the rig.
  ostov::AllowOrientations(ostov::Orientations::Portrait);
  FirstPersonSniper& rig = Rig();
  EXPECT_EQ(ostov::AllowedOrientations(), ostov::Orientations::Landscape) << "the screen turns only sideways";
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
  // The loop runs over the enum's numbers from 1 up to ORSIS264, so a rifle numbered above that
  // one is covered only if the bound moves with it.
  for (int kind = 1; kind <= static_cast<int>(RiflesEnum::ORSIS264); ++kind) {
    const auto held = FirstPersonSniper::HeldRifleFor(static_cast<RiflesEnum>(kind));
    EXPECT_FALSE(held.Path.empty()) << kind;
  }
  EXPECT_TRUE(FirstPersonSniper::HeldRifleFor(RiflesEnum::None).Path.empty());
  // Several rifles can share one action: these two are held and worked as the T5000 and the SVD
  // are.
  EXPECT_EQ(FirstPersonSniper::HeldRifleFor(RiflesEnum::AWM).System, RifleSystem::T5000);
  EXPECT_EQ(FirstPersonSniper::HeldRifleFor(RiflesEnum::M110SASS).System, RifleSystem::SVD);
}

TEST_F(RigTest, ARifleChangeWaitsForABusyRifleAndRebuildsOtherwise) {
  Rig();
  FirstPersonSniper& rig = *World().FindFirst<FirstPersonSniper>();
  const auto first = WeaponState::Rifle;
  const auto provider = first->NetorkShootinProvider;
  ASSERT_TRUE(provider);
  // Reload makes the hands busy, and the request is dropped whole: neither the rifle object nor
  // the chosen type may change. ForReload further down does not count as busy, so the same call
  // goes through there.
  WeaponState::RifleState = RifleState::Reload;
  rig.ChangeRifle(static_cast<int>(RiflesEnum::SVD));
  EXPECT_EQ(WeaponState::Rifle, first);
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::VSK94);

  WeaponState::RifleState = RifleState::ForReload;
  // The null round only makes the ammunition non-empty. Without it the check for an empty Ammo()
  // after the change could pass though nothing had been cleared.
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

  // The window is closed while the rifle changes, so a caption kept from the first opening would
  // still equal `before` and fail.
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
  // Cleared only after the rig is built, because building it with None chosen puts in the standard
  // weather station, and the notice would then have no cause to open.
  WeaponState::CurrentMeteoType = MeteoEnum::None;
  const int before = OpenWindows();
  // Pressed twice on purpose: the second press must find the first notice and not stack another,
  // so the count grows by exactly 1.
  rig.MeteoDown();
  rig.MeteoDown();
  Step();
  EXPECT_TRUE(rig.IsNoMeteoMessageOpen());
  EXPECT_EQ(OpenWindows(), before + 1);
  EXPECT_EQ(GameSettings::HandMode, HandMode::Rifle);
}

// The hands finish a reload, a shot or a turn of a turret before they take anything else.
TEST_F(RigTest, BusyHandsKeepTheRifleUntilTheirClipEnds) {
  FirstPersonSniper& rig = Rig();
  ASSERT_TRUE(rig.Arms() && rig.Arms()->ChildCount() > 0);
  ostov::Animator* arms = rig.Arms()->Child(0).GetComponent<ostov::Animator>();
  ASSERT_NE(arms, nullptr);
  for (const char* busy : {"IsReload", "IsShot", "IsVerticalCorrect", "IsHorizontalCorrect"}) {
    // The flag is set straight on the animator and no clip is played. What is tested is that the
    // rig asks the arms' animator before it lets go of the rifle, not how long a reload or a shot
    // takes.
    arms->SetBool(busy, true);
    rig.BinocleDown();
    rig.MeteoDown();
    Step();
    EXPECT_EQ(GameSettings::HandMode, HandMode::Rifle) << busy;
    // Cleared on each pass so that every flag is tried alone, and so that nothing holds the
    // binoculars back after the loop.
    arms->SetBool(busy, false);
  }
  rig.BinocleDown();
  Step();
  EXPECT_EQ(GameSettings::HandMode, HandMode::Binocularis);
}

TEST_F(RigTest, HandedCartridgesAreCountedAloudEvenWhenThereAreNone) {
  auto& catcher = World().CreateObject("Text").AddComponent<TextCatcher>();
  FirstPersonSniper& rig = Rig();
  rig.DistributeCartreidgies(0);
  rig.DistributeCartreidgies(20);
  // The whole list is compared, so a zero passed over in silence, a repeated message or a changed
  // order all fail.
  EXPECT_EQ(catcher.Shown, (std::vector<std::string>{"0 патронов", "20 патронов"}));
}

TEST_F(RigTest, LeavingGoesBackToTheMenuItCameFromOrToTheMainMenu) {
  FirstPersonSniper& rig = Rig();
  // ResetKit left LastSceneName empty, which is the case that leads to the main menu. The second
  // exit has a name to go back to.
  rig.GameExit();
  Step(30);
  SceneHelper::LastSceneName = "TournamentSelect";
  rig.GameExit();
  Step(30);
  EXPECT_TRUE(Level::IsExitFromBattle);
  const auto& journal = _backend->Journal;
  // Looks for the scene's name anywhere in a journal line. Both exits are over by then, so this
  // shows that each scene was asked for, not in which order.
  const auto loaded = [&](const std::string& scene) {
    return std::any_of(journal.begin(), journal.end(),
                       [&](const std::string& line) { return line.find(scene) != std::string::npos; });
  };
  EXPECT_TRUE(loaded("Main"));
  EXPECT_TRUE(loaded("TournamentSelect"));
}

// Yes in the exit dialog of a match scene ends the target match before an F-class one, and
// elsewhere only leaves.
TEST_F(RigTest, TheExitDialogEndsTheTargetMatchFirstAndOnlyInAMatchScene) {
  for (const char* scene : {"Tournament", "Range2"}) {
    // The new scene is made active before anything is created, so that the rig lands in it; the
    // dialog's answer depends on the name of the scene the rig stands in.
    ostov::Scene& stage = World().CreateScene(scene);
    World().SetActiveScene(stage);
    auto& fclass = World().CreateObject("FClass").AddComponent<EndableMatch>();
    // The F-class match is created first but has the higher order. If the dialog took the first
    // match it found instead of sorting by ExitOrder(), it would end this one and the test would
    // fail.
    fclass.Order = 1;
    auto& target = World().CreateObject("Target").AddComponent<EndableMatch>();
    FirstPersonSniper& rig = Rig();
    ASSERT_EQ(rig.GetObject().GetScene().Name(), scene);
    rig.ButtonExit();
    rig.ButtonExit();  // one dialog at a time
    Step();
    const std::vector<Message*> windows = World().FindAll<Message>();
    ASSERT_EQ(windows.size(), 1U) << scene;
    windows.front()->ClickOk();
    Step(30);
    const bool match = std::string(scene) == "Tournament";
    // In "Tournament" the target match ends once, the F-class one is untouched and the exit flag
    // stays false. In "Range2" neither match ends and the flag turns true.
    EXPECT_EQ(target.Ended, match ? 1 : 0) << scene;
    EXPECT_EQ(fclass.Ended, 0) << scene;
    EXPECT_EQ(Level::IsExitFromBattle, !match) << scene << ": a match leaves through its own scoring";
    // The flag is static and would carry over into the next pass. Unloading the scene likewise
    // takes this pass's rig away before another is built.
    Level::IsExitFromBattle = false;
    World().UnloadScene(stage);
    Step();
  }
}

TEST_F(RigTest, WithTheShortPanelTheHandlersWorkItsSwitches) {
  GameSettings::IsShortPanelEnabled = true;
  FirstPersonSniper& rig = Rig();
  EXPECT_FALSE(rig.LongPanel->ActiveInHierarchy());
  ASSERT_TRUE(rig.ShortPanel && rig.ShortPanel->ActiveInHierarchy());
  ostov::Toggle* light = rig.LightComponent2->GetComponent<ostov::Toggle>();
  ASSERT_NE(light, nullptr);
  // The handler is called, not the toggle. It has to move the switch on the short panel as well as
  // the setting, or the panel would show a state that is not in force.
  rig.ButtonLightClick_WEBGL();
  EXPECT_TRUE(light->IsOn());
  EXPECT_TRUE(GameSettings::IsReticleLigthOn);
}

TEST_F(RigTest, HidingTheDeviceTogglesHidesThemOnBothPanels) {
  GameSettings::IsShortPanelEnabled = true;
  FirstPersonSniper& rig = Rig();
  // One of the two groups sits on the panel put aside, so the search has to take in inactive
  // objects to find both.
  const auto groups = World().FindWithTag("ToogleGroupRifle", true);
  ASSERT_EQ(groups.size(), 2U);
  rig.SwitchToogleGroupRifle(false);
  // ActiveSelf is asked and not ActiveInHierarchy: the group on the hidden panel is inactive in
  // the hierarchy whatever the switch did, and would prove nothing.
  for (const ostov::Object* group : groups) EXPECT_FALSE(group->ActiveSelf()) << group->Path();
  rig.SwitchToogleGroupRifle(true);
  for (const ostov::Object* group : groups) EXPECT_TRUE(group->ActiveSelf()) << group->Path();

  // A mission that takes the devices away hides them on the panel in use, not only on the one
  // put aside.
  auto& logic = World().CreateObject("Mission").AddComponent<SceneLogic>();
  Step();
  logic.DisableToogleGroupRifle();
  // Here it is enough that no group can be seen, whether the group itself or a parent of it was
  // switched off.
  for (const ostov::Object* group : groups) EXPECT_FALSE(group->ActiveInHierarchy()) << group->Path();
}

TEST_F(RigTest, TheZoomStepButtonsWalkTheListAndStopBetweenSteps) {
  FirstPersonSniper& rig = Rig();
  auto binoculars = std::make_shared<x8_Binocularis_Speed>();
  // The binoculars and the hand mode are set directly, with no clip to wait for, so that the zoom
  // buttons work on an object whose steps the test can read.
  WeaponState::Binocularis = binoculars;
  GameSettings::HandMode = HandMode::Binocularis;
  const std::vector<float> steps = binoculars->IncreaseRate();
  ASSERT_GE(steps.size(), 2U);

  rig.ButtonZoomMaxClick();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), static_cast<float>(binoculars->MaxZoom()));
  // The largest zoom may lie past the last listed step. From there the step button finds no entry
  // to move on from and the zoom stays put. If the largest zoom is itself the last step, the
  // button would wrap to the first, so the check is skipped.
  if (binoculars->MaxZoom() > steps.back()) {
    rig.ButtonZoomClick();
    EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), static_cast<float>(binoculars->MaxZoom()));
  }
  rig.ButtonZoomMinClick();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), steps.front());
  // The list is a ring: one step back from the first gives the last, and one step on from the last
  // gives the first again.
  rig.ButtonZoomClickBack();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), steps.back());
  rig.ButtonZoomClick();
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), steps.front());
  // Far beyond the range, so the value is cut to the largest zoom, which need not be a listed
  // step.
  rig.ZoomValue(1000);
  EXPECT_FLOAT_EQ(binoculars->CurrentIncreaseRate(), static_cast<float>(binoculars->MaxZoom()));
}

TEST_F(RigTest, TheM110ScopeTurnsFromThreeAndAHalfToTen) {
  WeaponState::CurrentRifleType = RiflesEnum::M110SASS;
  FirstPersonSniper& rig = Rig();
  ASSERT_TRUE(WeaponState::Rifle && WeaponState::Rifle->IsZoomedScope);
  // Both values lie far outside the scope's range, so 3.5 and 10 are the ends it is cut to,
  // whatever zoom the scope started with.
  rig.ZoomValue(-1000);
  EXPECT_FLOAT_EQ(WeaponState::Rifle->CurrentIncreaseRate, 3.5F);
  rig.ZoomValue(1000);
  EXPECT_FLOAT_EQ(WeaponState::Rifle->CurrentIncreaseRate, 10);
  rig.ButtonZoomMinClick();
  EXPECT_FLOAT_EQ(WeaponState::Rifle->CurrentIncreaseRate, 3.5F);
}

// The binoculars' night picture is the round intensifier field, on only while looking through
// them with the night vision switched on.
TEST_F(RigTest, TheBinocularsShowTheirNightPictureOnlyWhileLookingThroughThem) {
  FirstPersonSniper& rig = Rig();
  rig.BinocleDown();
  // 90 frames, or 1.5 s, for the hands to put the rifle away and bring up the binoculars.
  Step(90);
  ASSERT_EQ(GameSettings::HandMode, HandMode::Binocularis);
  ostov::Object* optic = World().FindWithTag("SkopeCameraBinocularis", true).front();
  auto* night = optic->GetComponentInChildren<NightVisionImageEffect>(true);
  ASSERT_NE(night, nullptr);
  WeaponState::Binocularis->SetIsNightVisionOn(true);
  // Setting the flag does not by itself settle the picture; NightVision() applies it, and here
  // must leave the effect off because nobody is aiming.
  WeaponState::Binocularis->NightVision();
  EXPECT_FALSE(night->Enabled()) << "not while the binoculars are down";
  rig.ButtonSkopeClick();
  // Waits at most 240 frames, or 4 s, and stops as soon as the eye is at the optic. The assertion
  // after it tells a timeout from a fault in the night picture.
  for (int i = 0; i < 240 && !WeaponState::IsAiming(); ++i) Step(1);
  ASSERT_TRUE(WeaponState::IsAiming());
  // NightVision() has not been called again since the binoculars were down, so raising them has to
  // switch the picture on by itself.
  EXPECT_TRUE(night->Enabled());
  WeaponState::Binocularis->SetIsNightVisionOn(false);
  WeaponState::Binocularis->NightVision();
  EXPECT_FALSE(night->Enabled());
}

TEST_F(RigTest, ASilencerCostsATenthOfAMinuteOfAccuracy) {
  // Read before the silencer is put on, to have the bare rifle's figure. The cost is added because
  // a larger figure means a wider spread: 1.0 would become 1.1.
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

  // The first argument is the state wanted: false freezes the rig, true releases it.
  rig.Freeze(false, false);
  Step();
  EXPECT_FALSE(rig.Enabled());
  EXPECT_FALSE(rig.HeldBinocle()->ActiveInHierarchy());
  rig.Freeze(true, false);
  Step(30);
  EXPECT_TRUE(rig.Enabled());
  EXPECT_TRUE(rig.HeldBinocle()->ActiveInHierarchy());
  // Only one thing may be in the hands after the release. Bringing back the rifle too, or instead,
  // would disagree with HandMode, which the freeze leaves at Binocularis.
  EXPECT_FALSE(rig.HeldRifle()->ActiveInHierarchy());
  EXPECT_EQ(GameSettings::HandMode, HandMode::Binocularis);
}

TEST_F(RigTest, TheNightSightTurnedOnMidMissionKeepsTheCartridgesLeft) {
  Rig();
  ostov::Object& mission = World().CreateObject("Mission");
  mission.AddComponent<Maps>();
  auto& logic = mission.AddComponent<SceneLogic>();
  Step();
  logic.DistributeCartridge(12);
  // No shot is fired; the counter is set by hand. Of the 12 cartridges handed out 5 count as
  // spent, so the rebuilt rifle must get 12 - 5 = 7.
  Level::ShotCountOnLevel = 5;
  // A busy rifle refuses to be changed, and the night sight needs the rifle rebuilt.
  WeaponState::RifleState = RifleState::Ready;
  const auto day = WeaponState::Rifle;
  logic.SetNightScope(true);
  Step();
  EXPECT_NE(WeaponState::Rifle, day) << "the rifle comes back with the night sight";
  int held = 0;
  // Summed over all packs, since only the total matters and not how the rounds are shared out
  // among them.
  for (const auto& [pack, rounds] : WeaponState::Ammunition->Ammo()) held += static_cast<int>(rounds.size());
  EXPECT_EQ(held, 7) << "the budget less the shots fired";
  // This static is not among those ResetKit clears, so it is put back here to keep the next test's
  // rig from being built for the night.
  WeaponState::IsNight = false;
}

TEST_F(RigTest, AMissionsWindReachesTheSceneWindAndTheShotsWeather) {
  _engine.GetContent().Instantiate("Prefabs/FPSPrefabs/SkyAndWeather");
  FirstPersonSniper& rig = Rig();
  auto* wind = World().FindFirst<WindInit>();
  ASSERT_NE(wind, nullptr) << "the sky brings the scene wind";
  EXPECT_FALSE(rig.IsChangeSpeedWind());
  // The vector gives only the direction and its length is dropped: (-2, 0, 0) becomes (-1, 0, 0),
  // and at a speed of 6 the wind is (-6, 0, 0). The scene wind and the shot's environment must
  // both get it, or what the player sees would not match how the bullet drifts.
  rig.ChangeSpeedWind(6, {-2, 0, 0});
  EXPECT_TRUE(rig.IsChangeSpeedWind());
  EXPECT_EQ(wind->Wind(), 6);
  const ostov::Vec3 expected(-6, 0, 0);
  EXPECT_LT(glm::length(WeaponState::Environment->SpeedWindVector() - expected), 1e-4F);
  EXPECT_LT(glm::length(wind->WindVector - expected), 1e-4F);
  EXPECT_FLOAT_EQ(static_cast<float>(WeaponState::Environment->SpeedWind()), 6);
}

TEST_F(RigTest, BulletHolesOutliveAFreezeOfThePlayer) {
  _engine.GetContent().Instantiate("Prefabs/FPSPrefabs/SkyAndWeather");
  FirstPersonSniper& rig = Rig();
  auto* holder = World().FindFirst<DecalScript>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetObject().Layer, Layers::Player);
  rig.Freeze(false, false);
  Step();
  // A freeze switches off parts of the player. A holder hung under one of them would go inactive
  // too, and the holes would vanish from the scene.
  EXPECT_TRUE(holder->GetObject().ActiveInHierarchy());
  // The empty case is caught first because front() on an empty vector is undefined. The search
  // runs while the player is still frozen, so the body must be findable in that state.
  ostov::Object* body = World().FindWithTag("Player").empty() ? nullptr : World().FindWithTag("Player").front();
  ASSERT_NE(body, nullptr) << "the body carries the tag the hit box and the recoil look for";
  EXPECT_EQ(body->Name, "FPSController");
  EXPECT_EQ(body->Layer, Layers::Player);
}

TEST_F(RigTest, TheLookSettingsPanelOpensWithTheOptionsAndChangesThem) {
  GameSettings::SpeedJoy = 2;
  FirstPersonSniper& rig = Rig();
  ostov::Toggle* settings = rig.SettingsToggle.Get();
  ASSERT_NE(settings, nullptr);
  settings->SetIsOn(true);
  ostov::Object* panel = World().Find("LookSettings");
  ASSERT_NE(panel, nullptr) << "shown by the toggle";
  // The controls are found by their place in the panel: 0 is the hybrid switch, 1 the follow
  // switch, 2 the speed slider. Reordering the panel's children breaks these lookups.
  auto* slider = panel->Child(2).GetComponent<ostov::Slider>();
  auto* hybrid = panel->Child(0).GetComponent<ostov::Toggle>();
  auto* follow = panel->Child(1).GetComponent<ostov::Toggle>();
  ASSERT_TRUE(slider && hybrid && follow);
  EXPECT_FLOAT_EQ(slider->Value(), 2);
  // Near the middle the slider has a dead zone, so 0.2 gives 0, while -4 further down is well
  // outside it and is stored as it is.
  slider->SetValue(0.2F);
  EXPECT_FLOAT_EQ(GameSettings::SpeedJoy, 0) << "a small value snaps to the middle";
  slider->SetValue(-4);
  EXPECT_FLOAT_EQ(GameSettings::SpeedJoy, -4);
  hybrid->SetIsOn(true);
  EXPECT_TRUE(GameSettings::IsGibridRotateJoysticControlStyle);
  // Turning the hybrid style on locks the follow switch, so the player cannot change it while that
  // style is in use.
  EXPECT_FALSE(follow->Interactable());
  settings->SetIsOn(false);
  EXPECT_FALSE(panel->ActiveSelf());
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

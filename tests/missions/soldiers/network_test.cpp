// The open network map's patrol, flag capture and the attack bots, in the small field with the
// game's own soldier template.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "../../player/hits/ray_shot.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/components.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"
#include "field_stage.h"
#include "missions/level.h"
#include "missions/network/bot_attack.h"
#include "missions/network/hold_flags.h"
#include "missions/network/level_network.h"
#include "missions/network/netowk_enemy.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "player/body/mini_map.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {
namespace {

// Stages the network rules around a player standing 80 m behind the origin, with the static state
// cleared first and the player released, since patrols are held back while he is frozen. Tests
// create the controller under test, set its public fields, let time pass with field.Run and look
// at the soldiers it brings in, changes or removes. Kill sends a real bullet, so a controller
// learns of a death through the soldier himself. TearDown puts back the two settings that tests
// change, because they are static and would otherwise reach the next test.
struct Network : ::testing::Test {
  testing::FieldStage field;
  void SetUp() override {
    Level::Clear();
    WeaponState::WalkMode = SniperState::Walk;
    GameSettings::FirstPersonSniperIsNotFreezeState = true;
    field.Player({0, 0, -80});
  }
  void TearDown() override {
    GameSettings::FirstPersonSniperIsNotFreezeState = false;
    GameSettings::NetworkGameType = NetworkGameType::Default;
  }
  // Fired from 20 m on the player's side, along world z, at the chest where it is now. As in other
  // void helpers, a failed ASSERT ends this function but not the test that called it.
  void Kill(ostov::Object& soldier) {
    const ostov::Vec3 chest = soldier.Find("Hips/Spine")->Position() + ostov::Vec3(0, 0.2F, 0);
    ASSERT_TRUE(field.Shoot(chest + ostov::Vec3(0, 0, -20), chest));
  }
  // Counts soldiers by exact object name, the dead who still lie there included, so zero means
  // that the body is gone as well.
  int Count(const std::string& name) {
    int n = 0;
    for (auto* s : field.World().FindAll<Soldier2AnimationScript>()) n += s->GetObject().Name == name ? 1 : 0;
    return n;
  }
};

TEST_F(Network, APatrolShotBeforeACheckIsReplacedThereAndOneShotJustBeforeItAtTheNext) {
  auto& network = field.World().CreateObject("Network").AddComponent<LevelNetwork>();
  network.VectorForSoldierPatrol = {{0, 0, 10}, {30, 0, 10}};
  field.Run(100);
  EXPECT_EQ(Count("Patrol"), 0) << "the first check is at two minutes";
  // Now at 121 s, one second past the first check.
  field.Run(21);
  // The handle reads as null once its soldier has been destroyed, which is what the checks further
  // down rely on.
  ostov::Object* first = network._soldierPatrol.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(glm::distance(first->Position(), ostov::Vec3(0, 0, 10)), 0, 1.5F) << "at the route's first point";
  auto* patrol = first->GetComponent<Soldier2AnimationScript>();
  // A patrol has nobody listed here, whereas an attack bot lists its controller, which must hear
  // of his death.
  EXPECT_TRUE(patrol->StopAmimatorSusb.empty());
  EXPECT_EQ(patrol->WalkDetectFire, 15);
  EXPECT_EQ(patrol->RunPoints.size(), 2U);
  EXPECT_TRUE(patrol->IsAutoDestroyAfterKill);

  // Shot at 233 s, still lying there at the 240 s check, gone at 243 s, replaced at 360 s.
  field.Run(112);
  Kill(*first);
  EXPECT_EQ(Level::TargetsInfo.size(), 1U);
  // This runs over the 240 s check. The body still filled the place then, so nobody new came, and
  // by 243 s the place is empty.
  field.Run(10);
  EXPECT_EQ(network._soldierPatrol.Get(), nullptr);
  EXPECT_EQ(Count("Patrol"), 0);
  field.Run(120);
  ASSERT_NE(network._soldierPatrol.Get(), nullptr);
  // The handle must hold a living replacement and not the soldier shot earlier.
  EXPECT_FALSE(network._soldierPatrol->GetComponent<Soldier2AnimationScript>()->StopAnimation());

  // The template itself keeps its own ranges: the next soldier from it is no patrol.
  ostov::Object& plain = field.Figure("Prefabs/Soldiers/Soldier", {50, 0, 50});
  EXPECT_NE(plain.GetComponent<Soldier2AnimationScript>()->WalkDetectFire, 15);
}

TEST_F(Network, NoPatrolWithoutARouteOrWhileThePlayerIsHeld) {
  // Two controllers, each lacking one condition: this one has no route, the other has a route but
  // a held player. A patrol from either would spoil the count of zero.
  auto& idle = field.World().CreateObject("Idle").AddComponent<LevelNetwork>();
  auto& held = field.World().CreateObject("Held").AddComponent<LevelNetwork2>();
  held.VectorForSoldierPatrol = {{0, 0, 10}};
  GameSettings::FirstPersonSniperIsNotFreezeState = false;
  field.Run(125);
  EXPECT_FALSE(idle._isBot);
  EXPECT_EQ(Count("Patrol"), 0);
  // The check at 120 s was used up although nothing came of it. Releasing the player therefore
  // brings no patrol at once, but only at 240 s, inside the run that follows.
  EXPECT_EQ(held.nextActionTime, 240) << "the check still moves on";
  GameSettings::FirstPersonSniperIsNotFreezeState = true;
  field.Run(120);
  // One and not two: the controller without a route still sends nobody.
  EXPECT_EQ(Count("Patrol"), 1);
}

// Lays out three flags at x 0, 4 and 40, each with a zone on the ground beneath it and a
// defender's place 60 m off. The first two stand close enough for one position to lie in reach of
// both.
struct Flags : Network {
  HoldFlags* flags = nullptr;
  ostov::Label* counter = nullptr;
  void SetUp() override {
    // The base goes first, as it clears the Level state and places the player whom the flags will
    // look for.
    Network::SetUp();
    GameSettings::NetworkGameType = NetworkGameType::FlagCapture;
    ostov::Object& holder = field.World().CreateObject("Capture");
    flags = &holder.AddComponent<HoldFlags>();
    for (const ostov::Vec3& at : {ostov::Vec3(0, 0, 0), ostov::Vec3(4, 0, 0), ostov::Vec3(40, 0, 0)}) {
      ostov::Object& flag = field.World().CreateObject("Flag");
      // The banner hangs 3 m up and is moved before its zone is created; moved afterwards, it
      // would carry the zone off the ground with it.
      flag.SetPosition(at + ostov::Vec3(0, 3, 0));
      field.World().CreateObject("Zone", &flag).SetPosition(at);
      flags->Flags.emplace_back(&flag.AddComponent<ostov::MeshRenderer>());
    }
    // The lists go by the flag's place in Flags: the defender of flag 0 comes from BotPositions0,
    // and so on.
    flags->BotPositions0 = {{0, 0, 60}};
    flags->BotPositions1 = {{10, 0, 60}};
    flags->BotPositions2 = {{40, 0, 60}};
    flags->GreenTexture = "materials/sport/figure_green";
    counter = &field.World().CreateObject("Counter").AddComponent<ostov::Label>();
    flags->CountFlags = counter;
    field.Wall({0, 5, 30}, {160, 10, 1});  // the defenders' fire does not reach the player
  }
  // Puts the camera at eye height, 1.6 m above the given ground point.
  void StandAt(const ostov::Vec3& feet) { field.Camera()->SetPosition(feet + ostov::Vec3(0, 1.6F, 0)); }
};

TEST_F(Flags, AHeldZoneFillsOverAMinuteWhileItsDefenderFightsAndLeavingStartsItAgain) {
  StandAt({1, 0, 1});  // within reach of the first two flags: the first in the list is held
  field.Run(5.1);
  // The hold begins at the check near 5 s, and the defender is looked for 0.2 s later.
  EXPECT_EQ(flags->_holdedFlag, 0);
  field.Run(0.2);
  // Counted before it is indexed: Bots[0] on a map without that key would add an empty entry and
  // hide that no defender came.
  ASSERT_EQ(flags->Bots.count(0), 1U);
  ostov::Object* defender = flags->Bots[0].Get();
  ASSERT_NE(defender, nullptr);
  auto* soldier = defender->GetComponent<Soldier2AnimationScript>();
  EXPECT_TRUE(soldier->IsProne());
  // While the zone is held the defender fights without having to see the player, who is behind the
  // wall, and his range of 1600 m easily covers the 60 m between them.
  EXPECT_FALSE(soldier->IsDetectByVisual);
  EXPECT_EQ(soldier->WalkDetectFire, 1600);

  field.Run(30);
  // 30 s of the 60 s needed, give or take the moment at which the hold began.
  EXPECT_NEAR(flags->CurrentValue(), 0.5F, 0.05F);
  StandAt({0, 0, -80});
  // Long enough for the next check to notice that the player has left; -1 then stands for no flag
  // held.
  field.Run(5);
  EXPECT_EQ(flags->_holdedFlag, -1);
  EXPECT_EQ(flags->CurrentValue(), 0);
  EXPECT_TRUE(soldier->IsDetectByVisual) << "away from the zone he must see the player again";

  StandAt({0, 0, 0});
  field.Run(5.3);
  // Compared by address: coming back must wake the old defender and not add a second one.
  EXPECT_EQ(flags->Bots[0].Get(), defender) << "the same defender fights again";
  EXPECT_FALSE(soldier->IsDetectByVisual);
  // The whole minute is needed again, since leaving threw away the half already gained.
  field.Run(61);
  EXPECT_TRUE(flags->HappendFalgs[0]);
  EXPECT_EQ(counter->Text(), "Захвачено: 1");
  EXPECT_EQ(flags->Flags[0]->MaterialPath, "materials/sport/figure_green");
}

TEST_F(Flags, AKilledDefenderIsReplacedOnTheNextHoldAndTheLastFlagEndsTheBattle) {
  StandAt({0, 0, 0});
  field.Run(5.3);
  ostov::Object* defender = flags->Bots[0].Get();
  ASSERT_NE(defender, nullptr);
  Kill(*defender);
  // Long enough for the dead man to be removed, after which his handle is null although his key is
  // still in the map.
  field.Run(11);
  EXPECT_EQ(flags->Bots[0].Get(), nullptr) << "taken away after his death";
  // Leaving and returning starts a new hold, and it is the start of a hold that brings in a
  // defender where there is none.
  StandAt({0, 0, -80});
  field.Run(5);
  StandAt({0, 0, 0});
  field.Run(5.3);
  ASSERT_NE(flags->Bots[0].Get(), nullptr) << "a removed defender counts as none";
  field.Run(61);
  EXPECT_TRUE(flags->HappendFalgs[0]);
  flags->HoldFlag(7);  // no such flag: it must not count among the taken
  EXPECT_EQ(flags->CapturedCount(), 1);

  for (int next : {1, 2}) {
    StandAt(flags->Flags[next]->GetObject().Child(0).Position());
    // Up to 5 s until the check, 60 s of filling, and a few seconds to spare.
    field.Run(71);
    EXPECT_EQ(counter->Text(), "Захвачено: " + std::to_string(next + 1));
  }
  bool said = false;
  // Searched by its text through the whole world, because the final window is put up by the game
  // and the test has no handle to it.
  for (auto* label : field.World().FindAll<ostov::Label>()) said |= label->Text() == "Все зоны захвачены!";
  EXPECT_TRUE(said);
}

// The flag-capture ground as a scene writes it: walking into a zone holds its banner, the bar and
// its percentage fill over the minute while the defender lies at his place, and the banner takes
// the captured material; the second banner ends the battle with the final window.
// The game's content with the flag-capture ground beside its scenes, removed with the fixture.
struct FlagCaptureScene : ::testing::Test {
  // The process number in the name keeps tests that run in parallel from sharing, and deleting,
  // one another's copy.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("talvorek-flags-" + std::to_string(::getpid()));
  void SetUp() override {
    namespace fs = std::filesystem;
    testing::FieldStage registered;  // the game's components, as the stage registers them
    const fs::path content = ostov::Engine::ContentRoot();
    // Clears what a broken run may have left: without the overwrite option, copying onto files
    // that exist throws.
    fs::remove_all(root);
    fs::copy(content, root, fs::copy_options::recursive);
    // The scene lies with the tests, beside the content folder, and is put among the copied scenes
    // so that LoadScene finds it by name while the real content stays untouched.
    fs::copy_file(content.parent_path() / "tests/missions/scenes/FlagCapture.yaml", root / "scenes/FlagCapture.yaml");
    GameSettings::NetworkGameType = NetworkGameType::FlagCapture;
    Level::Clear();
  }
  void TearDown() override {
    GameSettings::NetworkGameType = NetworkGameType::Default;
    // The test's engine is a local and is gone by now, so nothing is still working from the folder
    // when it is deleted.
    std::filesystem::remove_all(root);
  }
};

TEST_F(FlagCaptureScene, TheGroundsBannersAreHeldAndTakenThroughItsOwnScreen) {
  {
    ostov::Engine engine(root);
    engine.GetContent().LoadScene("FlagCapture");
    ostov::World& world = engine.GetWorld();
    engine.Run(0.5);
    auto* flags = world.FindFirst<HoldFlags>();
    ASSERT_NE(flags, nullptr);
    ostov::Object& eye = *world.Find("Eye");
    auto& counter = *world.Find("Screen/Counter")->GetComponent<ostov::Label>();
    // The second argument makes the search include inactive objects: the progress bar is hidden
    // until a zone is held, and a plain search would miss it.
    ostov::Object& progress = *world.Find("Screen/Progress", true);
    auto& bar = *world.Find("Screen/Progress/Bar", true)->GetComponent<ostov::UiImage>();
    auto& percent = *world.Find("Screen/Progress/Percent", true)->GetComponent<ostov::Label>();
    EXPECT_EQ(counter.Text(), "Захвачено: 0");
    EXPECT_FALSE(progress.ActiveSelf());

    eye.SetPosition({1, 1.6F, 1});
    // The clock reaches 5.5 s, just past a check.
    engine.Run(5);
    EXPECT_TRUE(progress.ActiveSelf()) << "held at the next check";
    engine.Run(30);
    // The wider tolerance takes in the time between the check and this reading.
    EXPECT_NEAR(bar.FillAmount, 0.5F, 0.1F);
    EXPECT_EQ(percent.Text().back(), '%');
    ASSERT_EQ(flags->Bots.count(0), 1U);
    ASSERT_NE(flags->Bots[0].Get(), nullptr);
    EXPECT_NEAR(flags->Bots[0]->Position().z, 60, 1) << "the defender lies at his place";
    // 61 s in all since the zone was seen to be held, so the minute is over.
    engine.Run(31);
    EXPECT_EQ(counter.Text(), "Захвачено: 1");
    EXPECT_FALSE(progress.ActiveSelf());
    EXPECT_EQ(world.Find("Capture/Flag0")->GetComponent<ostov::MeshRenderer>()->MaterialPath,
              "materials/sport/figure_green");
    // The other banner keeps its own material: the change must touch the captured flag alone.
    EXPECT_EQ(world.Find("Capture/Flag1")->GetComponent<ostov::MeshRenderer>()->MaterialPath,
              "materials/kit/red_paint");

    eye.SetPosition({40, 1.6F, 1});
    // Covers the wait for a check and the minute of filling, with a margin.
    engine.Run(71);
    EXPECT_EQ(counter.Text(), "Захвачено: 2");
    bool said = false;
    for (auto* label : world.FindAll<ostov::Label>()) said |= label->Text() == "Все зоны захвачены!";
    EXPECT_TRUE(said);
  }
}

// The ground's attackers' controller: a bot brought in from the soldier template, as a network
// set-up would, makes for one of the banners' zones, and once shot is taken away 3 s later and the
// next wave is timed.
TEST_F(FlagCaptureScene, AnAttackerMakesForABannerAndOnceDeadIsTakenAwayBeforeTheNextWave) {
  ostov::Engine engine(root);
  engine.GetContent().LoadScene("FlagCapture");
  ostov::World& world = engine.GetWorld();
  engine.Run(0.1);
  auto* attack = world.FindFirst<BotAttack>();
  ASSERT_NE(attack, nullptr);
  // The first place lies at height 0, so the level below which a bot counts as fallen is 0 - 60.
  EXPECT_EQ(attack->yControlPosition, -60) << "60 m below the first place they come from";
  ostov::Object& bot = engine.GetContent().Instantiate("Prefabs/Soldiers/Soldier");
  bot.SetPosition({0, 0, 70});
  // Sets the bot up as an attacker: this gives him his goal and lists the controller as the one to
  // be told of his death.
  attack->SetSettengSoldier(&bot, false);
  // The controller looks after the bots in this list. The test makes the bot itself, so it also
  // has to enter him.
  attack->Prefabs.emplace_back(&bot);
  auto* soldier = bot.GetComponent<Soldier2AnimationScript>();
  ASSERT_EQ(soldier->RunPoints.size(), 1U);
  const ostov::Vec3 goal = soldier->RunPoints[0];
  // The zone is drawn at random, so either of the two is right.
  EXPECT_TRUE(goal == ostov::Vec3(0, 0, 0) || goal == ostov::Vec3(40, 0, 0)) << "a banner's zone";
  EXPECT_FALSE(soldier->IsGoToTargetAfterShot);
  engine.Run(1);

  const ostov::Vec3 chest = bot.Find("Hips/Spine")->Position() + ostov::Vec3(0, 0.2F, 0);
  ASSERT_TRUE(testing::ShootAlongRay(world, chest + ostov::Vec3(0, 0, 20), chest));
  engine.Run(1);
  EXPECT_NE(world.Find(bot.Name), nullptr) << "still lying there";
  // He leaves the list at his death, while the body stays for its 3 s. The next wave therefore
  // does not wait for the removal.
  EXPECT_TRUE(attack->Prefabs.empty());
  // The delay is drawn from 5 to 9 s and one second has passed, so at least 4 remain.
  EXPECT_GE(attack->_delayCreate, 4);
  // Four seconds after the shot, one more than the body is left lying.
  engine.Run(3);
  for (const auto* s : world.FindAll<Soldier2AnimationScript>()) EXPECT_FALSE(s->StopAnimation()) << "taken away";
}

TEST_F(Network, AttackBotsDrawTheirCharacterWithinTheirBounds) {
  auto& bots = field.World().CreateObject("Bots").AddComponent<BotAttack>();
  bots.IsAllowProne = false;
  for (NetworkGameType kind : {NetworkGameType::Default, NetworkGameType::FlagCapture}) {
    GameSettings::NetworkGameType = kind;
    // The traits are drawn at random, so twelve bots in each mode are held against the bounds. A
    // single draw could meet them by luck.
    for (int i = 0; i < 12; ++i) {
      ostov::Object& bot = field.Figure("Prefabs/Soldiers/Soldier", {float(i), 0, 40});
      bots.SetSettengSoldier(&bot, false);
      auto* s = bot.GetComponent<Soldier2AnimationScript>();
      // The gap between the two difficulty values is fixed by the mode and not drawn: 0.5 in flag
      // capture, 2 otherwise.
      const float spread = kind == NetworkGameType::FlagCapture ? 0.5F : 2;
      EXPECT_FLOAT_EQ(s->SoldierDifficult - s->SoldierDifficultMin, spread);
      EXPECT_FALSE(s->IsProneAfterRun);
      EXPECT_GE(s->WalkDetectFire, 10);
      EXPECT_LT(s->WalkDetectFire, 60);
      // The crouching range is derived from the one drawn and has no draw of its own: 30 m walking
      // gives 15 m crouching.
      EXPECT_EQ(s->CroachDetectFire, s->WalkDetectFire * 0.5F);
      EXPECT_GE(s->MaxVisualDistanse, 100);
      EXPECT_LT(s->MaxVisualDistanse, 250);
      EXPECT_EQ(s->RunPoints.size(), 1U);
      // There is no HoldFlags in this world, so even in the flag-capture mode the bot has no zone
      // to make for and is sent at the player.
      EXPECT_EQ(s->NavigationStopBeforeTarget.Get(), field.Camera()) << "sent at the player";
      ASSERT_EQ(s->StopAmimatorSusb.size(), 1U);
      EXPECT_EQ(s->StopAmimatorSusb[0].Get(), &bots);
      // Removed at once, before the next bot is set up, so that the bots do not pile up in the
      // field.
      field.World().DestroyNow(bot);
    }
  }
}

TEST_F(Network, DeadAndFallenBotsAreTakenAwayAndTheNextWaveIsTimed) {
  auto& bots = field.World().CreateObject("Bots").AddComponent<BotAttack>();
  bots.InitPositions = {{0, 0, 40}};
  ostov::Object& dead = field.Figure("Prefabs/Soldiers/Soldier", {0, 0, 40});
  ostov::Object& fallen = field.Figure("Prefabs/Soldiers/Soldier", {10, 0, 40});
  for (ostov::Object* bot : {&dead, &fallen}) {
    bots.SetSettengSoldier(bot, false);
    bots.Prefabs.emplace_back(bot);
  }
  field.Run(0.1);
  EXPECT_EQ(bots.yControlPosition, -60);
  // A delay set by hand shows that EnemyDead, called with everyone alive, starts no new countdown.
  bots._delayCreate = 4;
  bots.EnemyDead();
  EXPECT_EQ(bots._delayCreate, 4) << "nobody died";
  // Put back to zero so that the delay read at the end must come from the losses that follow.
  bots._delayCreate = 0;

  Kill(dead);
  EXPECT_EQ(bots.Prefabs.size(), 1U) << "the bot's death reached its controller";
  field.Run(3.1);
  // Both bots bear this name. Finding the second one proves both that the dead one is gone and
  // that the living one was left alone.
  EXPECT_EQ(field.World().Find("AttackBot"), &fallen);

  // With his script and his agent off, nothing can bring him back to the ground. He is put at -70,
  // below the limit of -60.
  fallen.GetComponent<Soldier2AnimationScript>()->SetEnabled(false);
  fallen.GetComponent<ostov::NavMeshAgent>()->SetEnabled(false);
  fallen.SetPosition({10, -70, 40});
  field.Run(0.5);
  EXPECT_TRUE(bots.Prefabs.empty());
  EXPECT_EQ(field.World().Find("AttackBot"), nullptr);
  // A delay of at least 5 s, less the 0.5 s that has just run.
  EXPECT_GE(bots._delayCreate, 4.5F) << "a new wave in 5 to 9 s";
}

TEST_F(Network, ABotTheSceneTookAwayNoLongerHoldsBackTheNextWave) {
  // The last bot is lost once by a bullet and once by a fall, since the two losses are noticed in
  // different ways and both must cope with the missing one.
  for (const bool falls : {false, true}) {
    auto& bots = field.World().CreateObject("Bots").AddComponent<BotAttack>();
    bots.InitPositions = {{0, 0, 40}};
    // Both passes share one world, so the second pair is placed 20 m further along, clear of what
    // the first has left.
    ostov::Object& gone = field.Figure("Prefabs/Soldiers/Soldier", {falls ? 20.0F : 0.0F, 0, 40});
    ostov::Object& last = field.Figure("Prefabs/Soldiers/Soldier", {falls ? 30.0F : 10.0F, 0, 40});
    for (ostov::Object* bot : {&gone, &last}) {
      bots.SetSettengSoldier(bot, false);
      bots.Prefabs.emplace_back(bot);
    }
    field.Run(0.1);
    // Taken away without having died, so no death is reported. His entry must not keep the list
    // from counting as empty once the last bot is lost.
    gone.GetComponent<Soldier2AnimationScript>()->DestroySoldier();
    field.Run(0.1);
    if (falls) {
      last.GetComponent<Soldier2AnimationScript>()->SetEnabled(false);
      last.GetComponent<ostov::NavMeshAgent>()->SetEnabled(false);
      last.SetPosition({10, -70, 40});
      field.Run(0.1);
    } else {
      Kill(last);
    }
    EXPECT_TRUE(bots.Prefabs.empty()) << "the last one " << (falls ? "fell" : "died");
    EXPECT_GE(bots._delayCreate, 4.5F) << "a new wave in 5 to 9 s";
  }
}

TEST_F(Network, AnAvatarWalksStopsAndTurnsAsItsPlayerDoes) {
  ostov::Object& body = field.Figure("Prefabs/Soldiers/NetworkAvatar", {0, 0, 20});
  auto& avatar = *body.GetComponent<NetowkEnemy>();
  auto& animator = *body.GetComponent<ostov::Animator>();
  field.Run(0.1);
  const ostov::Quat east = ostov::QuatFromEuler({0, 90, 0});
  // The position given lies 0.9 m above the feet. A height of 1.05 is thus a rise of 0.15 m, which
  // is ignored, while the 1.2 sent later is a rise of 0.3 m, which the body follows.
  avatar.SetMove({0, 0.9F + 0.15F, 21}, {1, 0, 0}, 0, east, 1.8F, 0.2F);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.5F) << "a slow step still walks";
  EXPECT_EQ(body.Position().y, 0) << "0.15 m is no change of height";
  field.Run(0.5);
  avatar.SetMove({0, 0.9F + 0.3F, 22}, {1, 0, 0}, 0, east, 1.8F, 3);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.5F);
  EXPECT_NEAR(body.Position().y, 0.3F, 1e-5F);
  field.Run(1.1);
  EXPECT_FALSE(avatar.IsMove) << "no news for a second: he stands";

  struct Case {
    float yaw;
    float aim;
    float round;
  };
  // The body faces 90 degrees. A look toward 150 is 60 away and is met by the aim alone; toward
  // 210 it is 120 away, and he must turn his feet as well.
  for (const Case& c : {Case{150, 60, 0}, Case{210, 120, 120}}) {
    avatar.SetStay(body.Position() + ostov::Vec3(0, 0.9F, 0), ostov::Forward(ostov::QuatFromEuler({0, c.yaw, 0})),
                   ostov::QuatFromEuler({0, c.yaw, 0}), 1.8F);
    EXPECT_NEAR(animator.GetFloat("HorAimAngle"), c.aim, 0.01F) << c.yaw;
    EXPECT_NEAR(animator.GetFloat("RoundAngle"), c.round, 0.01F) << c.yaw;
  }
  // During the turn the animation does the moving and the body keeps its old heading. It takes the
  // new one, 210, when the turn ends and RoundAngle returns to 0.
  EXPECT_NEAR(ostov::EulerFromQuat(body.Rotation()).y, 90, 0.01F) << "the body turns only after the turn";
  field.Run(1.1);
  EXPECT_EQ(animator.GetFloat("RoundAngle"), 0);
  EXPECT_NEAR(ostov::EulerFromQuat(body.Rotation()).y, 210, 0.01F);
}

TEST_F(Network, AHiddenSniperFiresRealBulletsAtAPlayerInHisConeAndShowsHimselfAfterHisFourthShot) {
  // The shots are flown by the real solver, which takes its air and rifle from these static
  // fields. They are released at the end so that later tests do not meet them.
  WeaponState::Environment = std::make_shared<BaseEnvironment>();
  WeaponState::Rifle = FirstPersonSniper::InitRifle(RiflesEnum::SVD, true);
  ASSERT_TRUE(WeaponState::Rifle);
  // Emptied so that the counts below are the sniper's shots and nothing else.
  WeaponState::Rifle->LastShoting.clear();
  field.Camera()->SetPosition({30, 1.6F, 1200});
  // The trigger is moved along with the camera, as the two are separate objects and the player has
  // to be in one place. He is 30 m aside at 1200 m, about 1.4 degrees off the sniper's axis.
  field.World().FindWithTag("PlayerTrigger").front()->SetPosition({30, 0.9F, 1200});
  ostov::Object& body = field.Figure("Prefabs/Soldiers/NetworkAvatar", {0, 0, 0});
  auto& sniper = *body.GetComponent<NetowkEnemy>();
  sniper.HeadPosition = {0, 2.2F, 0.6F};
  sniper.HeadForward = {0, 0, 1};
  sniper.SetRifle(RiflesEnum::ORSIS338);
  EXPECT_EQ(sniper.MaxVisualDistanse, 1500);
  sniper.SetIsSurpriseAttack(true);
  // The fourth shot falls between 6.4 s and 6.6 s, so the sniper can be checked just before it,
  // still hidden, and just after it, in view.
  field.Run(6.4);
  EXPECT_EQ(WeaponState::Rifle->LastShoting.size(), 3U);
  EXPECT_FALSE(sniper.IsVisibleSurptiseAttack());
  field.Run(0.2);
  ASSERT_EQ(WeaponState::Rifle->LastShoting.size(), 4U);
  EXPECT_TRUE(sniper.IsVisibleSurptiseAttack());
  // The newest shot is at the back of the list and is itself a chain of segments: its front is
  // where the flight begins, its back where it ends.
  const BulletSegementPath& first = WeaponState::Rifle->LastShoting.back().front();
  EXPECT_TRUE(first.IsSurpriseAttack);
  EXPECT_EQ(first.ShotID, 4);
  EXPECT_GT(WeaponState::Rifle->LastShoting.back().back().Point.z, 1100) << "the solver flew it the whole way";

  // Beside his cone he sees nothing.
  field.Camera()->SetPosition({900, 1.6F, 800});
  // The camera is now some 1204 m away, still within his 1500 m, but about 48 degrees off his
  // axis. The cone must be what refuses it, not the distance.
  EXPECT_FALSE(sniper.See().has_value());
  WeaponState::Rifle.reset();
  WeaponState::Environment.reset();
}

// A hidden sniper gets no arrow at the screen's edge until he has shown himself.
TEST_F(Network, AHiddenSniperHasNoArrowUntilHeShowsHimself) {
  ostov::Object& hud = field.World().CreateObject("TargetDirection");
  hud.AddComponent<ostov::UiRect>();
  ostov::Object& sprite = field.World().CreateObject("Arrow", &hud);
  sprite.AddComponent<ostov::UiRect>();
  auto& image = sprite.AddComponent<ostov::UiImage>();
  // The sprite is a pattern for the arrows and stays hidden itself.
  sprite.SetActive(false);
  ostov::Object& hidden = field.Figure("Prefabs/Soldiers/NetworkAvatar", {0, 0, 0});
  ostov::Object& open = field.Figure("Prefabs/Soldiers/NetworkAvatar", {10, 0, 0});
  // Set before the map is added, so the map's first look at the enemies already finds him hidden.
  hidden.GetComponent<NetowkEnemy>()->SetIsSurpriseAttack(true);
  auto& map = hud.AddComponent<MiniMap>();
  map.OffScreenSprite = &image;
  field.Run(0.1);
  const auto arrowed = [&map](const ostov::Object& enemy) {
    // Matched by address, since both avatars come from the same prefab and could not be told apart
    // by name.
    return std::any_of(map.Arrows().begin(), map.Arrows().end(),
                       [&](const MiniMap::ArrowInfo& a) { return a.Object.Get() == &enemy; });
  };
  EXPECT_FALSE(arrowed(hidden));
  EXPECT_TRUE(arrowed(open));
  hidden.GetComponent<NetowkEnemy>()->SetIsSurpriseAttack(false);
  // The arrows are rebuilt on the spot, so the change shows without another frame being run.
  map.Recreate();
  EXPECT_TRUE(arrowed(hidden));
}

}  // namespace
}  // namespace talvorek

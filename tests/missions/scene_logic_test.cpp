/*
 * Drives a SceneLogic through its public calls and reads the outcome from which director is
 * playing and from what the preferences store holds. Every test builds at least one Mission, whose
 * constructor installs new in-memory preferences, so stored progress cannot leak from one mission
 * to the next. A test normally steps the world once before it sends kills, deaths or motor starts,
 * and anything the logic reads at its start has to be set before that step. Waiting is simulated
 * by stepping the world, so delays are checked by running to just before and just after them.
 */
#include "missions/scene_logic.h"

#include <gtest/gtest.h>

#include "core/prefs/global_variables.h"
#include "core/prefs/progress_records.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/level.h"

namespace talvorek {
namespace {

// The duration of 1000 far exceeds the few seconds a test runs, so a director that no longer plays
// was stopped and did not simply reach its end.
ostov::TimelineRef LongTimeline() {
  auto t = std::make_shared<ostov::Timeline>();
  t->Duration = 1000;
  return t;
}

// A mission of `motors` motors with kill cues, a failure and a final timeline; nothing plays yet.
struct Mission {
  ostov::World world;
  SceneLogic* logic = nullptr;
  // Handles and not raw pointers, because the logic removes the motors before a checkpoint;
  // Playing() depends on a removed motor testing false.
  std::vector<ostov::Handle<ostov::Director>> motors;
  ostov::Director* fail = nullptr;
  ostov::Director* final = nullptr;
  ostov::Director* cueThree = nullptr;
  ostov::Director* child = nullptr;

  explicit Mission(int count = 5, std::string level = "Kelmor3", bool isContinue = false) {
    // A new store replaces the one left by the previous Mission. A test that wants stored progress
    // must therefore write it after this constructor and before the first step.
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    ostov::Scene& scene = world.CreateScene("Mission");
    ostov::World::Batch batch(world);
    ostov::Object& root = scene.CreateObject("Logic");
    logic = &root.AddComponent<SceneLogic>();
    logic->LevelName = level;
    logic->LevelNameHystory = level + "_History";
    logic->IsContinue = isContinue;
    for (int i = 0; i < count; ++i) {
      motors.push_back(Director(scene, "Motor" + std::to_string(i)));
      // Motors and Keys are filled in step, so StartMotor(2) and Playing() == 2 speak of the same
      // motor.
      logic->Keys.emplace_back(motors.back());
    }
    fail = Director(scene, "Fail");
    final = Director(scene, "Final");
    cueThree = Director(scene, "MinusThree");
    // Not handed to the logic here: the test of the side timeline sets ChildNextMotor itself.
    child = Director(scene, "Child");
    logic->FailDirector = fail;
    logic->FinalDirector = final;
    logic->AudioMinusThree = cueThree;
  }
  static ostov::Director* Director(ostov::Scene& scene, const std::string& name) {
    ostov::Director& d = scene.CreateObject(name).AddComponent<ostov::Director>();
    // With no director starting by itself, whatever plays was started by the logic.
    d.PlayOnAwake = false;
    d.SetTimeline(LongTimeline());
    return &d;
  }
  void Run(double seconds) {
    // Adding 0.1 repeatedly is inexact in binary, so a run can take one step more than expected:
    // Run(1) makes eleven, because ten additions give slightly less than 1. The checks on delays
    // leave room for this.
    for (double t = 0; t < seconds; t += 0.1) world.Step(0.1F);
  }
  // Gives the lowest playing index, so a second motor playing at a higher index goes unnoticed; -1
  // when no motor plays. The failure and final directors are not looked at.
  int Playing() const {
    for (size_t i = 0; i < motors.size(); ++i)
      if (motors[i] && motors[i]->IsPlaying()) return static_cast<int>(i);
    return -1;
  }
  static int Stored(const std::string& key) {
    // Loads a new record from the store, so it sees only what was really saved. The key must be
    // one the record lists.
    LevelsPrefs levels;
    levels.Load();
    return levels.Levels.at(key);
  }
};

TEST(SceneLogic, AKillWaitStartsTheNextMotorWithItsCueAndCountsNoFurther) {
  Mission m;
  m.Run(0.1);
  m.logic->StartMotor(1, true);
  m.logic->WaitEnemyDead(3);
  m.logic->EnemyDead();
  m.logic->EnemyDead();
  // Two kills of the three awaited leave motor 1 running; the third brings the count to zero and
  // starts 1 + 1 = 2.
  EXPECT_EQ(m.Playing(), 1);
  m.logic->EnemyDead();
  EXPECT_EQ(m.Playing(), 2);
  EXPECT_TRUE(m.cueThree->IsPlaying());
  EXPECT_FALSE(m.motors[1]->GetObject().ActiveSelf());
  // A kill beyond the awaited number must not move on to motor 3.
  m.logic->EnemyDead();
  EXPECT_EQ(m.logic->CurrentMotor(), 2);
  EXPECT_TRUE(m.logic->IsLevelsEnemyDeads());
}

TEST(SceneLogic, TheSideTimelinePlaysOnceAndAMotorStartForgetsIt) {
  Mission m;
  m.Run(0.1);
  m.logic->ChildNextMotor = m.child;
  m.logic->WaitEnemyDeadForNextMotor(2);
  m.logic->EnemyDead();
  m.logic->EnemyDead();
  EXPECT_TRUE(m.child->IsPlaying());
  EXPECT_EQ(m.logic->ChildNextMotor, nullptr);

  // Stopped by hand, so that the last check can only see a new start.
  m.child->Stop();
  m.logic->ChildNextMotor = m.child;
  m.logic->WaitEnemyDeadForNextMotor(2);
  m.logic->EnemyDead();
  // Comes between the two awaited kills: without the reset, the second kill would start the side
  // timeline.
  m.logic->StartMotor(1);
  m.logic->EnemyDead();
  EXPECT_FALSE(m.child->IsPlaying());
}

TEST(SceneLogic, TheFinalTimelineCompletesTheLevelForGood) {
  Mission m;
  ostov::Preferences::Shared().SetInt("currentresearchweapon", static_cast<int>(RiflesEnum::VSS));
  m.Run(0.1);
  EXPECT_EQ(ostov::Preferences::Shared().GetInt("VSSexperienceforresearchweapon"), 0);
  // Five motors have the indices 0 to 4; 5, one past the last, stands for the final timeline.
  m.logic->StartMotor(5);
  EXPECT_TRUE(m.final->IsPlaying());
  EXPECT_EQ(Mission::Stored("Kelmor3"), 1);
  m.logic->StartMotor(5, true);
  EXPECT_EQ(ostov::Preferences::Shared().GetInt("VSSexperienceforresearchweapon"), ExperienceRewards::MissionWon)
      << "the won mission earns its experience once, for the rifle under research";
  m.logic->DeadSignal();
  EXPECT_FALSE(m.fail->IsPlaying()) << "a round that strikes the player after the win fails nothing";
  EXPECT_EQ(Mission::Stored("Kelmor3"), 1);
  m.logic->OutOfAmmo();
  // Three seconds outlast the delay between the last cartridge and the failure.
  m.Run(3);
  EXPECT_FALSE(m.fail->IsPlaying());
}

TEST(SceneLogic, TheLastCartridgeFailsOnlyWhenItDidNotWin) {
  {
    Mission m;
    m.Run(0.1);
    m.logic->OutOfAmmo();
    // Together with the next run this brackets the delay: no failure after about 1.5 s, failure by
    // about 2.5 s.
    m.Run(1.5);
    EXPECT_FALSE(m.fail->IsPlaying());
    m.Run(1);
    EXPECT_TRUE(m.fail->IsPlaying());
  }
  {
    // The last round is still flying when the cartridges run out; it hits and the mission is won.
    Mission m;
    m.Run(0.1);
    m.logic->OutOfAmmo();
    m.Run(1);
    m.logic->StartMotor(5);
    m.Run(2);
    EXPECT_FALSE(m.fail->IsPlaying());
    EXPECT_TRUE(m.final->IsPlaying());
  }
}

// A stored stage that is no listed checkpoint, or none the scene has, goes back to the
// checkpoint before it, or to the start.
TEST(SceneLogic, AStoredCheckpointResumesAndAnotherStageGoesBackToTheCheckpointBeforeIt) {
  struct Case {
    int Stored;
    int Expected;
  };
  // With checkpoints 2 and 3, a stored 4 falls back to 3, and 1 has no checkpoint before it and
  // gives 0. 7 is beyond the five motors and -2 is below them, and both go to the start, not to
  // the nearest checkpoint.
  for (const Case c : {Case{3, 3}, Case{2, 2}, Case{4, 3}, Case{1, 0}, Case{7, 0}, Case{-2, 0}}) {
    Mission m(5, "Kelmor4", true);
    m.logic->Fixed = {2, 3};
    {
      LevelsPrefs levels;
      levels.Load();
      levels.Levels.at("Kelmor4_History") = c.Stored;
      levels.Save();
    }
    m.Run(0.1);
    EXPECT_EQ(m.Playing(), c.Expected) << c.Stored;
    EXPECT_FALSE(m.final->IsPlaying()) << c.Stored;
    // Resuming at a checkpoint must not mark the level itself as completed.
    EXPECT_EQ(Mission::Stored("Kelmor4"), 0) << c.Stored;
  }
}

TEST(SceneLogic, AResumedCheckpointRunsAloneAndIsReplayedOnARetry) {
  Mission m(5, "Kelmor4", true);
  m.motors[0]->PlayOnAwake = true;  // as in a scene, the first motor starts by itself
  m.logic->Fixed = {2};
  {
    LevelsPrefs levels;
    levels.Load();
    // 3 is not listed in Fixed, so the mission resumes at 2, and the stored stage is 2 by the end
    // of the test.
    levels.Levels.at("Kelmor4_History") = 3;
    levels.Save();
  }
  m.Run(0.1);
  // Left in the scene, the first motor would play by itself beside the resumed one.
  EXPECT_EQ(m.world.Find("Motor0", true), nullptr);
  EXPECT_EQ(m.Playing(), 2);
  m.logic->DeadSignal();
  m.logic->Reseration();
  EXPECT_EQ(m.Playing(), 2);
  EXPECT_EQ(Mission::Stored("Kelmor4_History"), 2);
}

TEST(SceneLogic, ARetryRefundsTheShotsSinceTheCheckpointAndReplaysIt) {
  Mission m;
  m.logic->Fixed = {3};
  m.Run(0.1);
  m.logic->DistributeCartridge(20);
  m.logic->StartMotor(3);
  EXPECT_EQ(Mission::Stored("Kelmor3_History"), 3);
  m.Run(0.1);  // the motors before the checkpoint are gone
  EXPECT_EQ(m.world.Find("Motor0", true), nullptr);
  m.logic->InitPosition(0);  // no player: only the counters
  for (int i = 0; i < 5; ++i) {
    ++Level::CurrentShotCount;
    ++Level::ShotCountOnLevel;
  }
  m.logic->DeadSignal();
  EXPECT_TRUE(m.fail->IsPlaying());
  // Death stops the running motor as well as starting the failure; the retry then starts motor 3
  // again.
  EXPECT_EQ(m.Playing(), -1);
  m.logic->Reseration();
  EXPECT_EQ(Level::ShotCountOnLevel, 0);
  EXPECT_EQ(m.Playing(), 3);
  EXPECT_FALSE(m.fail->IsPlaying());
}

// A stand-in for a spawned soldier: alive until told otherwise.
struct Figure : ostov::Component, IEnemySoldier {
  OSTOV_COMPONENT(Figure)
  bool Dead = false;
  // A true answer marks the soldier as dead, which is what ClearPrefabs goes by when it picks whom
  // to switch off at once.
  bool StopAnimation() const override { return Dead; }
};
OSTOV_DESCRIBE(Figure) {}

TEST(SceneLogic, ClearedSoldiersStillAliveLeaveTheFightAtOnceAndTheDeadLieThreeSeconds) {
  static const bool registered = (ostov::TypeRegistry::Shared().Add<Figure>(), true);
  (void)registered;
  Mission m;
  ostov::Scene& scene = m.world.ActiveScene();
  ostov::Object& living = scene.CreateObject("Living");
  living.AddComponent<Figure>();
  ostov::Object& dead = scene.CreateObject("Dead");
  dead.AddComponent<Figure>().Dead = true;
  ostov::Object& crate = scene.CreateObject("Crate");
  m.logic->Prefabs = {&living, &dead, &crate};
  // The references above dangle once the objects are destroyed; handles can still be asked and
  // then test false.
  const ostov::Handle<ostov::Object> livingHandle(&living), deadHandle(&dead), crateHandle(&crate);
  m.Run(0.1);

  m.logic->ClearPrefabs();
  EXPECT_TRUE(m.logic->Prefabs.empty());
  EXPECT_FALSE(living.ActiveSelf()) << "a living soldier would fire on for the three seconds";
  EXPECT_TRUE(dead.ActiveSelf());
  EXPECT_TRUE(crate.ActiveSelf());
  // About 2.8 s and then 3.2 s: the bodies are still there just before the three seconds end and
  // gone just after.
  m.Run(2.8);
  EXPECT_TRUE(deadHandle);
  m.Run(0.4);
  EXPECT_FALSE(livingHandle);
  EXPECT_FALSE(deadHandle);
  EXPECT_FALSE(crateHandle);
}

TEST(SceneLogic, TheFallenPlayerFailsTheAttemptOnceHoweverOftenHeIsHit) {
  Mission m;
  m.Run(0.1);
  m.logic->StartMotor(2, true);
  m.logic->DeadSignal();
  EXPECT_TRUE(m.fail->IsPlaying());
  m.fail->Stop();  // its window is up and waits for an answer
  m.logic->DeadSignal();
  m.logic->OutOfAmmo();
  m.Run(2.5);
  EXPECT_FALSE(m.fail->IsPlaying());
  m.logic->Reseration();
  // No checkpoint is listed, so the retry begins at motor 0 although motor 2 had been reached.
  EXPECT_EQ(m.Playing(), 0);
  m.logic->DeadSignal();
  EXPECT_TRUE(m.fail->IsPlaying()) << "the next attempt can fail again";
}

TEST(SceneLogic, KillsAfterADeathStartNoMotor) {
  Mission m;
  m.Run(0.1);
  m.logic->StartMotor(1, true);
  m.logic->WaitEnemyDead(2);
  m.logic->DeadSignal();
  m.logic->EnemyDead();
  m.logic->EnemyDead();
  // The kills are still counted down from 2 to 0, but reaching zero starts nothing once the
  // attempt is lost.
  EXPECT_EQ(m.logic->CurrentLiving(), 0);
  EXPECT_EQ(m.Playing(), -1);
}

TEST(SceneLogic, CheckpointsOutsideTheRecordAreNotStoredAndBadSpawnIndicesKeepThePose) {
  Mission m(5, "PracticShoting3");
  m.logic->Fixed = {2};
  m.Run(0.1);
  m.logic->StartMotor(2);
  LevelsPrefs levels;
  levels.Load();
  EXPECT_FALSE(levels.Levels.contains("PracticShoting3_History"));

  m.logic->PrefabPositions = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  m.logic->SetPositionForPrefab(2);
  m.logic->DeadSignal();  // locks the motors until a spawn pose is chosen, here the first
  // Four poses make 0 to 3 valid, so 7 selects none; the call still lifts the motor lock, and the
  // pose in force is the one at index 0.
  m.logic->SetPositionForPrefab(7);
  EXPECT_FALSE(m.logic->_lockMotorWhenSetPosition);
  EXPECT_EQ(m.logic->_prefabPosition, (ostov::Vec3{1, 0, 0}));
}

}  // namespace
}  // namespace talvorek

/*
 * Exercises a trigger zone that starts and stops a timeline, a practice target that reports hits,
 * and a lesson driver that moves a mission on step by step. The first three tests share a fixture
 * that builds a small world with a zone, a silent director and two listening objects, and they
 * call the handlers directly instead of moving objects about. The lesson test builds its own world
 * and lets simulated time run, because its conditions have to hold for a while. Hand mode, aim and
 * air are static, so that test puts them back itself.
 */
#include "missions/activate_time_line.h"

#include <gtest/gtest.h>

#include <memory>

#include "ballistics/solver/environment.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/animation/director.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/scene_logic.h"
#include "missions/training_manager.h"
#include "player/devices/weather_station.h"

namespace talvorek {
namespace {

// Counts the "TimelineSignal" messages its object receives, and kills told by a target.
class Heard : public ostov::Component, public IEnemyDead {
 public:
  OSTOV_COMPONENT(Heard)
  int Signals = 0;
  int Kills = 0;
  void TimelineSignal() { ++Signals; }
  void EnemyDead() override { ++Kills; }
};

// Ties the message name to the handler, so that a sender which knows only the string can reach it.
OSTOV_DESCRIBE(Heard) { type.Method("TimelineSignal", &Heard::TimelineSignal); }

struct Zone {
  ostov::World world;
  ActivateTimeLine* zone = nullptr;
  ostov::Director* motor = nullptr;
  ostov::Object* player = nullptr;
  ostov::Object* stranger = nullptr;
  Heard* playerHeard = nullptr;
  Heard* receiver = nullptr;

  Zone() {
    // The registry is shared by the whole process while a Zone is built per test, so the flag lets
    // the type be added here just once.
    static bool registered = false;
    if (!registered) ostov::TypeRegistry::Shared().Add<Heard>();
    registered = true;
    ostov::Scene& scene = world.CreateScene("Zone");
    player = &scene.CreateObject("Player");
    player->Tags.push_back("Player");
    playerHeard = &player->AddComponent<Heard>();
    stranger = &scene.CreateObject("Stranger");
    ostov::Object& other = scene.CreateObject("Receiver");
    receiver = &other.AddComponent<Heard>();
    motor = &scene.CreateObject("Motor").AddComponent<ostov::Director>();
    // Keeps the director from starting by itself in the first step; a playing motor then means
    // that the zone started it.
    motor->PlayOnAwake = false;
    auto timeline = std::make_shared<ostov::Timeline>();
    timeline->Duration = 100;
    motor->SetTimeline(timeline);
    zone = &scene.CreateObject("Zone").AddComponent<ActivateTimeLine>();
    // Nothing is listed by hand: with this flag the zone picks up the player by itself, and the
    // stranger stays unknown to it.
    zone->IsFindFPSController = true;
    zone->Motor = &motor->GetObject();
    zone->TimelineSignalObj = {&other};
    // One step lets the components start before a test calls the zone's handlers.
    world.Step(0.1F);
  }
};

TEST(ActivateTimeLine, OnlyListedObjectsOfAnEnabledZoneStartItsTimeline) {
  Zone z;
  z.zone->Entered(*z.stranger);
  EXPECT_FALSE(z.motor->IsPlaying());
  z.zone->Enable = false;
  z.zone->Entered(*z.player);
  EXPECT_FALSE(z.motor->IsPlaying());
  z.zone->Enable = true;
  z.zone->Entered(*z.player);
  EXPECT_TRUE(z.motor->IsPlaying());
  // With exit enabled, leaving does not pause the motor in place: it stops and its time goes back
  // to 0.
  z.zone->IsEnableExit = true;
  z.zone->Left(*z.player);
  EXPECT_FALSE(z.motor->IsPlaying());
  EXPECT_EQ(z.motor->Time(), 0);
}

TEST(ActivateTimeLine, AnObjectSignalledOnceIsForgotten) {
  Zone z;
  z.zone->IsSignal = true;
  z.zone->IsRemoveObjectAfterSignal = true;
  z.zone->Entered(*z.player);
  // Stopped by hand, so that the last check can tell a second start from the first one still
  // running.
  z.motor->Stop();
  z.zone->Entered(*z.player);
  EXPECT_EQ(z.playerHeard->Signals, 1);
  EXPECT_EQ(z.receiver->Signals, 1);
  EXPECT_FALSE(z.motor->IsPlaying());
}

// Of three hits, the one before Arm() is dropped, the next tells the listener, and the last adds
// nothing. One arming gives one report, however many hits follow.
TEST(TrainingTarget, AHitCountsOnceAndOnlyWhileArmed) {
  Zone z;
  auto& target = z.stranger->AddComponent<TrainingTarget>();
  target.Listeners = {&z.receiver->GetObject()};
  target.Hit("Plate");
  EXPECT_EQ(z.receiver->Kills, 0);
  target.Arm();
  target.Hit("Plate");
  target.Hit("Plate");
  EXPECT_EQ(z.receiver->Kills, 1);
}

TEST(TrainingManager, AStepMovesOnOnlyOnceWhatItTeachesWasDone) {
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Lesson");
  ostov::Object& root = scene.CreateObject("Mission");
  auto& logic = root.AddComponent<SceneLogic>();
  auto& lesson = root.AddComponent<TrainingManager>();
  lesson.SceneLogic = &logic;
  // The lesson's air: 3 m/s across the lane (-x), from the left to the right (-z).
  auto air = std::make_shared<BaseEnvironment>();
  air->SetSpeedWindVector({0, 0, -3});
  WeaponState::Environment = air;
  ostov::Object& eye = scene.CreateObject("Eye");
  eye.Tags.push_back("MainCamera");
  eye.AddComponent<ostov::Camera>();
  eye.SetLocalEulerAngles({0, -90, 0});  // down the lane
  scene.CreateObject("Station").AddComponent<RotateFanScript>();
  world.Step(0.1F);
  auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.05) world.Step(0.05F);
  };

  GameSettings::HandMode = HandMode::Rifle;
  lesson.WaitMeteo();
  run(2);
  EXPECT_EQ(logic.CurrentMotor(), 0);
  EXPECT_EQ(lesson.Awaited(), TrainingManager::Awaiting::Meteo);
  GameSettings::HandMode = HandMode::Meteo;
  run(2);
  EXPECT_EQ(logic.CurrentMotor(), 0);  // held low, its readouts cannot be read
  WeaponState::SetIsAiming(true);
  run(4);
  EXPECT_EQ(logic.CurrentMotor(), 0) << "raised, but looking across the wind, which it shows as none";
  eye.SetLocalEulerAngles({0, 135, 0});  // half turned: it shows 2.1 of the 3 m/s
  run(4);
  EXPECT_EQ(logic.CurrentMotor(), 0);
  // The station shows the wind's part along the view, here 3 times -cos(yaw): 0 at -90 degrees,
  // 2.12 at 135 and 2.95 at 170. Of these only the last is near enough to the full 3 to move the
  // step on.
  eye.SetLocalEulerAngles({0, 170, 0});  // the back to the wind, near enough
  run(3.5);                              // the station reads every 2 s, and then the reading must be held
  EXPECT_EQ(logic.CurrentMotor(), 1);
  EXPECT_EQ(lesson.Awaited(), TrainingManager::Awaiting::Nothing);
  // The environment is static and would otherwise outlive this world.
  WeaponState::Environment.reset();

  // With no rig there is no drop table to open: the step waits, however short its hold.
  lesson.WaitDropTable();
  run(2);
  EXPECT_EQ(logic.CurrentMotor(), 1);
  GameSettings::HandMode = HandMode::Rifle;
  WeaponState::SetIsAiming(false);
}

}  // namespace
}  // namespace talvorek

/*
 * Checks what mission managers write to their soldiers and order for the player, and the timed
 * triggers that send soldiers running or shoot a player who strays too far. The set-up tests use a
 * world that is not stepped, so the fields hold just what the set-up and the template wrote. The
 * trigger tests advance in steps of 0.02 s and look shortly before and after the moment of a
 * check. The shot counter and weapon flags are static and are put back by the code here that
 * changes them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/levels/level12_manager.h"
#include "missions/levels/level13_manager.h"
#include "missions/levels/level1_manager.h"
#include "missions/levels/level2_manager.h"
#include "missions/levels/level3_manager.h"
#include "missions/levels/level4_manager.h"
#include "missions/levels/level5_manager.h"
#include "missions/levels/scene_scripts.h"
#include "missions/levels/shot_triggers.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/civilian_worker.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "player/hits/player_death_collider.h"
#include "player/rig/scene_helper_interface.h"

namespace talvorek {
namespace {

// The driver, the oil works' script and three soldiers spawned as a timeline would, their
// template watchful; nothing has started.
struct Spawned {
  ostov::World world;
  SceneLogic* logic = nullptr;
  Level1Manager* manager = nullptr;
  std::vector<Soldier2AnimationScript*> soldiers;

  Spawned() {
    ostov::Scene& scene = world.CreateScene("Works");
    // Declared ahead of the objects, so that the whole build, down to the last soldier, falls
    // within its lifetime, which ends with the constructor.
    ostov::World::Batch batch(world);
    ostov::Object& mission = scene.CreateObject("Mission");
    logic = &mission.AddComponent<SceneLogic>();
    manager = &mission.AddComponent<Level1Manager>();
    manager->SceneLogic = logic;
    manager->VectorForSoldierWalker = {{1, 0, 2}, {3, 0, 4}};
    for (int i = 0; i < 3; ++i) {
      ostov::Object& body = scene.CreateObject("Soldier");
      auto& soldier = body.AddComponent<Soldier2AnimationScript>();
      soldier.IsPlayerDetected = true;
      // Unlike the 5 and 60 that set-ups in these tests carry, so reading 321 back means that the
      // range was not written.
      soldier.MaxVisualDistanse = 321;
      soldiers.push_back(&soldier);
      // The place in this list is the index that the set-up methods take.
      logic->Prefabs.emplace_back(&body);
    }
  }
};

TEST(LevelManagers, ASetUpOutsideTheSpawnedListChangesNothing) {
  Spawned s;
  // The valid indices are 0 to 2; these are the nearest ones outside on either side. Both give a
  // null result and leave the soldiers as they were.
  for (int index : {-1, 3}) {
    EXPECT_EQ(ConfigureSoldier(s.logic, index, SoldierSetup{.Label = "X", .Sight = 5}), nullptr);
    s.manager->SetSettengSoldierGuard(index);
  }
  for (auto* soldier : s.soldiers) {
    EXPECT_EQ(soldier->GetObject().Name, "Soldier");
    EXPECT_EQ(soldier->MaxVisualDistanse, 321);
  }
}

TEST(LevelManagers, SetUpsWriteTheirRowAndLeaveTheTemplateTheRest) {
  Spawned s;
  s.manager->SetSettengSoldierWalker(0);
  const Soldier2AnimationScript& walker = *s.soldiers[0];
  EXPECT_EQ(walker.WalkDetectFire, 15);
  EXPECT_EQ(walker.CroachDetectFire, 8);
  EXPECT_EQ(walker.MaxVisualDistanse, 60);
  EXPECT_EQ(walker.DecreaseDetectedRangeWithShot, 5);
  EXPECT_TRUE(walker.IsPlayerDetected) << "the row does not say: the template's watchfulness stays";
  EXPECT_EQ(walker.RunPoints, s.manager->VectorForSoldierWalker);
  EXPECT_TRUE(walker.IsMove() && walker.IsAware && walker.IsGoToTargetAfterShot && walker.IsAutoDestroyAfterKill);
  ASSERT_EQ(walker.StopAmimatorSusb.size(), 1U);
  EXPECT_EQ(walker.StopAmimatorSusb[0].Get(), static_cast<IEnemyDead*>(s.logic));

  // This row names no listener and no label, so the list stays empty and the object keeps the name
  // it was spawned with.
  s.manager->SetSettengSoldier0(1);
  EXPECT_TRUE(s.soldiers[1]->StopAmimatorSusb.empty()) << "his death does not reach the driver";
  EXPECT_EQ(s.soldiers[1]->GetObject().Name, "Soldier") << "nor is he named";

  s.manager->SetSettengSoldierGuard(2);
  const Soldier2AnimationScript& guard = *s.soldiers[2];
  EXPECT_EQ(guard.RunMode, Soldier2AnimationScript::RunType::HereAndThere);
  EXPECT_EQ(guard.MinCountShot, 6);
  EXPECT_EQ(guard.MaxCountShot, 9);
  EXPECT_EQ(guard.SoldierDifficult, 0);
  EXPECT_TRUE(guard.IsAnimatorDisabledWhenShot);
  EXPECT_FALSE(guard.IsAware);
  EXPECT_FALSE(guard.IsMove());
}

TEST(LevelManagers, AManagerThatHearsOfKillsHearsAfterTheDriver) {
  Spawned s;
  SoldierSetup row{.Label = "Both", .Listen = SoldierSetup::Listeners::DriverAndManager};
  // The driver is passed as the manager too, since the last argument takes a listener of that
  // interface. The list does not drop repeats, so the same object counts twice.
  ConfigureSoldier(s.logic, 0, row, s.logic);
  ASSERT_EQ(s.soldiers[0]->StopAmimatorSusb.size(), 2U);
  // With no manager given only the driver is added. The count is 1 because the list is rebuilt;
  // appending would have made it 3.
  ConfigureSoldier(s.logic, 0, row, nullptr);
  EXPECT_EQ(s.soldiers[0]->StopAmimatorSusb.size(), 1U) << "a new list replaces the old one";
}

// The player as a mission's conditions see him: he notes each order given him, in turn.
class OrdersHeard : public ostov::Component, public ISceneHelper {
 public:
  OSTOV_COMPONENT(OrdersHeard)
  std::vector<std::string> Orders;

  bool IsChangeSpeedWind() const override { return false; }
  bool IsChangeTimeHour() const override { return false; }
  void GameExit() override {}
  void DisableMarkerSet() override { Orders.emplace_back("markers off"); }
  void Reseration() override {}
  void SetFromAiming() override {}
  void SetToAiming() override {}
  void ChangeRifle(int rifle) override { Orders.push_back(fmt::format("rifle {}", rifle)); }
  void ChangeTimeHour(int hour) override { Orders.push_back(fmt::format("hour {}", hour)); }
  // Both forms end in one record. Without a direction it reads "wind 0"; with (0, 0, 1) it reads
  // "wind 5 along z". Another direction would be noted without the suffix.
  void ChangeSpeedWind(int speed) override { ChangeSpeedWind(speed, {0, 0, 0}); }
  void ChangeSpeedWind(int speed, const ostov::Vec3& along) override {
    Orders.push_back(fmt::format("wind {}{}", speed, along == ostov::Vec3(0, 0, 1) ? " along z" : ""));
  }
  void ChangeWeather(int weather) override { Orders.push_back(fmt::format("weather {}", weather)); }
  void Freeze(bool, bool) override {}
};
// No method is listed, because the orders arrive through the interface's virtual calls and not by
// name.
OSTOV_DESCRIBE(OrdersHeard) {}

// Runs one manager's Init in a fresh world and returns the orders that the player received, in
// sequence. The world is not stepped, so the orders are those of Init alone.
template <typename Manager>
std::vector<std::string> OrdersOfInit() {
  // A static inside a template exists once per Manager, so the type is added again for each
  // manager tested.
  static const bool registered = [] {
    ostov::TypeRegistry::Shared().Add<OrdersHeard>();
    return true;
  }();
  (void)registered;
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Works");
  ostov::Object& rig = scene.CreateObject("Rig");
  // The manager is given no pointer to the rig and has to find it in the scene; the tag marks it
  // as the player.
  rig.Tags = {"Sniper"};
  auto& heard = rig.AddComponent<OrdersHeard>();
  ostov::Object& mission = scene.CreateObject("Mission");
  auto& logic = mission.AddComponent<SceneLogic>();
  auto& manager = mission.AddComponent<Manager>();
  manager.SceneLogic = &logic;
  manager.Init();
  // Init may leave these static flags on, and they would carry over to the next mission.
  WeaponState::IsGlushitel = WeaponState::IsThermo = false;
  // The list is copied out before the world, and the component with it, is destroyed at the end of
  // the function.
  return heard.Orders;
}

TEST(LevelManagers, EachMissionsConditionsReachThePlayerInItsOwnOrder) {
  using Orders = std::vector<std::string>;
  EXPECT_EQ(OrdersOfInit<Level1Manager>(), Orders{"markers off"}) << "hour, rifle and weather stay the scene's";
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments;
  // the single-entry list above needs none.
  EXPECT_EQ(OrdersOfInit<Level2Manager>(), (Orders{"markers off", "hour 15", "rifle 1", "weather 0", "wind 0"}))
      << "the village's weather comes before its wind";
  EXPECT_EQ(OrdersOfInit<Level3Manager>(), (Orders{"markers off", "hour 15", "rifle 5", "wind 0"}));
  EXPECT_EQ(OrdersOfInit<Level4Manager>(),
            (Orders{"markers off", "hour 15", "rifle 5", "wind 5 along z", "weather 2"}));
  EXPECT_EQ(OrdersOfInit<Level5Manager>(), (Orders{"markers off", "hour 1", "rifle 6", "wind 5 along z", "weather 2"}));
  EXPECT_EQ(OrdersOfInit<Level12Manager>(), (Orders{"markers off", "hour 15", "rifle 2", "wind 0"}));
  EXPECT_EQ(OrdersOfInit<Level13Manager>(),
            (Orders{"markers off", "hour 15", "rifle 2", "wind 5 along z", "weather 2"}));
}

TEST(LevelManagers, OnlyRiflemenAreListedForAZoneOrKeptAmongTheLiving) {
  ostov::World world;
  ostov::Scene& scene = world.CreateScene("Works");
  ostov::Object& mission = scene.CreateObject("Mission");
  auto& logic = mission.AddComponent<SceneLogic>();
  auto& manager = mission.AddComponent<Level3Manager>();
  manager.SceneLogic = &logic;
  auto& zone = scene.CreateObject("Zone").AddComponent<ActivateTimeLine>();
  ostov::Object& rifleman = scene.CreateObject("Rifleman");
  rifleman.AddComponent<Soldier2AnimationScript>();
  ostov::Object& fallen = scene.CreateObject("Fallen");
  fallen.AddComponent<Soldier2AnimationScript>().SetStopAnimation(true);
  ostov::Object& worker = scene.CreateObject("Worker");
  worker.AddComponent<GolodranecScript>();
  // Listing for the zone goes by the kind of soldier alone, so the fallen man is included and the
  // worker is not.
  manager.SetSodierObjectToTriggered();
  ASSERT_EQ(zone.TriggeredObj.size(), 2U);
  EXPECT_EQ(zone.TriggeredObj[0].Get(), &rifleman);
  EXPECT_EQ(zone.TriggeredObj[1].Get(), &fallen);
  logic.Prefabs = {&worker, &rifleman, &fallen};
  // Clearing the spawn list is stricter: it also drops a man whose animation was stopped, so one
  // of the three remains.
  manager.ClearMisingAndStoppedPrefabs();
  ASSERT_EQ(logic.Prefabs.size(), 1U);
  EXPECT_EQ(logic.Prefabs[0].Get(), &rifleman);
}

TEST(ShotTriggers, TheThresholdMustBeSeenAtTwoChecksWhileKillsAreAwaited) {
  ostov::World world;
  world.CreateScene("Works");
  auto& logic = world.CreateObject("Mission").AddComponent<SceneLogic>();
  // The check works only while kills are awaited; the last part of the test lets this one kill
  // happen and gets Finished.
  logic.WaitEnemyDead(1);
  using O = ShotCheck::Outcome;
  // Steps until the outcome is something other than Waiting or the time is up. Stopping at once
  // matters, because the step after Act gives Idle and would hide it.
  auto run = [&](ShotCheck& check, float seconds) {
    O last = O::Waiting;
    for (float t = 0; t < seconds && last == O::Waiting; t += 0.02F) last = check.Step(0.02F, 3, &logic);
    return last;
  };
  ShotCheck check;
  Level::CurrentShotCount = 3;
  // The count is at the threshold all along, yet the first 2.5 s only note it; the action comes
  // from a later look, between 2.5 and 5 s.
  EXPECT_EQ(run(check, 2.5F), O::Waiting) << "the first sighting only confirms";
  EXPECT_EQ(run(check, 2.5F), O::Act);
  EXPECT_EQ(check.Step(0.02F, 3, &logic), O::Idle) << "it acts once";

  ShotCheck remembered;
  EXPECT_EQ(run(remembered, 2.5F), O::Waiting);
  // The count falls below the threshold after one sighting. That sighting is not lost, so a single
  // further one is enough to act.
  Level::CurrentShotCount = 0;  // a new start position
  EXPECT_EQ(run(remembered, 2.5F), O::Waiting);
  Level::CurrentShotCount = 3;
  EXPECT_EQ(run(remembered, 2.5F), O::Act) << "the sighting is kept";

  ShotCheck late;
  // The one awaited kill is now done, so the check ends without acting although the count still
  // stands at 3.
  logic.EnemyDead();
  EXPECT_EQ(run(late, 2.5F), O::Finished) << "every awaited kill came first";
  Level::CurrentShotCount = 0;
}

TEST(ShotTriggers, TooManyShotsSendTheLivingSpawnedSoldiersRunning) {
  for (const bool allowed : {true, false}) {
    Spawned s;
    auto& trigger = s.logic->GetObject().AddComponent<ShotActionTregger>();
    trigger.SceneLogic = s.logic;
    trigger.ShotForTrigger = 3;
    trigger.IsRunActionEnable = allowed;
    // Inactive but still in the spawn list, so the trigger meets him and has to pass him over.
    s.soldiers[1]->GetObject().SetActive(false);
    s.world.Step(0.02F);                                        // the scene starts
    for (auto* soldier : s.soldiers) soldier->SetIsMove(true);  // on their beat: a standing man stays put
    // Without awaited kills the trigger would finish before it acted.
    s.logic->WaitEnemyDead(3);
    Level::CurrentShotCount = 3;
    // 150 steps make 3 s, by which time the threshold has been seen once. The 60 steps further on
    // reach 4.2 s, and the second look, which acts, falls between the two.
    for (int i = 0; i < 150; ++i) s.world.Step(0.02F);
    for (auto* soldier : s.soldiers) EXPECT_FALSE(soldier->IsRun) << "not at the first check";
    for (int i = 0; i < 60; ++i) s.world.Step(0.02F);
    const float walk = s.soldiers[0]->meshMoveSpeed;
    EXPECT_EQ(s.soldiers[0]->IsRun, allowed);
    if (allowed) {
      // The mesh speed is the walking pace, and a running soldier moves at twice that.
      EXPECT_FLOAT_EQ(s.soldiers[0]->MoveSpeed(), 2 * walk) << "at a run";
    }
    EXPECT_FALSE(s.soldiers[1]->IsRun) << "one who is not in the scene stays as he is";
    EXPECT_EQ(s.soldiers[2]->IsRun, allowed);
    Level::CurrentShotCount = 0;
  }
}

// Counts the deaths the player's hit box reports.
class DeathHeard : public ostov::Component {
 public:
  OSTOV_COMPONENT(DeathHeard)
  int Heard = 0;
  void DeadSignal() { ++Heard; }
};
OSTOV_DESCRIBE(DeathHeard) { type.Method("DeadSignal", &DeathHeard::DeadSignal); }

TEST(KillByRange, APlayerBeyondTheRadiusIsShotAtTheFiveSecondCheckAndADeadOneIsLeftAlone) {
  static const bool registered = [] {
    ostov::TypeRegistry::Shared().Add<DeathHeard>();
    return true;
  }();
  (void)registered;
  struct Case {
    float Beyond;  // metres past the radius
    bool AlreadyDead;
    int Deaths;
  };
  // On the radius itself the player lives, half a metre past it he is shot once, and far past it a
  // player already dead gives no further signal.
  for (const Case& c : {Case{0, false, 0}, Case{0.5F, false, 1}, Case{50, true, 0}}) {
    ostov::World world;
    world.CreateScene("Works");
    ostov::Object& eye = world.CreateObject("Eye");
    eye.Tags = {"MainCamera"};
    // The z is that of the centre, so the distance is simply 800 + Beyond: 800, 800.5 and 850.
    eye.SetPosition({40 + 800 + c.Beyond, 0, 40});
    auto& heard = world.CreateObject("Mission").AddComponent<DeathHeard>();
    auto& box = world.CreateObject("PlayerTrigger").AddComponent<PlayerDeathCollider>();
    // Keeps him dead after the shot, so that the later check meets a dead player and not a revived
    // one.
    box.IsAutoLiveAfterKill = false;
    box.DeadSignalObj = {&heard.GetObject()};
    // Setting the state is not itself reported as a death: the case that starts dead expects 0
    // signals throughout.
    box.SetIsDead(c.AlreadyDead);
    auto& range = world.CreateObject("Range").AddComponent<KillByRange>();
    range.CenterPosition = {40, 0, 40};
    range.Radius = 800;
    // 245 steps make 4.9 s and the next 10 reach 5.1 s, either side of the check. The last 250 end
    // at 10.1 s, which takes in a second check.
    for (int i = 0; i < 245; ++i) world.Step(0.02F);
    EXPECT_EQ(heard.Heard, 0) << "no check before 5 s";
    for (int i = 0; i < 10; ++i) world.Step(0.02F);
    EXPECT_EQ(heard.Heard, c.Deaths) << c.Beyond << " m beyond";
    for (int i = 0; i < 250; ++i) world.Step(0.02F);
    EXPECT_EQ(heard.Heard, c.Deaths) << "a dead player is not killed again";
  }
}

TEST(SceneLogic, EveryCheckpointAsksForTheDeathSignalButTheDriverHearsOneDeathOnce) {
  ostov::World world;
  world.CreateScene("Works");
  ostov::Object& trigger = world.CreateObject("PlayerTrigger");
  trigger.Tags = {"PlayerTrigger"};
  auto& box = trigger.AddComponent<PlayerDeathCollider>();
  auto& logic = world.CreateObject("Mission").AddComponent<SceneLogic>();
  world.Step(0.02F);
  // Asking again must not add a second entry. The box signals the objects in its list, so with
  // three entries one death would reach the driver three times.
  for (int checkpoint = 0; checkpoint < 3; ++checkpoint) logic.SetDeadSignal();
  ASSERT_EQ(box.DeadSignalObj.size(), 1U);
  EXPECT_EQ(box.DeadSignalObj[0].Get(), &logic.GetObject());
}

}  // namespace
}  // namespace talvorek

/*
 * Checks how the two factory managers set up spawned soldiers and how they react to deaths and
 * arrivals. A fixture makes the soldiers, a manager and a SceneLogic; the tests call the manager's
 * setup methods with a soldier's index, as at a spawn, and then read the soldier's fields. The
 * Level12 tests cover random postures, friends who fight beside the player, and the pairing of
 * attack groups. The Level13 tests count arrivals against the number of kills the logic still
 * awaits, so there the order of kills and arrivals decides the result.
 */
#include <gtest/gtest.h>

#include "engine/animation/director.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/activate_time_line.h"
#include "missions/levels/level12_manager.h"
#include "missions/levels/level13_manager.h"
#include "missions/mission_fixture.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {
namespace {

// A factory mission, each soldier with a head tagged as a friend's is.
template <typename M>
struct Spawned : MissionFixture<M> {
  explicit Spawned(int count) : MissionFixture<M>("Factory", count, {.Heads = true}) {}
  // Null when the soldier has no target.
  const ostov::Object* Target(int i) const { return this->soldiers[static_cast<size_t>(i)]->TargetTransform.Get(); }
  const ostov::Object* Body(int i) const { return &this->soldiers[static_cast<size_t>(i)]->GetObject(); }
};

TEST(Level12, RunnersLieOrRunInOneCaseOfThreeEachAndFindAPlayerWhoHasFired) {
  // With 600 draws, a share of 1/3 has a standard deviation of about 0.019 and one of 1/9 about
  // 0.013, so the tolerances of 0.07 and 0.05 below are more than three and a half deviations
  // wide.
  constexpr int kRuns = 600;
  Spawned<Level12Manager> s(kRuns);
  int prone = 0, running = 0, both = 0;
  for (int i = 0; i < kRuns; ++i) {
    s.manager->SetSettengSoldier1Level3(i);
    const Soldier2AnimationScript& r = *s.soldiers[static_cast<size_t>(i)];
    prone += r.IsProneAfterRun;
    running += r.IsRun;
    both += r.IsProneAfterRun && r.IsRun;
    EXPECT_NE(r.IsRun, r.IsAimNavigationWalk()) << "who does not run walks aimed";
  }
  EXPECT_NEAR(prone / double(kRuns), 1 / 3.0, 0.07);
  EXPECT_NEAR(running / double(kRuns), 1 / 3.0, 0.07);
  // Independent draws give 1/3 x 1/3 = 1/9. Had one draw decided both, the share would be 1/3 or
  // 0.
  EXPECT_NEAR(both / double(kRuns), 1 / 9.0, 0.05) << "the two are drawn apart";

  const Soldier2AnimationScript& r = *s.soldiers[0];
  EXPECT_EQ(r.RunPoints, (std::vector<ostov::Vec3>{{232.3F, 1.86F, -7.09F}})) << "one point: the run ends there";
  EXPECT_EQ(r.DecreaseDetectedRangeWithShot, 2000);
  EXPECT_TRUE(r.IsPlayerDetected && r.IsDetectByVisual && r.IsDefenderShot && r.IsRotataToTargetAfterRun);
  ASSERT_EQ(r.StopAmimatorSusb.size(), 1U);
  // The cast turns the logic's pointer into the same base type the handle holds, so the two can be
  // compared.
  EXPECT_EQ(r.StopAmimatorSusb[0].Get(), static_cast<IEnemyDead*>(s.logic));
}

TEST(Level12, LastStageRunnersHoldFireUntilTheyReachTheirPost) {
  Spawned<Level12Manager> s(2);
  s.manager->SetSettengSoldier1Level5_1(0);
  s.manager->SetSettengSoldier2Level5(1);
  for (const Soldier2AnimationScript* r : s.soldiers) {
    EXPECT_FALSE(r->IsPlayerDetected);
    EXPECT_FALSE(r->IsDetectByVisual);
    EXPECT_TRUE(r->IsEnablePlayerDetectedAfterNavigationFinished);
    EXPECT_TRUE(r->IsGlushitel && r->IsDefenderShot);
  }
  EXPECT_EQ(s.soldiers[0]->MinCountShot, 3);
  EXPECT_EQ(s.soldiers[0]->MaxCountShot, 5);
  // The two setups differ in the posture at the post: the first soldier sits down and the second
  // lies.
  EXPECT_TRUE(s.soldiers[0]->IsSitAfterRun);
  EXPECT_TRUE(s.soldiers[1]->IsProneAfterRun && !s.soldiers[1]->IsSitAfterRun);
  EXPECT_EQ(s.soldiers[1]->MaxCountShot, 2);
}

TEST(Level12, AFriendTakesHisOwnHeadFightsTheEnemyBeforeHimAndHisDeathFailsTheMission) {
  Spawned<Level12Manager> s(3);
  ostov::Object& failure = s.scene->CreateObject("PartnerKill");
  auto& motor = failure.AddComponent<ostov::Director>();
  motor.PlayOnAwake = false;
  auto timeline = std::make_shared<ostov::Timeline>();
  timeline->Duration = 100;
  motor.SetTimeline(timeline);
  // Inactive and not playing on awake, so the check after the friend's death passes only if the
  // manager both activates the object and plays its director.
  failure.SetActive(false);
  s.manager->MotorPartnerKill = &failure;
  s.manager->VectorAttack1 = {5, 0, 6};
  ActivateTimeLine& zone = s.Zone("Level5Zone");
  // A soldier from earlier is already in the zone, which lets the test see that the zone is
  // emptied before the friend is added.
  zone.TriggeredObj.emplace_back(&s.soldiers[0]->GetObject());
  s.manager->ActivateTimeLineLevel5 = &zone;

  // The friend has index 2, so the enemy before him is index 1. They are set on each other: he
  // aims at the enemy's head, the enemy at his body.
  s.manager->SetSettengSoldier1Drug(2);
  Soldier2AnimationScript& f = *s.soldiers[2];
  Soldier2AnimationScript& e = *s.soldiers[1];
  EXPECT_EQ(f.HeadTranform.Get(), f.GetObject().Find("Head")) << "not the first head of the scene";
  EXPECT_TRUE(f.IsNPCEnemy);
  EXPECT_FALSE(f.IsPlayerDetected);
  EXPECT_EQ(f.AnotherVectorToRun, (ostov::Vec3{5, 0, 6}));
  EXPECT_EQ(f.TargetTransform.Get(), e.HeadTranform.Get());
  EXPECT_EQ(e.TargetTransform.Get(), &f.GetObject());
  ASSERT_EQ(zone.TriggeredObj.size(), 1U) << "the zone was emptied, then given the friend";
  EXPECT_EQ(zone.TriggeredObj[0].Get(), &f.GetObject());

  ASSERT_EQ(f.StopAmimatorSusb.size(), 1U) << "his death is the manager's, not the driver's";
  EXPECT_EQ(f.StopAmimatorSusb[0].Get(), static_cast<IEnemyDead*>(s.manager));
  s.logic->WaitEnemyDead(2);
  f.StopAmimatorSusb[0]->EnemyDead();
  EXPECT_TRUE(failure.ActiveSelf() && motor.IsPlaying());
  // The driver still awaits both kills, because the friend's death went to the manager and was not
  // counted as an enemy's.
  EXPECT_EQ(s.logic->CurrentLiving(), 2);

  // A friend with no one spawned before him is still made a friend.
  Spawned<Level12Manager> alone(1);
  alone.manager->SetSettengSoldier2Drug(0);
  EXPECT_TRUE(alone.soldiers[0]->IsNPCEnemy);
  EXPECT_EQ(alone.soldiers[0]->WalkDetectFire, 300);
  // Index 0 has no predecessor to aim at, so the target stays empty while the other settings are
  // still applied.
  EXPECT_FALSE(alone.soldiers[0]->TargetTransform);
}

TEST(Level12, AttackGroupsPairTheFirstTwoWithTheLastTwo) {
  Spawned<Level12Manager> s(4);
  s.manager->StartShotToAttackGroup();
  // With four soldiers the groups are 0 and 1 against 2 and 3, matched in order: 0 with 2 and 1
  // with 3, each aiming at the other.
  EXPECT_EQ(s.Target(0), s.Body(2));
  EXPECT_EQ(s.Target(2), s.Body(0));
  EXPECT_EQ(s.Target(1), s.Body(3));
  EXPECT_EQ(s.Target(3), s.Body(1));

  // Three: the middle one is of both groups and fires on the last.
  Spawned<Level12Manager> three(3);
  three.manager->StartShotToAttackGroup();
  EXPECT_EQ(three.Target(0), three.Body(1));
  EXPECT_EQ(three.Target(1), three.Body(2));
  EXPECT_EQ(three.Target(2), three.Body(1));

  Spawned<Level12Manager> two(2);
  two.manager->StartShotToAttackGroup();
  // With two soldiers the first two and the last two are the same men, so pairing by position
  // would aim each at himself.
  EXPECT_FALSE(two.soldiers[0]->TargetTransform) << "no one is set on himself";
  two.manager->SetToPlayerTarget();
  EXPECT_EQ(two.soldiers[1]->SoldierDifficult, 0);
}

// Four runners of the first wave, two to each rally zone, the driver awaiting `awaited` kills.
struct Wave : Spawned<Level13Manager> {
  explicit Wave(int awaited) : Spawned(4) {
    // Both zones must be in place before the runner setups below, which enter each soldier in the
    // zone he runs to.
    manager->TrigerLevel1 = &Zone("Rally1");
    manager->TrigerLevel2 = &Zone("Rally2");
    manager->SetSettengRunSoldier1(0);
    manager->SetSettengRunSoldier2(1);
    manager->SetSettengRunSoldier3(2);
    manager->SetSettengRunSoldier5(3);
    logic->WaitEnemyDead(awaited);
  }
  bool Advancing(int i) const { return soldiers[static_cast<size_t>(i)]->IsGoToTargetAfterShot; }
};

TEST(Level13, TheLastAwaitedArrivalSendsEveryLivingSoldierAtThePlayer) {
  Wave w(4);
  EXPECT_EQ(w.manager->TrigerLevel1->TriggeredObj.size(), 2U);
  EXPECT_EQ(w.manager->TrigerLevel2->TriggeredObj.size(), 2U);
  for (const Soldier2AnimationScript* r : w.soldiers) {
    EXPECT_GE(r->meshMoveSpeed, 1);
    EXPECT_LE(r->meshMoveSpeed, 1.8F);
    EXPECT_TRUE(r->IsRun && r->IsGlushitel);
  }
  // Three arrivals against four awaited kills change nothing; the fourth makes the numbers meet
  // and turns the whole wave on the player.
  for (int arrival = 1; arrival <= 3; ++arrival) w.manager->TimelineSignal();
  EXPECT_FALSE(w.Advancing(0));
  w.manager->TimelineSignal();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(w.Advancing(i));
    EXPECT_FALSE(w.soldiers[static_cast<size_t>(i)]->IsRun);
    EXPECT_EQ(w.soldiers[static_cast<size_t>(i)]->WalkDetectFire, 180);
  }
  // A marker value: if the switch ran again, it would put 180 back.
  w.soldiers[0]->WalkDetectFire = 1;
  w.manager->TimelineSignal();
  EXPECT_EQ(w.soldiers[0]->WalkDetectFire, 1) << "the switch acts once a wave";
}

TEST(Level13, RunnersShotOnTheWayAreNotWaitedForAndTheDeadStayDown) {
  Wave w(4);
  // Marking the body dead and reporting the kill are separate steps. The first keeps the soldier
  // out of the switch, the second lowers the awaited count from 4 to 2, so two arrivals are
  // enough.
  w.soldiers[0]->SetDeadBody();
  w.soldiers[1]->SetDeadBody();
  w.logic->EnemyDead();
  w.logic->EnemyDead();
  w.manager->TimelineSignal();
  EXPECT_FALSE(w.Advancing(2));
  w.manager->TimelineSignal();
  EXPECT_TRUE(w.Advancing(2) && w.Advancing(3));
  EXPECT_FALSE(w.Advancing(0)) << "the dead are left alone";

  // Kills that bring the awaited count below the arrivals already seen: no switch this wave,
  // until the next wave's first runner counts afresh.
  Wave past(3);
  past.manager->TimelineSignal();
  past.manager->TimelineSignal();
  // Two arrivals are in and the awaited count falls from 3 to 1, so the third arrival makes 3
  // against 1 and the numbers do not meet.
  past.logic->EnemyDead();
  past.logic->EnemyDead();
  past.manager->TimelineSignal();
  EXPECT_FALSE(past.Advancing(3));
  past.manager->TrigerLevel3 = &past.Zone("Rally3");
  past.manager->SetSettengRunSoldier1Levl2(3);
  // Counting starts from zero again while one kill is still awaited, so a single arrival now
  // brings the switch.
  EXPECT_EQ(past.manager->counter, 0);
  past.manager->TimelineSignal();
  EXPECT_TRUE(past.Advancing(3));
}

}  // namespace
}  // namespace talvorek

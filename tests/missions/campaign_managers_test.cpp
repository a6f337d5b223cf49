/*
 * Checks the set-up methods of the mission managers, which take the index of a spawned soldier and
 * write his movement, sight, firing and listener fields. The tests spawn soldiers through a
 * mission fixture, call the set-ups, then read the fields back or tell the manager of a death and
 * look at who moves. Both the index and the present length of the spawn list matter, because some
 * set-ups act only while the list has the size they expect. The night tests also depend on the
 * static shot counter, which their fixture clears before and after.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/director.h"
#include "engine/base/random.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/levels/cigarette_behavior.h"
#include "missions/levels/level2_manager.h"
#include "missions/levels/level3_manager.h"
#include "missions/levels/level4_manager.h"
#include "missions/levels/level5_manager.h"
#include "missions/mission_fixture.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/crew_figures.h"
#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {
namespace {

using Route = std::vector<ostov::Vec3>;

// A village mission, its soldiers already looking for the player.
template <typename Manager>
struct Village : MissionFixture<Manager> {
  explicit Village(int spawned) : MissionFixture<Manager>("Berkino", spawned, {.Looking = true}) {}
};

// Compares addresses, so it finds this very soldier and not another with the same name or
// settings.
bool Listed(const ActivateTimeLine& zone, const Soldier2AnimationScript& soldier) {
  for (const auto& o : zone.TriggeredObj)
    if (o.Get() == &soldier.GetObject()) return true;
  return false;
}

TEST(VillageMission, RunnersDashToTheSquareAndOnlyTheFirstTwoLookForThePlayer) {
  Village<Level2Manager> v(3);
  v.manager->SetSettengSoldier1(0);
  v.manager->SetSettengSoldier2(1);
  v.manager->SetSettengSoldierReserv1(2);
  const Soldier2AnimationScript& porch = *v.soldiers[0];
  EXPECT_EQ(porch.RunMode, Soldier2AnimationScript::RunType::RunToVectorAlgoritm);
  EXPECT_EQ(porch.RunToVector, ostov::Vec3(-363.78F, 17.16F, 232.42F));
  EXPECT_TRUE(porch.IsRun && porch.IsRunToVector && porch.IsMove() && porch.IsAware);
  EXPECT_TRUE(porch.IsDefenderShot) << "the porch runner kneels to fire";
  EXPECT_FALSE(porch.IsSitAfterRun);
  EXPECT_EQ(porch.DecreaseDetectedRangeWithShot, 2000);
  EXPECT_EQ(porch.SoldierDifficultAfterMovingStop, 20);
  EXPECT_FALSE(v.soldiers[1]->IsDefenderShot);
  EXPECT_TRUE(v.soldiers[1]->IsPlayerDetected);
  // The fixture spawns soldiers already looking for the player, so a false here means that the
  // reserve set-up cleared the flag, not that it left it alone.
  EXPECT_FALSE(v.soldiers[2]->IsPlayerDetected) << "the reserves never look for him";
  EXPECT_EQ(v.soldiers[2]->RunToVector, ostov::Vec3(-350.65F, 15.64F, 221.08F));
}

TEST(VillageMission, HittingOurCrewFailsTheMissionAndAnEnemyDoesNot) {
  Village<Level2Manager> v(1);
  ostov::Director& partner = v.Director("FailPartner");
  v.manager->FailMotorKilPrtner = &partner;
  ostov::Object& crew = v.scene->CreateObject("Loader");
  crew.Tags = {"EnemySoldier"};
  auto& second = crew.AddComponent<SecondNumberSoldierScript>();
  // The crew is created before Init, which finds him in the scene and puts the manager on his
  // list; nothing else in this test does so.
  v.manager->Init();
  ASSERT_EQ(second.StopAmimatorSusb.size(), 1U);
  // The list holds interface pointers. The cast takes the manager to that same base, whose address
  // may differ from that of the whole object.
  EXPECT_EQ(second.StopAmimatorSusb[0].Get(), static_cast<IEnemyDead*>(v.manager));

  v.manager->SetSettengSoldier0(0);
  // Calling the listeners by hand stands for the death itself. The same loop runs over both lists,
  // so the two outcomes differ only by who is on them.
  for (const auto& listener : v.soldiers[0]->StopAmimatorSusb) listener->EnemyDead();
  EXPECT_FALSE(partner.GetObject().ActiveSelf()) << "a guard's death is the driver's alone";
  for (const auto& listener : second.StopAmimatorSusb) listener->EnemyDead();
  EXPECT_TRUE(partner.GetObject().ActiveSelf());
}

TEST(BoilerHouseMission, RandomPostsStandAtACandidateWithItsFacing) {
  Village<Level3Manager> v(2);
  // A post's x is its number and its facing is ten times that, so the position alone tells which
  // heading belongs to it: a soldier at x = 2 must face 20 degrees. Drawing post and facing
  // separately would soon break a pair.
  v.manager->RandomVectorForSoldierVillage = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}};
  v.manager->EulerForSoldierVillage = {{0, 10, 0}, {0, 20, 0}, {0, 30, 0}};
  std::set<int> seen;
  // With even, independent draws, 30 of them miss one of the three posts with a chance of about 3
  // * (2/3)^30, or 1.6 in 100,000. The draws alternate between the two soldiers, who are moved
  // again and again.
  for (int draw = 0; draw < 30; ++draw) {
    v.manager->SetSettengSoldierRandomPost(draw % 2);
    const ostov::Object& o = v.soldiers[static_cast<size_t>(draw % 2)]->GetObject();
    const int k = static_cast<int>(std::lround(o.Position().x));
    ASSERT_TRUE(k >= 1 && k <= 3);
    EXPECT_NEAR(o.EulerAngles().y, 10.0F * static_cast<float>(k), 0.01F);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 3U);
  EXPECT_FALSE(v.soldiers[0]->IsMove());
  EXPECT_EQ(v.soldiers[0]->MaxVisualDistanse, 40);

  v.manager->SetSettengSoldierGuard(0);
  v.manager->SetSettengSoldierGuard2(1);
  EXPECT_TRUE(v.soldiers[0]->IsAutoDestroyAfterKill);
  EXPECT_FALSE(v.soldiers[1]->IsAutoDestroyAfterKill) << "the second guard's body stays";
}

TEST(BoilerHouseMission, ACigaretteGlowsAtTheHeadAndPulsesOnceASecond) {
  Village<Level3Manager> v(2);
  // The bones nest as Hips, Spine, Head, so the head has to be looked for down the tree and not
  // just among the soldier's children. Soldier 0 gets no bones and serves as the case without a
  // head.
  ostov::Object& hips = v.world.CreateObject("Hips", &v.soldiers[1]->GetObject());
  ostov::Object& head = v.world.CreateObject("Head", &v.world.CreateObject("Spine", &hips));
  v.manager->SetCigarette(0);
  EXPECT_EQ(v.soldiers[0]->GetObject().ChildCount(), 0) << "no head, no cigarette";
  v.manager->SetCigarette2(1);
  ostov::Object* cigarette = head.Find("cigarette");
  ASSERT_NE(cigarette, nullptr);
  EXPECT_EQ(cigarette->LocalPosition, ostov::Vec3(0, 0, 0.14F));
  const auto* light = cigarette->GetComponent<ostov::Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->Range, 3);
  EXPECT_EQ(light->Intensity, 15);
  EXPECT_NE(cigarette->GetComponent<CigaretteBehavior>(), nullptr);

  // With limits 2 and 7, the glow is halfway up at 0.25 s (4.5), full at 0.5 s and back at its
  // lowest at 1 s. The time 1.75 s lies three quarters into the second pulse, halfway down, so it
  // gives 4.5 again.
  for (auto [t, intensity] : {std::pair{0.25, 4.5F}, {0.5, 7.0F}, {1.0, 2.0F}, {1.75, 4.5F}})
    EXPECT_NEAR(CigaretteBehavior::GlowIntensity(t, 2, 7), intensity, 1e-4F) << t;
}

TEST(CheckpointMission, PatrolsAreConfiguredOnceEachAsTheirWaveGrows) {
  Village<Level4Manager> v(1);
  ActivateTimeLine& zone = v.Zone("Trigger");
  v.manager->TrigerLevel1 = &zone;
  ostov::Object& road = v.scene->CreateObject("Road");
  road.Tags = {"Road"};
  v.manager->SetSettengPatrolSoldier1(0);
  Soldier2AnimationScript& first = *v.soldiers[0];
  EXPECT_TRUE(first.IsInitSettings);
  // The road is handed to nobody; the set-up finds it in the scene.
  EXPECT_EQ(first.Navigation.Get(), &road);
  EXPECT_TRUE(first.IsRevervse && first.IsStrartFromEnd && first.IsGlushitel);
  EXPECT_TRUE(Listed(zone, first));
  ASSERT_EQ(first.StopAmimatorSusb.size(), 2U);
  // The manager is the second listener. The test of the movers below counts on that place when it
  // calls entry 1.
  EXPECT_EQ(first.StopAmimatorSusb[1].Get(), static_cast<IEnemyDead*>(v.manager));

  v.Spawn();
  // This set-up acted when the list held one soldier. Now there are two, so it leaves index 1
  // alone although that index is valid.
  v.manager->SetSettengPatrolSoldier1(1);
  EXPECT_FALSE(v.soldiers[1]->IsInitSettings) << "the wave has grown past the first patrol";
  // A mark that shows whether the next set-up writes to this soldier. The list now has two men,
  // but he was configured before and is skipped, and so he is not listed for the zone a second
  // time either.
  first.MaxVisualDistanse = 5;
  v.manager->SetSettengPatrolSoldier2(0);
  EXPECT_EQ(first.MaxVisualDistanse, 5) << "a configured soldier is left alone";
  EXPECT_EQ(zone.TriggeredObj.size(), 1U);
}

TEST(CheckpointMission, SnipersFireShortAndAMoversDeathSendsEveryoneRunning) {
  Village<Level4Manager> v(3);
  v.manager->SetSettengSniperSoldier1(0);
  v.manager->SetSettengSniperSoldier3(1);
  EXPECT_EQ(v.soldiers[0]->MinCountShot, 2);
  EXPECT_EQ(v.soldiers[0]->MaxCountShot, 4);
  EXPECT_FALSE(v.soldiers[0]->IsProne());
  EXPECT_TRUE(v.soldiers[1]->IsProne());
  EXPECT_EQ(v.soldiers[1]->MaxCountShot, 2);
  EXPECT_EQ(v.soldiers[1]->StopAmimatorSusb.size(), 1U) << "a sniper's death sends nobody running";

  // Despite the 3 in the set-up's name, the route it reads is the one whose name ends in 2, as the
  // RunPoints check shows.
  v.manager->vectorsForChangePositions2 = {{5, 0, 5}, {6, 0, 6}};
  v.manager->SetSettengChangePositionSoldier3(2);
  const Soldier2AnimationScript& mover = *v.soldiers[2];
  EXPECT_TRUE(mover.IsChangePositionWhenFire && mover.IsDefenderShot && mover.IsDetectByVisual);
  EXPECT_EQ(mover.RunPoints, v.manager->vectorsForChangePositions2);
  EXPECT_EQ(mover.WalkDetectFire, 550);
  // Cleared for all three, so that a true below can come only from the death signal.
  for (auto* s : v.soldiers) s->IsRun = false;
  // Entry 1 is the manager, who passes the alarm on. The mover's own IsRun is then set, since he
  // has run points; the sniper has none and stays.
  mover.StopAmimatorSusb[1]->EnemyDead();
  EXPECT_TRUE(mover.IsRun);
  EXPECT_FALSE(v.soldiers[0]->IsRun) << "a sniper who holds his place has nowhere to run";
}

// Candidate posts with too few facings, or none at all, are a fault of the scene: the soldier is
// left where he was spawned, and the mission goes on.
TEST(BoilerHouseMission, PostsWithoutTheirFacingsOrNoPostsLeaveTheSoldierWhereHeStands) {
  struct Case {
    std::vector<ostov::Vec3> posts, facings;
  };
  // In the first case there are two posts but one facing, so the second post would have no heading
  // to go with it. In the second case both lists are empty and there is nothing to draw from.
  for (const Case& c : {Case{{{1, 0, 1}, {2, 0, 2}}, {{0, 10, 0}}}, Case{{}, {}}}) {
    Village<Level3Manager> v(1);
    const ostov::Vec3 spawned = v.soldiers[0]->GetObject().Position();
    v.manager->RandomVectorForSoldierVillage = c.posts;
    v.manager->EulerForSoldierVillage = c.facings;
    v.manager->SetSettengSoldierRandomPost(0);
    EXPECT_EQ(v.soldiers[0]->GetObject().Position(), spawned) << c.posts.size() << " posts";
  }
  Village<Level5Manager> night(1);
  const ostov::Vec3 spawned = night.soldiers[0]->GetObject().Position();
  night.manager->SetSettengChangePositionSoldier1(0);
  EXPECT_EQ(night.soldiers[0]->GetObject().Position(), spawned) << "a position soldier with no positions";
}

// Three soldiers set up while their wave grows: the first helper with one man in the list, the
// second with two. The third call repeats the second set-up with three men, which is no longer the
// size it wants, so soldier 2 stays unconfigured. Each set-up must therefore come right after its
// spawn.
struct NightMission : ::testing::Test {
  Village<Level5Manager> v{1};
  void SetUp() override {
    v.manager->vectorForPatrolSoldier1 = {{1, 0, 0}, {2, 0, 0}};
    v.manager->vectorForPatrolSoldier2 = {{3, 0, 0}};
    v.manager->SetSettengHelperSoldier1(0);
    v.Spawn();
    v.manager->SetSettengHelperSoldier2(1);
    v.Spawn();
    v.manager->SetSettengHelperSoldier2(2);
    Level::CurrentShotCount = 0;
  }
  // The counter is static, so a value left here would reach whichever test runs next.
  void TearDown() override { Level::CurrentShotCount = 0; }
};

TEST_F(NightMission, AKillCrawlsEveryoneAwayOnlyPastNineShotsAndOnceAWave) {
  ASSERT_TRUE(v.soldiers[1]->IsInitSettings);
  EXPECT_FALSE(v.soldiers[2]->IsInitSettings) << "the helper set-up wants the spawn list at its size";
  EXPECT_EQ(v.soldiers[0]->ProneRunPoints, v.manager->vectorForPatrolSoldier1) << "a helper crawls where he walks";
  // Nine is the last count at which a kill leaves everyone in place, and ten the first at which it
  // sends them crawling.
  Level::CurrentShotCount = 9;
  v.manager->EnemyDead();
  EXPECT_FALSE(v.soldiers[0]->IsProneWalk);
  Level::CurrentShotCount = 10;
  v.soldiers[1]->SetStopAnimation(true);  // the one just shot
  v.manager->EnemyDead();
  EXPECT_TRUE(v.manager->CrawlOrderGiven());
  EXPECT_TRUE(v.soldiers[0]->IsProneWalk && v.soldiers[0]->IsProne() && v.soldiers[0]->IsProneAfterRun);
  EXPECT_FALSE(v.soldiers[1]->IsProneWalk) << "the dead stay where they fell";

  // The crawl is undone by hand, so that a second order, if one were given, would show.
  v.soldiers[0]->SetProneWalk(false);
  v.manager->EnemyDead();
  EXPECT_FALSE(v.soldiers[0]->IsProneWalk) << "once a wave";
  // The call withdraws the order even here, with three men in the list and not a fresh one.
  v.manager->SetSettengHelperSoldier1(0);
  EXPECT_FALSE(v.manager->CrawlOrderGiven()) << "the next wave re-arms it";
}

TEST_F(NightMission, InTheLastStandOneKillOrAShootingFailureIsEnough) {
  v.manager->ShotFailAction();
  EXPECT_FALSE(v.soldiers[0]->IsProneWalk);
  // The shot counter has been 0 since SetUp, so it is the stage alone that lets the second
  // ShotFailAction through where the first did nothing.
  v.logic->StartMotor(Level5Manager::LastStand, true);
  ASSERT_EQ(v.logic->CurrentMotor(), Level5Manager::LastStand);
  v.manager->ShotFailAction();
  EXPECT_TRUE(v.soldiers[0]->IsProneWalk);
}

TEST_F(NightMission, TheFailureWindowIsWordedFromItsStagesTexts) {
  ostov::Object& text = v.scene->CreateObject("Text");
  auto& label = text.AddComponent<ostov::Label>();
  v.manager->_failMissionText = &label;
  // A fixed seed makes the 60 draws the same in each run. The set must end with exactly three
  // texts, so a missing one and an extra one both fail.
  ostov::Random::SeedSession(5);
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    v.manager->SetTextLevel1();
    seen.insert(label.Text());
  }
  EXPECT_EQ(seen.size(), 3U);
  v.manager->SetTextLevel0();
  // Which text is drawn is not predicted, so either opening will do, and only the opening words
  // are compared.
  EXPECT_TRUE(label.Text().starts_with("Слишком много патронов!") || label.Text().starts_with("Так нельзя!"));
}

}  // namespace
}  // namespace talvorek

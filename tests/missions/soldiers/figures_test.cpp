// The unarmed figures: the worker sent along his route by timelines, the crew's second number
// and the soldier who walks on his own.

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "field_stage.h"
#include "missions/level.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/civilian_worker.h"
#include "missions/soldiers/crew_figures.h"
#include "player/hits/hit_info.h"
#include "player/shot/send_collision.h"

namespace talvorek {
namespace {

// A worker at the origin, with the player 200 m away so that he plays no part in what happens.
struct Worker {
  testing::FieldStage field;
  ostov::Object* body = nullptr;
  GolodranecScript* worker = nullptr;

  Worker() {
    // Level's tables are static and outlast a test; entries left by an earlier one would spoil the
    // checks on targets.
    Level::Clear();
    field.Player({0, 0, 200});
    body = &field.Figure("Prefabs/Soldiers/Worker", {0, 0, 0});
    worker = body->GetComponent<GolodranecScript>();
  }
  void Hit() {
    // The aim is 0.2 m above the spine joint, and the bullet comes from 20 m in front, since a
    // figure faces +z. The joint's position is read at the moment of the shot, so it follows the
    // pose.
    const ostov::Vec3 chest = body->Find("Hips/Spine")->Position() + ostov::Vec3(0, 0.2F, 0);
    ASSERT_TRUE(field.Shoot(chest + ostov::Vec3(0, 0, 20), chest));
  }
};

TEST(Worker, EachMoveTakesHimToTheNextPointOfHisRoute) {
  Worker w;
  w.worker->Navigation = &w.field.Route("Route", {{0, 0, 6}, {6, 0, 6}, {6, 0, 0}});
  w.worker->IsMove = true;
  w.field.Run(0.5);
  // Height is left out, so only the place on the ground is compared with the route.
  const auto flat = [](ostov::Vec3 v) { return ostov::Vec3(v.x, 0, v.z); };
  EXPECT_LT(glm::length(flat(w.body->Position())), 0.1F);  // he starts stopped all the same
  // RunPoints has been filled from the children of Navigation by now, so the loop walks the whole
  // route, one Move for each point.
  for (const ostov::Vec3& point : w.worker->RunPoints) {
    w.worker->Move();
    w.field.Run(0.2);
    // A second order on the way must not skip a point: he still has to arrive at the current one.
    w.worker->Move();  // before he gets there: nothing changes
    w.field.Run(8);
    EXPECT_LT(glm::distance(flat(w.body->Position()), point), 0.5F);
  }
}

TEST(Worker, RunsAtTwiceHisWalkingSpeed) {
  Worker w;
  w.worker->RunPoints = {{0, 0, 40}};
  w.field.Run(0.1);
  w.worker->Run();
  float fastest = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    w.field.Run(1.0 / 60);
    // The highest value over eight seconds is kept, so the time he takes to get up to speed does
    // not matter.
    fastest = std::max(fastest, Level::TargetsOtherInfo[w.body->InstanceId()].Speed);
  }
  EXPECT_NEAR(fastest, 10.08F, 1.0F);
  // Stopped on his way to swing his hammer, he stands in the binoculars too.
  w.worker->SetHammerKick();
  w.field.Run(0.5);
  EXPECT_EQ(Level::TargetsOtherInfo[w.body->InstanceId()].Speed, 0);
}

TEST(Worker, HisDeathCountsForTheMissionButIsNoKill) {
  Worker w;
  ostov::Object& driver = w.field.World().CreateObject("Logic");
  auto& logic = driver.AddComponent<SceneLogic>();
  // The list holds the object and not the component; the death still reaches the SceneLogic on it.
  w.worker->StopAmimatorSusb = {ostov::Handle<ostov::Object>(&driver)};
  w.field.Run(0.1);
  logic.WaitEnemyDead(2);
  w.Hit();
  EXPECT_TRUE(w.worker->StopAnimation());
  // One of the two awaited deaths is counted off, while the table of kills checked next stays
  // empty.
  EXPECT_EQ(logic.CurrentLiving(), 1);
  EXPECT_TRUE(Level::TargetsInfo.empty());
  // A body that is no longer kinematic is moved by physics, which means he falls as a ragdoll.
  EXPECT_FALSE(w.body->Find("Hips")->GetComponent<ostov::Rigidbody>()->IsKinematic());
}

TEST(Worker, StoppedHeFallsAndIsTakenAwayUnlessHeComesBack) {
  {
    Worker w;
    w.field.Run(0.1);
    w.worker->StopSoldier();
    EXPECT_TRUE(w.worker->StopAnimation());
    // The body is gone by 10.5 s. The second case waits 11 s, so finding him there shows that the
    // removal was called off and is not merely late.
    w.field.Run(10.5);
    EXPECT_EQ(w.field.World().Find("Soldier"), nullptr);
  }
  {
    Worker w;
    w.field.Run(0.1);
    w.worker->StopSoldier();
    w.worker->SetInitPosition();
    w.field.Run(11);
    EXPECT_NE(w.field.World().Find("Soldier"), nullptr);
    // Coming back also makes the bones kinematic again, so animation and not physics holds him up.
    EXPECT_TRUE(w.body->Find("Hips")->GetComponent<ostov::Rigidbody>()->IsKinematic());
  }
}

struct CountedDeaths {
  testing::FieldStage field;
  ostov::Object* body = nullptr;
  testing::DeathCounter* deaths = nullptr;

  explicit CountedDeaths(const char* path) {
    body = &field.Figure(path, {0, 0, 0});
    deaths = &field.World().CreateObject("Listener").AddComponent<testing::DeathCounter>();
  }
  // The shot's result is not checked here, unlike in Worker::Hit: the tests also fire at a man who
  // is already down, and that bullet may meet nothing.
  void Hit() {
    const ostov::Vec3 chest = body->Find("Hips/Spine")->Position() + ostov::Vec3(0, 0.2F, 0);
    field.Shoot(chest + ostov::Vec3(0, 0, 20), chest);
  }
};

TEST(CrewSecondNumber, ToldOfOnlyHisFirstDeathAndNotOfAKill) {
  CountedDeaths c("Prefabs/Soldiers/SecondNumber");
  auto* crew = c.body->GetComponent<SecondNumberSoldierScript>();
  crew->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(c.deaths)};
  c.field.Run(0.1);
  // Of the two numbers tried, 2 leaves him a combatant and 1 makes him a non-combatant.
  crew->SetIsNotCombatNumber(2);
  EXPECT_FALSE(crew->IsNotCombat());
  crew->SetIsNotCombatNumber(1);
  EXPECT_TRUE(crew->IsNotCombat());
  c.Hit();
  c.field.Run(0.5);
  c.Hit();
  // Two shots but one report: a hit on a man already dead is not told again.
  EXPECT_EQ(c.deaths->Deaths, 1);
  EXPECT_TRUE(crew->StopAnimation());

  CountedDeaths k("Prefabs/Soldiers/SecondNumber");
  auto* killed = k.body->GetComponent<SecondNumberSoldierScript>();
  killed->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(k.deaths)};
  k.field.Run(0.1);
  // Kill reports nothing to the listener, and since he is dead from then on, the shot that follows
  // is not reported either.
  killed->Kill();
  k.Hit();
  EXPECT_EQ(k.deaths->Deaths, 0);
}

TEST(WalkingFigure, WalksTwentyMetresStraightAheadBetweenHisRests) {
  testing::FieldStage field;
  ostov::Object& body = field.Figure("Prefabs/Soldiers/Walker", {0, 0, 0});
  // A quarter turn points him from +z to +x, so the walk shows in x while z has to stay near 0.
  body.SetRotation(ostov::QuatFromEuler({0, 90, 0}));
  body.GetComponent<PlayerControlScript>()->meshMoveSpeed = 1;
  // He rests for about 5 s first. At 4.9 s he has not moved, at 25.1 s he has walked 20 m at speed
  // 1, and at 29.6 s he is still in his second rest.
  field.Run(4.9);
  EXPECT_LT(glm::length(body.Position()), 0.01F);
  field.Run(20.2);
  EXPECT_NEAR(body.Position().x, 20, 0.3F);
  EXPECT_NEAR(body.Position().z, 0, 0.01F);
  field.Run(4.5);
  EXPECT_NEAR(body.Position().x, 20, 0.3F);
}

// Counts the blows its object is told of.
class Struck : public ostov::Component {
 public:
  OSTOV_COMPONENT(Struck)
  int Blows = 0;
  // Counts axe-type blows only; other hits on the object are ignored.
  void TargetEmptyDestroy(const HitInfo2& hit) {
    if (hit.HitType == MeleeHitType::Axe) ++Blows;
  }
};

// Registering the method under its name is what lets a message with that name reach it.
OSTOV_DESCRIBE(Struck) { type.Method("TargetEmptyDestroy", &Struck::TargetEmptyDestroy); }

// A worker at his anvil: every blow of his hammer reaches the steel, which rings; the player who
// walks past the hammer is not on its list and feels nothing; and once he has fallen it strikes
// nothing more.
TEST(Worker, HisHammerRingsTheAnvilAtEveryBlowUntilHeFalls) {
  ostov::TypeRegistry::Shared().Add<Struck>();
  Worker w;
  ostov::Object& anvil = w.field.Figure("Kit/Anvil", {0.25F, 0, 1.05F});
  auto& struck = anvil.AddComponent<Struck>();
  ostov::Object* head = w.body->Find("Hips/Spine/ArmR/ForearmR/Hammer/Head");
  ASSERT_NE(head, nullptr);
  auto* relay = head->GetComponent<SendCollision>();
  ASSERT_NE(relay, nullptr);
  // Tells the relay on the hammer's head which objects it may report a blow to; here the anvil
  // alone.
  relay->TriggeredObj = {ostov::Handle<ostov::Object>(&anvil)};
  w.field.Run(0.2);
  w.worker->SetHammerKick();

  bool rang = false;
  for (int i = 0; i < 60 * 3; ++i) {
    w.field.Run(1.0 / 60);
    // Kept true once seen, because the ring needs to show in only one of the frames.
    rang = rang || anvil.GetComponent<ostov::AudioSource>()->OneShotCount() > 0;
  }
  // The loop lasts 3 s, which holds two full periods of 1.4 s and, depending on when the first
  // blow falls, a third blow.
  EXPECT_GE(struck.Blows, 2) << "a blow every 1.4 s";
  EXPECT_LE(struck.Blows, 3) << "one blow is told once";
  EXPECT_TRUE(rang);

  w.Hit();
  const int blows = struck.Blows;
  // Longer than two blow periods, so a hammer that still worked would have raised the count.
  w.field.Run(3);
  EXPECT_FALSE(relay->Enabled());
  EXPECT_EQ(struck.Blows, blows);
}

// At the oil works the fitter hammers on his anvil from the start, and the steel rings.
TEST(Worker, TheFitterAtTheOilWorksRingsHisAnvil) {
  // No FieldStage is used here, so the game's types have to be registered before the scene is
  // loaded.
  RegisterGame(ostov::TypeRegistry::Shared());
  ostov::TypeRegistry::Shared().Add<Struck>();
  ostov::Engine engine;
  engine.GetContent().LoadScene("Kelmor0");
  ostov::Object* anvil = engine.GetWorld().Find("Workers/Anvil");
  ASSERT_NE(anvil, nullptr);
  auto& struck = anvil->AddComponent<Struck>();
  bool rang = false;
  for (int i = 0; i < 60 * 4; ++i) {
    engine.Step(1.0F / 60);
    rang = rang || anvil->GetComponent<ostov::AudioSource>()->OneShotCount() > 0;
  }
  // Nobody calls SetHammerKick in this test, so blows within the four seconds show that the scene
  // sets him to work by itself.
  EXPECT_GE(struck.Blows, 2);
  EXPECT_TRUE(rang);
}

}  // namespace
}  // namespace talvorek

// The campaign rifleman in a small field: he walks his route, finds a player in the open, shoots
// him through the real tracer, is stopped by cover, falls as a ragdoll and comes back.

#include <gtest/gtest.h>

#include <cmath>

#include "core/weapon_state.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "field_stage.h"
#include "missions/activate_time_line.h"
#include "missions/level.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "player/body/sniper_first_person_character.h"
#include "player/hits/player_death_collider.h"

namespace talvorek {
namespace {

using Soldier = Soldier2AnimationScript;

// The objects pointed to live in `field`'s world, so the pointers hold only as long as this
// fixture, and `body` and `soldier` no longer serve once his removal after death has run. `Part`
// and `HitBox` dereference their lookups unchecked: a path must name a real part that carries a
// Rigidbody.
struct Rifleman {
  testing::FieldStage field;
  ostov::Object* player = nullptr;
  ostov::Object* body = nullptr;
  Soldier* soldier = nullptr;

  // A soldier at `at` facing +z, and the player `range` metres ahead of him.
  explicit Rifleman(float range = 40, ostov::Vec3 at = {0, 0, 0}) {
    // Level and WeaponState are static and outlive a test, so both are reset before any figure is
    // created. Done afterwards, the clearing could wipe what the new soldier had entered for
    // himself.
    Level::Clear();
    WeaponState::WalkMode = SniperState::Walk;
    player = &field.Player(at + ostov::Vec3(0, 0, range));
    body = &field.Figure("Prefabs/Soldiers/Soldier", at);
    soldier = body->GetComponent<Soldier>();
  }
  PlayerDeathCollider& HitBox() const { return *player->GetComponent<PlayerDeathCollider>(); }
  ostov::Rigidbody& Part(const char* path) const { return *body->Find(path)->GetComponent<ostov::Rigidbody>(); }
};

// Counts how often its object is switched on.
class EnableCounter : public ostov::Component {
 public:
  OSTOV_COMPONENT(EnableCounter)
  int Enables = 0;
  void OnEnable() override { ++Enables; }
};
// There is nothing to describe, since no message or scene value has to reach the counter; the cast
// merely keeps the unused parameter from raising a warning.
OSTOV_DESCRIBE(EnableCounter) { (void)type; }
// The initializer runs before the tests do, so the type is already registered when a test adds the
// component. The variable itself is read by nobody, hence the attribute.
[[maybe_unused]] const bool kEnableCounter = [] {
  ostov::TypeRegistry::Shared().Add<EnableCounter>();
  return true;
}();

// With the player 500 m off, a tenth of a second shows the soldier's starting state without a
// fight breaking in.
TEST(Rifleman, TheTemplateWalksByNavigationAndWatchesUntoldAndHoldsItsRagdoll) {
  Rifleman r(500);
  r.field.Run(0.1);
  EXPECT_EQ(r.soldier->RunMode, Soldier::RunType::Navigation);
  EXPECT_TRUE(r.soldier->IsPlayerDetected);
  EXPECT_EQ(r.soldier->LayDetectFire, 50);  // half the crouching range, whatever was set
  // The ragdoll parts stay kinematic and weightless while he lives, so physics cannot pull them
  // out of his pose; his death is what releases them.
  EXPECT_TRUE(r.Part("Hips/Spine/Head").IsKinematic());
  EXPECT_FALSE(r.Part("Hips/Spine/Head").UseGravity());
  EXPECT_FALSE(r.soldier->Fire());
}

TEST(Rifleman, WalksHisRouteAtWalkingSpeedFromWhereHeStands) {
  // Starting about 42.4 m from the origin makes a wrong first measurement plain: covering that in
  // one frame of 1/60 s would read as roughly 2,500 m/s, far above the limit of 7 checked at the
  // end.
  Rifleman r(500, {30, 0, 30});
  r.soldier->IsPlayerDetected = false;
  r.soldier->IsRandomNextPoint = false;
  r.soldier->Navigation = &r.field.Route("Route", {{30, 0, 30}, {30, 0, 42}});
  // With both ends of the range equal the pause is fixed at half a second, which keeps the timing
  // the same from run to run.
  r.soldier->NavigationPauseDelayMin = r.soldier->NavigationPauseDelayMax = 0.5F;
  r.soldier->SetIsMove(true);
  r.soldier->SetAware(true);
  float nearest = 1000;
  float fastest = 0;
  float walking = 0;
  // Twenty seconds in single frames, so that a false speed lasting one frame is still caught. The
  // 12 m leg takes about 2.4 s at walking pace, which leaves ample room for pauses.
  for (int i = 0; i < 60 * 20; ++i) {
    r.field.Run(1.0 / 60);
    nearest = std::min(nearest, glm::distance(r.body->Position(), ostov::Vec3(30, 0, 42)));
    const float speed = Level::TargetsOtherInfo[r.body->InstanceId()].Speed;
    fastest = std::max(fastest, speed);
    // Readings of 3 or less come from standing, starting or stopping; skipping them leaves the
    // last true walking speed in `walking`, even if the loop ends during a pause.
    if (speed > 3) walking = speed;
  }
  EXPECT_LT(nearest, 0.5F);
  EXPECT_NEAR(walking, 5.04F, 0.8F);
  EXPECT_LT(fastest, 7);  // never measured from the origin, nor over a frame of no time
}

// Counts the "TimelineSignal" messages its object hears.
class SignalCounter : public ostov::Component {
 public:
  OSTOV_COMPONENT(SignalCounter)
  int Signals = 0;
  void TimelineSignal() { ++Signals; }
};
// The string is the name by which the message finds the method, so it has to stay equal to the
// name the zone sends.
OSTOV_DESCRIBE(SignalCounter) { type.Method("TimelineSignal", &SignalCounter::TimelineSignal); }
[[maybe_unused]] const bool kSignalCounter = [] {
  ostov::TypeRegistry::Shared().Add<SignalCounter>();
  return true;
}();

// A zone that lists a man hears him come in by the parts of his body, and once for all of them.
TEST(Rifleman, WalkingThroughAZoneThatListsHimHeSignalsItOnce) {
  Rifleman r(500, {30, 0, 30});
  r.soldier->IsPlayerDetected = false;
  // The zone is 6 m deep around z = 42, from 39 to 45, and this point lies 11 m beyond it on the
  // same line, so he has to cross it from end to end.
  r.soldier->RunPoints = {{30, 0, 56}};
  r.soldier->NavigationPauseDelayMin = r.soldier->NavigationPauseDelayMax = 0.5F;
  r.soldier->SetIsMove(true);
  r.soldier->SetAware(true);
  ostov::Object& receiver = r.field.World().CreateObject("Receiver");
  auto& heard = receiver.AddComponent<SignalCounter>();
  ostov::Object& zoneObject = r.field.World().CreateObject("Zone");
  zoneObject.SetPosition({30, 1, 42});
  auto& box = zoneObject.AddComponent<ostov::BoxCollider>();
  box.SetSize({6, 4, 6});
  box.SetIsTrigger(true);
  auto& zone = zoneObject.AddComponent<ActivateTimeLine>();
  zone.IsSignal = true;
  zone.IsStartMotor = false;
  zone.TriggeredObj = {r.body};
  zone.TimelineSignalObj = {&receiver};
  r.field.Run(20);
  EXPECT_LT(glm::distance(r.body->Position(), ostov::Vec3(30, 0, 56)), 1) << "he walked through";
  // Since he has reached the far point, every part of him has been through the zone by now, and a
  // second signal from a later part would already be in the count.
  EXPECT_EQ(heard.Signals, 1);
}

// A pause before setting off that runs out before his agent stands on the mesh (it joins a step
// or so after he is brought in) still sends him on his way once it does.
TEST(Rifleman, AStartPauseOverBeforeHisAgentJoinsDoesNotHoldHimAtHisStart) {
  // The agent is off for the first 0.1 s. A pause of 0.001 s runs out within that time, one of 0.5
  // s after the agent is back, so both orders of events are covered.
  for (const float pause : {0.001F, 0.5F}) {
    Rifleman r(500, {30, 0, 30});
    r.soldier->IsPlayerDetected = false;
    r.soldier->RunPoints = {{30, 0, 50}};
    r.soldier->NavigationPauseDelayMin = r.soldier->NavigationPauseDelayMax = pause;
    r.soldier->SetIsMove(true);
    r.soldier->SetAware(true);
    auto* agent = r.body->GetComponent<ostov::NavMeshAgent>();
    agent->SetEnabled(false);
    r.field.Run(0.1);
    agent->SetEnabled(true);
    r.field.Run(15);
    EXPECT_LT(glm::distance(r.body->Position(), ostov::Vec3(30, 0, 50)), 1) << "pause " << pause;
  }
}

// Walking toward a spot where he is to stop, he is switched off and on only when he is stuck.
TEST(Rifleman, OnlyAManWhoShouldWalkButStandsIsRestartedInPlace) {
  for (const bool stuck : {false, true}) {
    Rifleman r(500);
    r.soldier->IsDetectByVisual = false;
    // Detection is cut down to 1 m with the player 500 m off, so the route alone decides what he
    // does.
    r.soldier->WalkDetectFire = r.soldier->CroachDetectFire = 1;
    r.soldier->IsRandomNextPoint = false;
    r.soldier->Navigation = &r.field.Route("Route", {{0, 0, 0}, {0, 0, -80}, {60, 0, -80}});
    r.soldier->NavigationPauseDelayMin = r.soldier->NavigationPauseDelayMax = 0.5F;
    ostov::Object& far = r.field.World().CreateObject("Far");
    far.SetPosition({-90, 0, 90});
    // The stop target is one he never gets near: he is closest at his start, about 127 m away, and
    // the route leads him farther off. He therefore stays in the state of walking toward a stop
    // for the whole run.
    r.soldier->NavigationStopBeforeTarget = &far;
    r.soldier->SetIsMove(true);
    r.soldier->SetAware(true);
    auto& counter = r.body->AddComponent<EnableCounter>();
    r.field.Run(0.1);
    if (stuck) {
      // Taking his speed away after he has set off leaves him standing although his orders still
      // say walk, which is the state that calls for a restart.
      r.soldier->SetSpeed(0);
      r.soldier->RefreshSpeed();
    }
    // Being switched on at the start may already have been counted, so only the difference from
    // here on tells of a restart.
    const int before = counter.Enables;
    r.field.Run(50);
    if (stuck)
      EXPECT_GE(counter.Enables - before, 1) << "a man held fast is never set going again";
    else
      EXPECT_EQ(counter.Enables - before, 0) << "a man on his way was restarted";
  }
}

TEST(Rifleman, PacingHisRoadHeReadsHisWalkingSpeedAndNothingWhileTheGameStandsOrHeIsDead) {
  Rifleman r(500);
  r.soldier->IsPlayerDetected = false;
  r.soldier->RunMode = Soldier::RunType::HereAndThere;
  // The road is 20 m long, about 4 s at 5.04 m/s. The readings after 2 s and after another 0.5 s
  // of game time thus fall in the middle of the first leg, away from the turn at its end.
  r.soldier->Road = &r.field.Route("Road", {{0, 0, 0}, {0, 0, -20}});
  r.soldier->SetIsMove(true);
  r.soldier->SetAware(true);
  auto speed = [&] { return Level::TargetsOtherInfo[r.body->InstanceId()].Speed; };
  r.field.Run(2);
  EXPECT_NEAR(speed(), 5.04F, 0.1F);
  // At time scale 0 a frame lasts no time, and dividing a distance by it would give infinity, or
  // NaN for a man who has not moved. The check for a finite value catches both.
  r.field.World().SetTimeScale(0);
  for (int i = 0; i < 30; ++i) {
    r.field.Run(1.0 / 60);
    ASSERT_TRUE(std::isfinite(speed())) << "a frame of no time measured a speed";
  }
  r.field.World().SetTimeScale(1);
  r.field.Run(0.5);
  EXPECT_NEAR(speed(), 5.04F, 0.1F);
  // Shot dead on his way, he reads as standing, although no motion step of his runs any more.
  const ostov::Vec3 head = r.body->Find("Hips/Spine/Head")->Position() + ostov::Vec3(0, 0.15F, 0);
  ASSERT_TRUE(r.field.Shoot(head + ostov::Vec3(0, 0, 30), head));
  r.field.Run(1);
  EXPECT_EQ(speed(), 0);
}

TEST(Rifleman, AStraightRunEndsShortOfThePlayerOrAtItsPoint) {
  for (const bool toVector : {false, true}) {
    Rifleman r(100);
    r.soldier->IsPlayerDetected = false;
    r.soldier->RunMode = Soldier::RunType::RunToVectorAlgoritm;
    r.soldier->IsRunToVector = toVector;
    // The point is set in both passes, so the flag alone decides whether he runs to it or to the
    // player.
    r.soldier->RunToVector = {0, 0, 50};
    // His agent joins the mesh a step or so after he is created, so he gets a moment before the
    // order to run.
    r.field.Run(0.1);
    r.soldier->RunToVectorStart();
    r.field.Run(60);
    EXPECT_FALSE(r.soldier->IsMove());
    // With his own point he ends at about 49.5, just short of z = 50; without it he stops at about
    // 80, which is 20 m before the player at 100.
    EXPECT_NEAR(r.body->Position().z, toVector ? 49.5F : 80.0F, 0.6F) << "to his own point " << toVector;
  }
}

TEST(Rifleman, ShootsAPlayerStandingInTheOpenDead) {
  Rifleman r(40);
  bool fired = false;
  for (int i = 0; i < 60 * 6 && !r.HitBox().IsDead(); ++i) {
    r.field.Run(1.0 / 60);
    // Being in the firing state is not enough: rounds must have left the magazine as well, so
    // `fired` stands for real shots.
    fired = fired || (r.soldier->CurrentRounds() < 30 && r.soldier->Fire());
  }
  EXPECT_TRUE(fired);
  EXPECT_TRUE(r.HitBox().IsDead());
}

TEST(Rifleman, ShootsThePlayersOwnRigThroughItsBody) {
  // The static state is reset by hand here because the field is built without the Rifleman
  // fixture, whose constructor does this otherwise.
  Level::Clear();
  WeaponState::WalkMode = SniperState::Walk;
  testing::FieldStage field;
  ostov::Object& rig = field.Rig({0, 0, 40});
  field.Figure("Prefabs/Soldiers/Soldier", {0, 0, 0});
  // On the rig the hit box sits somewhere below the root, so `HitBox`, which looks on the player
  // object itself, would not do.
  auto* hitBox = rig.GetComponentInChildren<PlayerDeathCollider>();
  ASSERT_NE(hitBox, nullptr);
  for (int i = 0; i < 60 * 8 && !hitBox->IsDead(); ++i) field.Run(1.0 / 60);
  EXPECT_TRUE(hitBox->IsDead());
}

TEST(Rifleman, CoverBetweenThemKeepsHimFromFiring) {
  Rifleman r(40);
  // The wall stands half way, 6 m wide and reaching from the ground to 3 m, so it closes the
  // straight line between them. The 6 s that follow are as long as the open field test allows for
  // a kill.
  r.field.Wall({0, 1.5F, 20}, {6, 3, 0.4F});
  r.field.Run(6);
  EXPECT_FALSE(r.soldier->Fire());
  EXPECT_FALSE(r.HitBox().IsDead());
}

TEST(Rifleman, ALyingPlayerOutsideHisRangeIsStillSeenInHisViewCone) {
  Rifleman r(60);
  // Lying is set after the fixture is built, because its constructor puts the mode back to Walk.
  WeaponState::WalkMode = SniperState::Lay;
  r.field.Run(1.5);
  EXPECT_TRUE(r.soldier->Fire());
  // Behind his back he is not.
  Rifleman behind(60);
  // The second fixture has set the mode to Walk and cleared Level, so lying must be chosen again,
  // and `r` should not be run any further from here.
  WeaponState::WalkMode = SniperState::Lay;
  behind.body->SetRotation(ostov::QuatFromEuler({0, 180, 0}));
  behind.field.Run(1.5);
  EXPECT_FALSE(behind.soldier->Fire());
  // The mode is static, so it is put back for tests that do not use the fixture.
  WeaponState::WalkMode = SniperState::Walk;
}

TEST(Rifleman, FallsAsARagdollCountsOneKillAndComesBackForGood) {
  Rifleman r(500);
  auto& listener = r.field.World().CreateObject("Driver").AddComponent<testing::DeathCounter>();
  r.soldier->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(&listener)};
  r.soldier->IsAutoDestroyAfterKill = true;
  r.field.Run(0.2);
  const ostov::Vec3 head = r.body->Find("Hips/Spine/Head")->Position() + ostov::Vec3(0, 0.15F, 0);
  ASSERT_TRUE(r.field.Shoot(head + ostov::Vec3(0, 0, 30), head));
  EXPECT_TRUE(r.soldier->StopAnimation());
  // No step has run since the shot, so the death is reported to the listener within the hit
  // itself.
  EXPECT_EQ(listener.Deaths, 1);
  EXPECT_TRUE(Level::TargetsInfo.at(r.body->InstanceId())->IsDead);
  EXPECT_EQ(Level::TargetsInfo.at(r.body->InstanceId())->Name, "Head");
  EXPECT_FALSE(r.Part("Hips").IsKinematic());
  r.field.Run(2);
  EXPECT_LT(r.body->Find("Hips")->Position().y, 0.5F);  // he fell
  // A second hit on the lying body must not count again. Whether the shot lands is left open; the
  // listener's count is what matters.
  r.field.Shoot(head + ostov::Vec3(0, 0, 30), r.body->Find("Hips")->Position());
  EXPECT_EQ(listener.Deaths, 1);

  r.soldier->SetInitPosition();
  r.field.Run(0.1);
  EXPECT_FALSE(r.soldier->StopAnimation());
  EXPECT_TRUE(r.Part("Hips").IsKinematic());
  EXPECT_NEAR(glm::distance(r.body->Position(), r.soldier->initPosition), 0, 0.3F);
  ASSERT_NE(r.body->GetComponent<ostov::Rigidbody>(), nullptr);
  EXPECT_EQ(r.body->GetComponent<ostov::Rigidbody>()->Mass(), 60);
  // The removal that his death started does not take the living man away.
  r.field.Run(12);
  // By now 14.1 s have passed since the first death, more than the 11 s that are enough for the
  // removal after the second one below. A removal left over from the first death would have taken
  // him already.
  ASSERT_NE(r.field.World().Find("Soldier"), nullptr);
  // `head` is still the place measured before he first fell and merely positions the shooter; the
  // aim is looked up afresh on the living body.
  ASSERT_TRUE(r.field.Shoot(head + ostov::Vec3(0, 0, 30), r.body->Find("Hips/Spine")->Position()));
  EXPECT_EQ(listener.Deaths, 2);
  r.field.Run(11);
  EXPECT_EQ(r.field.World().Find("Soldier"), nullptr);
}

TEST(Rifleman, AManKilledWhileTurningToThePlayerLiesWhereHeFell) {
  // The player stands off to his side, so he is still turning toward him when the shot comes.
  Rifleman r(500);
  // He faces +z and the player is put on +x, a quarter turn away. The camera moves along with the
  // player so that the two do not stand in different places.
  r.player->SetPosition({40, 0.9F, 0});
  r.field.Camera()->SetPosition({40, 1.6F, 0});
  r.field.Run(0.1);
  r.soldier->IsDetectByVisual = false;
  r.soldier->SetFire(true);
  r.field.Run(0.1);
  const ostov::Vec3 head = r.body->Find("Hips/Spine/Head")->Position() + ostov::Vec3(0, 0.15F, 0);
  ASSERT_TRUE(r.field.Shoot(head + ostov::Vec3(0, 0, 30), head));
  ASSERT_TRUE(r.soldier->StopAnimation());
  const ostov::Quat fell = r.body->Rotation();
  r.field.Run(3);
  // For unit quaternions the dot product is the cosine of half the angle between them, so 0.9999
  // allows about 1.6 degrees. The absolute value is needed because q and -q are the same rotation.
  EXPECT_GT(std::abs(glm::dot(r.body->Rotation(), fell)), 0.9999F) << "the body turned after death";
}

TEST(Rifleman, RoutePointsComeInTheirOrder) {
  struct Case {
    bool reverse;
    std::vector<int> order;
  };
  // Back and forth turns at both ends without repeating them, 3 then 2 and 0 then 1; the plain
  // order wraps from 3 to 0. The length of the expected list also sets how many steps are taken.
  for (const Case& c : {Case{true, {0, 1, 2, 3, 2, 1, 0, 1}}, Case{false, {0, 1, 2, 3, 0, 1}}}) {
    Rifleman r(500);
    r.soldier->IsRandomNextPoint = false;
    r.soldier->IsRevervse = c.reverse;
    r.soldier->IsPlayerDetected = false;
    r.soldier->Navigation = &r.field.Route("Route", {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 5}});
    r.field.Run(0.05);
    std::vector<int> order;
    for (size_t i = 0; i < c.order.size(); ++i) {
      // The index is read before moving on, so the list starts with the point he was given first.
      order.push_back(r.soldier->destPoint);
      r.soldier->GoToNextPoint();
    }
    EXPECT_EQ(order, c.order) << "back and forth " << c.reverse;
  }
}

TEST(Rifleman, BurstsAndTheMissThatNarrowsNearTheTarget) {
  Rifleman r(50);
  // Equal limits make each burst exactly 5 rounds, so the 20 shots counted below are four full
  // bursts.
  r.soldier->MinCountShot = r.soldier->MaxCountShot = 5;
  r.soldier->SoldierDifficultMin = 2;
  r.soldier->SoldierDifficult = 4;
  r.soldier->IsDetectByVisual = false;
  r.field.Run(0.1);
  r.soldier->SetFire(true);
  EXPECT_EQ(r.soldier->ShootShotRounds(), 5);
  int shots = 0;
  int last = r.soldier->CurrentRounds();
  for (int i = 0; i < 60 * 30 && shots < 20; ++i) {
    r.field.Run(1.0 / 60);
    // A rise in the count is a reload and adds nothing; `last` still follows it, so the next shot
    // is measured from the refilled magazine.
    if (r.soldier->CurrentRounds() < last) shots += last - r.soldier->CurrentRounds();
    last = r.soldier->CurrentRounds();
    EXPECT_LE(r.soldier->ShootShotRounds(), 5);
  }
  ASSERT_EQ(shots, 20);
  // Both bounds of the miss have shrunk by 1 over the 20 shots, from 2 to 1 and from 4 to 3, which
  // is 0.05 a shot on average.
  EXPECT_NEAR(r.soldier->SoldierDifficultMin, 1, 1e-3);
  EXPECT_NEAR(r.soldier->SoldierDifficult, 3, 1e-3);
}

TEST(Rifleman, AfterAProneStopHisTracerStillLeavesTheMuzzle) {
  Rifleman r(30);
  r.soldier->IsProneAfterRun = true;
  r.soldier->NavigationStopBeforeTarget = r.field.Camera();
  // The stop distance of 100 m is far more than the 30 m to the player, so the call to
  // `VerifyForStopNavigation` below stops him at once.
  r.soldier->NavigationStopBeforeTargetDistance = 100;
  r.soldier->SetIsMove(true);
  r.field.Run(0.1);
  ostov::Object* tracer = r.body->Find("Hips/Spine/Rifle/Muzzle/bullet_trace");
  ASSERT_NE(tracer, nullptr);
  const ostov::Vec3 muzzle = tracer->LocalPosition;
  r.soldier->VerifyForStopNavigation();
  EXPECT_FALSE(r.soldier->IsMove());
  r.field.Run(11);
  // The local position must match exactly what was noted before any shot, so a tracer left where
  // it flew, or moved by the change of pose, shows up here.
  EXPECT_EQ(tracer->LocalPosition, muzzle);
  // The local position alone would not show a displaced parent, so the distance to the rifle is
  // also measured in the world.
  EXPECT_NEAR(glm::distance(tracer->Position(), r.body->Find("Hips/Spine/Rifle")->Position()), 0.62F, 0.1F);
}

// The player's body can point a soldier at a named object and make him fire, and turn him toward a
// place; an unknown name leaves him as he was.
TEST(Rifleman, ThePlayersBodySetsHimOnANamedTargetAndTurnsHim) {
  Rifleman r(500);
  ostov::Object& rig = r.field.Rig({0, 0, -200});
  auto* body = rig.GetComponentInChildren<SniperFirstPersonCharacter>(true);
  ASSERT_NE(body, nullptr);
  ostov::Object& crate = r.field.World().CreateObject("Crate");
  crate.SetPosition({30, 0, 0});
  r.field.Run(0.05);

  body->SetSoldierFire("NoSuchThing", *r.body);
  EXPECT_NE(r.soldier->TargetTransform.Get(), &crate);
  EXPECT_FALSE(r.soldier->Fire());

  body->SetSoldierFire("Crate", *r.body);
  EXPECT_EQ(r.soldier->TargetTransform.Get(), &crate);
  EXPECT_EQ(r.soldier->TargetTrigger.Get(), &crate);
  EXPECT_TRUE(r.soldier->Fire());

  // The place is 50 m up, yet he must turn level: from the origin he ends facing (1, 0, 0). Had
  // the height been kept, his forward would be about (0.2, 0.98, 0) and he would tip over
  // backwards.
  body->UpdateSoltderToDirection({10, 50, 0}, *r.body);
  const ostov::Vec3 facing = r.body->Forward();
  EXPECT_NEAR(facing.x, 1, 1e-4F);
  EXPECT_NEAR(facing.y, 0, 1e-4F);
}

}  // namespace
}  // namespace talvorek

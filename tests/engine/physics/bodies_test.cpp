/*
 * Steps a physics world by hand and checks what moving bodies do and what the world reports about
 * them. Trigger and collision events describe the last step alone, so the tests read them after
 * each Step and gather the phases they need. Most bodies come from one helper that adds a collider
 * and then attaches a body to it, while floors and walls stay static by having no body. The later
 * tests compare motion with hand-worked figures for gravity, impulses and constant forces, and
 * repeat the same scene at very different step sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_fixture.h"
#include "engine/physics/physics_world.h"

namespace ostov {
namespace {

using testing::Add;
using testing::At;

// The collider has to exist first, since the body is attached through its id. The same id then
// stands for both.
ColliderId AddBody(PhysicsWorld& world, const Shape& shape, const DVec3& position, bool kinematic, double mass = 1.0) {
  const ColliderId id = Add(world, shape, position);
  BodyDesc body;
  body.Mass = mass;
  body.IsKinematic = kinematic;
  world.AddBody(id, body);
  return id;
}

// Half a metre of half-height centred at y = -0.5 puts the surface at y = 0, so a body at rest has
// its centre at its own half-height.
ColliderId Floor(PhysicsWorld& world) { return Add(world, BoxShape{DVec3(50, 0.5, 50)}, DVec3(0, -0.5, 0)); }

// The phases a trigger reported for one other collider during the last step.
std::vector<ContactPhase> PhasesOf(const PhysicsWorld& world, ColliderId other) {
  // Returning the whole list means a comparison with one phase also proves that the event came
  // exactly once.
  std::vector<ContactPhase> out;
  for (const auto& e : world.TriggerEvents())
    if (e.Other == other) out.push_back(e.Phase);
  return out;
}

using Phases = std::vector<ContactPhase>;
constexpr auto kEnter = ContactPhase::Enter;
constexpr auto kStay = ContactPhase::Stay;
constexpr auto kExit = ContactPhase::Exit;

TEST(PhysicsTriggers, ReportWhatPassesThroughThem) {
  PhysicsWorld world;
  const ColliderId zone = Add(world, BoxShape{DVec3(2, 0.5, 2)}, DVec3(0, 5, 0), 0, true);
  const ColliderId ball = AddBody(world, SphereShape{0.25}, DVec3(0, 8, 0), false);
  std::vector<ContactPhase> seen;
  // Two seconds of falling. The ball's edge meets the zone after 2.25 m, at about 0.68 s, and
  // leaves it after 3.75 m, at about 0.87 s.
  for (int i = 0; i < 100; ++i) {
    world.Step(0.02);
    for (const auto& e : world.TriggerEvents()) {
      EXPECT_EQ(e.Trigger, zone);
      EXPECT_EQ(e.Other, ball);
      // Runs of the same phase fold into one entry, so many Stay steps count once, but a second
      // Enter or a Stay after the Exit would still show.
      if (seen.empty() || seen.back() != e.Phase) seen.push_back(e.Phase);
    }
  }
  EXPECT_EQ(seen, (Phases{kEnter, kStay, kExit}));
  EXPECT_LT(world.GetPose(ball).Position.y, 4.0);  // a trigger does not stop what falls through
}

TEST(PhysicsTriggers, FireWhenABodyIsPutMovedOrEnabledInside) {
  PhysicsWorld world;
  const ColliderId zone = Add(world, BoxShape{DVec3(1)}, DVec3(0.0), 0, true);
  EXPECT_TRUE(world.IsTrigger(zone));
  const ColliderId body = AddBody(world, BoxShape{DVec3(0.2)}, DVec3(10, 0, 0), true);
  const ColliderId wall = Add(world, BoxShape{DVec3(0.2)}, DVec3(0.5, 0, 0));  // static inside: never reported
  const ColliderId ignored = AddBody(world, BoxShape{DVec3(0.2)}, DVec3(0, 0.5, 0), true);
  world.SetLayer(ignored, 7);
  // The zone is on layer 0, so this pair is filtered out although the body sits inside the zone.
  world.SetLayersCollide(0, 7, false);

  world.Step(0.02);
  EXPECT_TRUE(world.TriggerEvents().empty());

  world.SetPose(body, At(DVec3(0.0)), true);  // teleported, not moved through
  world.Step(0.02);
  EXPECT_EQ(PhasesOf(world, body), Phases{kEnter});
  world.Step(0.02);
  EXPECT_EQ(PhasesOf(world, body), Phases{kStay});

  // Disabling a body inside the zone counts as leaving it: one Exit on the next step, then
  // silence.
  world.SetEnabled(body, false);
  world.Step(0.02);
  EXPECT_EQ(PhasesOf(world, body), Phases{kExit});
  world.Step(0.02);
  EXPECT_TRUE(PhasesOf(world, body).empty());

  world.SetEnabled(body, true);
  world.Step(0.02);
  EXPECT_EQ(PhasesOf(world, body), Phases{kEnter});

  // The Exit still arrives under the removed collider's id, so whoever reads events can meet an id
  // that no longer exists.
  world.RemoveCollider(body);
  world.Step(0.02);
  EXPECT_EQ(PhasesOf(world, body), Phases{kExit});
  EXPECT_TRUE(PhasesOf(world, wall).empty());
  EXPECT_TRUE(PhasesOf(world, ignored).empty());

  // A trigger enabled around a body that stands still reports it too.
  const ColliderId stone = AddBody(world, SphereShape{0.2}, DVec3(5, 0, 0), true);
  const ColliderId late = Add(world, SphereShape{1}, DVec3(5, 0, 0), 0, true);
  // Disabled before any step runs, so the step below cannot report the stone and the Enter has to
  // come from the enabling. The first zone ends at x = 1 and never touches the stone at x = 5.
  world.SetEnabled(late, false);
  world.Step(0.02);
  world.SetEnabled(late, true);
  world.Step(0.02);
  ASSERT_EQ(PhasesOf(world, stone), Phases{kEnter});
  EXPECT_EQ(world.TriggerEvents().back().Trigger, late);
}

TEST(PhysicsBodies, SwitchBetweenFollowingAndFalling) {
  PhysicsWorld world;
  Floor(world);
  const ColliderId box = AddBody(world, BoxShape{DVec3(0.5)}, DVec3(0, 3, 0), true);
  // A kinematic body ignores gravity, so a second later its height has not changed.
  for (int i = 0; i < 50; ++i) world.Step(0.02);
  EXPECT_DOUBLE_EQ(world.GetPose(box).Position.y, 3.0);

  world.SetKinematic(box, false);
  EXPECT_EQ(world.Type(box), BodyType::Dynamic);
  // The drop of 2.5 m takes about 0.7 s; the rest of the 3 s lets the box settle with its centre
  // at 0.5.
  for (int i = 0; i < 150; ++i) world.Step(0.02);
  EXPECT_NEAR(world.GetPose(box).Position.y, 0.5, 0.02);

  // Made kinematic before it is placed, so that it hangs at the new pose instead of falling from
  // it.
  world.SetKinematic(box, true);
  world.SetPose(box, At(DVec3(2, 4, 0)), true);
  for (int i = 0; i < 50; ++i) world.Step(0.02);
  EXPECT_EQ(world.GetPose(box).Position, DVec3(2, 4, 0));

  // A kinematic body moved into a resting one pushes it aside.
  world.SetKinematic(box, false);
  for (int i = 0; i < 150; ++i) world.Step(0.02);
  const ColliderId pusher = AddBody(world, BoxShape{DVec3(0.5)}, DVec3(0, 0.5, 0), true);
  // Moves at 0.04 m per 0.02 s, or 2 m/s, without the teleport flag, so the motion pushes. The
  // pusher ends at x = 2 with its front face at 2.5, which puts the box's centre near 3.
  for (int i = 1; i <= 50; ++i) {
    world.SetPose(pusher, At(DVec3(0.04 * i, 0.5, 0)));
    world.Step(0.02);
  }
  EXPECT_GT(world.GetPose(box).Position.x, 2.9);
}

TEST(PhysicsBodies, ForcesImpulsesAndGravity) {
  PhysicsWorld world;
  const ColliderId a = AddBody(world, SphereShape{0.5}, DVec3(0, 10, 0), false, 2.0);
  const ColliderId b = AddBody(world, SphereShape{0.5}, DVec3(5, 10, 0), false, 2.0);
  const ColliderId c = AddBody(world, BoxShape{DVec3(0.5)}, DVec3(10, 10, 0), false, 2.0);
  const ColliderId d = AddBody(world, SphereShape{0.5}, DVec3(15, 10, 0), false, 2.0);
  // a hovers on a constant lift; b is pushed once; c is pushed along its own turned axis; d floats.
  world.SetConstantForce(a, ConstantPush{DVec3(0, 2 * 9.81, 0)});
  // An impulse is divided by mass: 4 N·s on 2 kg gives 2 m/s, and it shows in the velocity before
  // any step.
  world.AddForce(b, DVec3(4, 0, 0), ForceMode::Impulse);
  world.SetPose(c, Pose{DVec3(10, 10, 0), glm::angleAxis(M_PI / 2, DVec3(0, 1, 0))});
  world.SetUseGravity(c, false);
  // The second vector is in the body's own axes: 2 N on 2 kg is 1 m/s². The first, in world axes,
  // is zero.
  world.SetConstantForce(c, ConstantPush{DVec3(0.0), DVec3(0, 0, 2)});
  world.SetUseGravity(d, false);
  // VelocityChange leaves mass out, so 3 means 3 m/s even for a 2 kg body.
  world.AddForce(d, DVec3(0, 0, 3), ForceMode::VelocityChange);
  EXPECT_NEAR(world.Velocity(b).x, 2.0, 1e-9);
  for (int i = 0; i < 50; ++i) world.Step(0.02);
  EXPECT_NEAR(world.GetPose(a).Position.y, 10.0, 1e-6);
  EXPECT_NEAR(world.Velocity(b).x, 2.0, 1e-9);
  EXPECT_NEAR(world.Velocity(b).y, -9.81, 1e-6);
  // Relative +z of a body turned a quarter round y is world +x: 1 m/s² for 1 s.
  EXPECT_NEAR(world.Velocity(c).x, 1.0, 1e-6);
  EXPECT_NEAR(world.Velocity(c).z, 0.0, 1e-6);
  EXPECT_NEAR(world.Velocity(d).z, 3.0, 1e-9);
  EXPECT_NEAR(world.GetPose(d).Position.z, 3.0, 1e-6);
  // An empty value removes the lift. One step of gravity then adds about -0.196 m/s.
  world.SetConstantForce(a, std::nullopt);
  world.Step(0.02);
  EXPECT_LT(world.Velocity(a).y, -0.1);
}

TEST(PhysicsBodies, CollisionsBeginLastAndEnd) {
  PhysicsWorld world;
  const ColliderId floor = Floor(world);
  const ColliderId ball = AddBody(world, SphereShape{0.5}, DVec3(0, 2, 0), false);
  std::vector<ContactPhase> seen;
  for (int i = 0; i < 100; ++i) {
    world.Step(0.02);
    for (const auto& e : world.CollisionEvents()) {
      EXPECT_EQ(e.A, floor);
      EXPECT_EQ(e.B, ball);
      if (e.Phase == kEnter) {
        EXPECT_GT(e.Impulse, 0.0);
        EXPECT_LT(e.RelativeVelocity.y, 0.0);  // the floor's speed less the falling ball's
        EXPECT_NEAR(e.Normal.y, -1.0, 1e-3);   // from the ball toward the floor
      }
      if (seen.empty() || seen.back() != e.Phase) seen.push_back(e.Phase);
    }
  }
  // Lifting the resting ball off the floor ends the contact, which should give a single Exit.
  world.SetKinematic(ball, true);
  world.SetPose(ball, At(DVec3(0, 5, 0)), true);
  for (int i = 0; i < 2; ++i) {
    world.Step(0.02);
    // Phases are not folded here, so an Exit repeated on the second step would fail the
    // comparison.
    for (const auto& e : world.CollisionEvents()) seen.push_back(e.Phase);
  }
  EXPECT_EQ(seen, (Phases{kEnter, kStay, kExit}));
}

// The bullet camera slows the game to a few thousandths: the world must stay calm at any step.
TEST(PhysicsBodies, RestingAndFallingBodiesAgreeAtEveryStepSize) {
  struct Case {
    const char* Name;
    std::vector<double> Steps;  // cycled through
  };
  const Case cases[] = {
      {"normal", {0.02}},
      {"slowed 0.004", {0.02 * 0.004}},
      {"slowed 0.001", {0.02 * 0.001}},
      {"changing", {0.02, 0.02 * 0.001, 0.02 * 0.001, 0.01, 0.02 * 0.004}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PhysicsWorld world;
    Floor(world);
    const ColliderId crate = AddBody(world, BoxShape{DVec3(0.5)}, DVec3(0, 0.5, 0), false, 20.0);
    const ColliderId stone = AddBody(world, SphereShape{0.1}, DVec3(3, 10, 0), false);
    double t = 0;
    size_t k = 0;
    double peak = 0;
    // The small tolerance stops rounding in the summed time from adding one more, nearly empty
    // step.
    while (t < 0.25 - 1e-12) {
      // The last step is cut to fit, so each case covers the same 0.25 s: 0.02 gives twelve full
      // steps and one of 0.01, while 0.00002 needs about 12,500.
      const double dt = std::min(c.Steps[k++ % c.Steps.size()], 0.25 - t);
      world.Step(dt);
      t += dt;
      // The peak catches a crate that jitters on the way but happens to end up in the right place.
      peak = std::max(peak, glm::length(world.Velocity(crate)));
    }
    const Pose rest = world.GetPose(crate);
    EXPECT_NEAR(rest.Position.y, 0.5, 2e-3);
    EXPECT_NEAR(rest.Position.x, 0.0, 1e-4);
    EXPECT_LT(peak, 0.05);
    // Free fall: exact up to the integrator's dt-sized lead.
    const double fallen = 10 - world.GetPose(stone).Position.y;
    // The exact fall is about 0.307 m. The margin of about 0.025 m is the lead at the largest
    // step, 0.02 s.
    EXPECT_NEAR(fallen, 0.5 * 9.81 * 0.25 * 0.25, 0.5 * 9.81 * 0.25 * 0.02 + 1e-6);
    EXPECT_NEAR(world.Velocity(stone).y, -9.81 * 0.25, 1e-6);
  }
}

TEST(PhysicsBodies, ASweptSmallBodyLandsOnGroundThatAnUnsweptOneFallsThrough) {
  for (const bool continuous : {false, true}) {
    PhysicsWorld world;
    HeightfieldShape flat;
    flat.Columns = flat.Rows = 11;
    // One height for each of the 11 × 11 samples, all zero.
    flat.Heights.assign(121, 0.0F);
    Add(world, flat, DVec3(-5, 0, -5));
    // A spent case, 8 mm, dropped from the shoulder: 11 cm a step when it lands.
    const ColliderId box = Add(world, SphereShape{0.008}, DVec3(0, 1.5, 0));
    BodyDesc body;
    body.Mass = 0.05;
    // The only difference between the runs. The ball is 16 mm across and lands at about 5.4 m/s,
    // so without sweeping it can be wholly above the surface in one step and wholly below it in
    // the next.
    body.Continuous = continuous;
    world.AddBody(box, body);
    for (int i = 0; i < 100; ++i) world.Step(0.02);
    if (continuous)
      EXPECT_NEAR(world.GetPose(box).Position.y, 0.008, 1e-3);
    else
      EXPECT_LT(world.GetPose(box).Position.y, -1);
  }
}

}  // namespace
}  // namespace ostov

/*
 * Steps particle systems through small worlds and checks emission counts, lifetime, motion,
 * seeding and collisions. The first tests count or sample particles directly. The collision tests
 * fire a single fast round at box colliders whose objects carry a listener, and read from it which
 * emitter hit them and how often. Random spread is removed where exact numbers matter, by giving
 * ranges equal ends and using a point shape with zero angle.
 */
#include <gtest/gtest.h>

#include "engine/effects/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {
namespace {

// Sits on the same object as a collider and keeps one entry per reported hit, so a test can check
// both the emitter's name and that no hit was reported twice.
class HitLog : public Component, public PhysicsListener {
 public:
  std::vector<std::string> Heard;
  void OnParticleCollision(Object& emitter) override { Heard.push_back(emitter.Name); }
};

// The constructor makes the scene first because the helpers create their objects in it. Each
// instance has its own world, so walls and rounds of one range cannot affect another.
struct Range {
  World Scene;
  Range() { Scene.CreateScene("Range"); }

  Object& Wall(const std::string& name, float z, float thickness, bool trigger = false) {
    Object& wall = Scene.CreateObject(name);
    wall.SetPosition({0, 0, z});
    auto& box = wall.AddComponent<BoxCollider>();
    box.SetSize({4, 4, thickness});
    if (trigger) box.SetIsTrigger(true);
    wall.AddComponent<HitLog>();
    return wall;
  }
  // A gun pointing along +z, one straight round per burst.
  ParticleSystem& Tracer(float speed) {
    Object& gun = Scene.CreateObject("bullet_trace");
    auto& p = gun.AddComponent<ParticleSystem>();
    p.Seed = 3;
    p.RateOverTime = 0;
    // One burst of one particle at time 0, with no rate and no looping, gives exactly one round.
    // Its 2 s lifetime at 900 m/s would carry it 1800 m, past the targets used here.
    p.BurstTimes = {0};
    p.BurstCounts = {1};
    p.Looping = false;
    p.Duration = 5;
    p.Shape = EmitterShape::Point;
    p.ShapeAngle = 0;
    p.Speed = {speed, speed};
    p.Lifetime = {2, 2};
    p.Collides = true;
    p.Look = ParticleLook::Stretched;
    return p;
  }
  void Run(float seconds, float dt) {
    for (float t = 0; t < seconds; t += dt) Scene.Step(dt);
  }
};

TEST(Particles, EmitByRateAndBurstsAndStopOnRequest) {
  struct Case {
    const char* name;
    float rate;
    std::vector<float> burstTimes;
    std::vector<int> burstCounts;
    bool looping;
    float duration;
    float seconds;
    int expected;
  };
  // Bursts every cycle: cycles of 0.5 s start at 0, 0.5 and 1.0 within 1.01 s, giving 3 × 4 = 12.
  // The single cycle runs for 2 s yet must stay at 5 + 3 = 8.
  const Case cases[] = {
      {"rate", 10, {}, {}, true, 5, 1.0F, 10},
      {"bursts in one cycle", 0, {0, 0.5F}, {5, 3}, false, 1, 2.0F, 8},
      {"bursts every cycle", 0, {0}, {4}, true, 0.5F, 1.01F, 12},
      {"capped", 1000, {}, {}, true, 5, 1.0F, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.CreateScene("Test");
    auto& p = world.CreateObject("Smoke").AddComponent<ParticleSystem>();
    p.RateOverTime = c.rate;
    p.BurstTimes = c.burstTimes;
    p.BurstCounts = c.burstCounts;
    p.Looping = c.looping;
    p.Duration = c.duration;
    // Longer than any case runs, so no particle dies and the living count equals the number
    // emitted, up to the cap of 50.
    p.Lifetime = {10, 10};
    p.MaxParticles = 50;
    // The small margin stops rounding in the summed time from adding an extra step.
    for (float t = 0; t < c.seconds - 1e-4F; t += 0.01F) world.Step(0.01F);
    EXPECT_EQ(p.ParticleCount(), c.expected);
  }
}

TEST(Particles, StopKeepsTheLivingAndClearRemovesThem) {
  World world;
  world.CreateScene("Test");
  auto& p = world.CreateObject("Smoke").AddComponent<ParticleSystem>();
  p.Lifetime = {0.5F, 0.5F};
  // These 0.3 s are shorter than the 0.5 s lifetime, so the step after Stop cannot expire a
  // particle and the count must hold.
  for (int i = 0; i < 30; ++i) world.Step(0.01F);
  const int living = p.ParticleCount();
  ASSERT_GT(living, 0);
  p.Stop();
  world.Step(0.01F);
  EXPECT_EQ(p.ParticleCount(), living);
  EXPECT_FALSE(p.IsPlaying());
  for (int i = 0; i < 60; ++i) world.Step(0.01F);
  EXPECT_EQ(p.ParticleCount(), 0) << "every particle outlived its lifetime";
  p.Play();
  for (int i = 0; i < 20; ++i) world.Step(0.01F);
  EXPECT_GT(p.ParticleCount(), 0);
  p.Clear();
  EXPECT_EQ(p.ParticleCount(), 0);
}

TEST(Particles, FallColourAndSizeFollowTheirLife) {
  World world;
  world.CreateScene("Test");
  auto& p = world.CreateObject("Spark").AddComponent<ParticleSystem>();
  p.PlayOnAwake = false;
  p.Shape = EmitterShape::Point;
  p.ShapeAngle = 0;
  p.Speed = {0, 0};
  p.Lifetime = {2, 2};
  p.Size = {1, 1};
  p.SizeOverLife = {1, 3};
  p.GravityModifier = 1;
  p.StartColor = Color(1, 0, 0, 1);
  p.EndColor = Color(0, 0, 1, 0);
  world.Step(0.01F);
  p.Emit(1);
  // One second is half of the 2 s life, so red and alpha fall from 1 to 0.5 and the size factor is
  // halfway from 1 to 3, which is 2.
  for (int i = 0; i < 100; ++i) p.Simulate(0.01F);
  const Particle& spark = p.Particles()[0];
  // Integrating in 0.01 s steps can differ from the exact 4.905 m by about 0.05 m, hence the
  // tolerance.
  EXPECT_NEAR(p.WorldPosition(spark).y, -0.5F * 9.81F, 0.06F);  // one second of free fall
  EXPECT_NEAR(p.ColorOf(spark).r, 0.5F, 1e-3F);
  EXPECT_NEAR(p.ColorOf(spark).a, 0.5F, 1e-3F);
  EXPECT_NEAR(p.SizeOf(spark), 2, 1e-3F);
}

TEST(Particles, TheSameSeedEmitsTheSameParticlesAndLocalOnesFollowTheirEmitter) {
  auto positions = [](ParticleSpace space, float moveBy) {
    World world;
    world.CreateScene("Test");
    Object& emitter = world.CreateObject("Dust");
    auto& p = emitter.AddComponent<ParticleSystem>();
    p.Seed = 11;
    p.Shape = EmitterShape::Sphere;
    p.ShapeRadius = 1;
    p.RateOverTime = 100;
    p.Space = space;
    for (int i = 0; i < 10; ++i) world.Step(0.01F);
    // The emitter moves after the last step, so any shift in the results comes from how
    // WorldPosition treats the particle space, not from new simulation.
    emitter.SetPosition({moveBy, 0, 0});
    std::vector<Vec3> out;
    for (const Particle& particle : p.Particles()) out.push_back(p.WorldPosition(particle));
    return out;
  };
  const auto first = positions(ParticleSpace::World, 0);
  // 100 per second over 0.1 s.
  ASSERT_EQ(first.size(), 10U);
  EXPECT_EQ(first, positions(ParticleSpace::World, 0));
  EXPECT_EQ(first, positions(ParticleSpace::World, 5)) << "world particles stay where they were born";
  const auto carried = positions(ParticleSpace::Local, 5);
  ASSERT_EQ(carried.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(carried[i].x, first[i].x + 5, 1e-4F);
}

TEST(Particles, AFastTracerStopsAtAThinWallAndTellsItWhoFired) {
  // At 900 m/s a round covers 18, 15 or 90 m per step, far more than the 0.05 m wall, so testing
  // only the end position of a step would miss it.
  for (const float dt : {0.02F, 1.0F / 60.0F, 0.1F}) {
    SCOPED_TRACE(dt);
    Range range;
    Object& wall = range.Wall("Wall", 30, 0.05F);
    ParticleSystem& tracer = range.Tracer(900);
    float farthest = 0;
    // Even the shortest run, 20 steps of 1/60 s, is time for 300 m, so a round that got through
    // would show up beyond 30.
    for (int i = 0; i < 20; ++i) {
      range.Scene.Step(dt);
      for (const Particle& p : tracer.Particles()) farthest = std::max(farthest, p.Position.z);
    }
    EXPECT_LT(farthest, 30);
    EXPECT_EQ(tracer.ParticleCount(), 0) << "the round ends at the wall";
    EXPECT_EQ(wall.GetComponent<HitLog>()->Heard, std::vector<std::string>{"bullet_trace"});
  }
}

TEST(Particles, ATracerReaches800MetresAndPassesTriggersUnlessAsked) {
  Range range;
  Object& zone = range.Wall("Zone", 100, 2, true);
  Object& far = range.Wall("Far", 800, 0.05F);
  range.Tracer(900);
  // The round needs about 0.89 s to cover 800 m; 1.2 s leaves room for the hit to be reported.
  range.Run(1.2F, 0.02F);
  EXPECT_TRUE(zone.GetComponent<HitLog>()->Heard.empty());
  EXPECT_EQ(far.GetComponent<HitLog>()->Heard.size(), 1U);

  Range hitBox;
  Object& player = hitBox.Wall("PlayerTrigger", 100, 0.5F, true);
  ParticleSystem& enemy = hitBox.Tracer(900);
  // Without this flag the round would pass the trigger, as it passes the zone above.
  enemy.CollideWithTriggers = true;
  hitBox.Run(0.3F, 0.02F);
  EXPECT_EQ(player.GetComponent<HitLog>()->Heard.size(), 1U);
}

}  // namespace
}  // namespace ostov

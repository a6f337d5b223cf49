/*
 * Emits particles by rate, in bursts or on demand, then ages, moves and collides them until they
 * die. Each frame Update passes its time step to Simulate, which works out how many are due, has
 * Spawn add them and then has Move advance the whole list, new ones included. Positions and
 * velocities are kept in the space named by Space, so code that needs world values goes through
 * WorldPosition and WorldVelocity. Colour and size are not stored as they change but worked out
 * from age when asked for.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/content/resources.h"
#include "engine/effects/effect_pictures.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {

constexpr float kGravity = 9.81F;

// An even z with an even angle about it spreads directions evenly over the sphere. The max keeps
// rounding from handing sqrt a negative number.
Vec3 RandomUnit(Random& random) {
  const float z = random.Range(-1.0F, 1.0F);
  const float phi = random.Range(0.0F, 6.2831853F);
  const float r = std::sqrt(std::max(0.0F, 1 - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

// A point in the unit disc, evenly spread.
Vec2 RandomInDisc(Random& random) {
  // Area grows with the square of the radius, so the root is needed for an even spread: half the
  // points fall within 0.707. Without it they would crowd the centre.
  const float r = std::sqrt(random.Value());
  const float phi = random.Range(0.0F, 6.2831853F);
  return {r * std::cos(phi), r * std::sin(phi)};
}

}  // namespace

void ParticleSystem::Awake() {
  if (PlayOnAwake) Play();
}

void ParticleSystem::Start() {
  if (!MaterialPath.empty()) LoadMaterial();
}

// Replaces whatever ParticleMaterial held, so when Start runs, a path wins over a material set in
// code before it. If the result is null, DrawnMaterial falls back to the default dot.
void ParticleSystem::LoadMaterial() { ParticleMaterial = Resources::Shared().Load<Material>(MaterialPath, "material"); }

void ParticleSystem::Update() { Simulate(GetWorld().Clock().DeltaTime); }

void ParticleSystem::Play() {
  // Calling Play while playing does not restart the cycle; Stop followed by Play does, and leaves
  // the living particles alone.
  if (_playing) return;
  _playing = true;
  _cycleTime = 0;
  _rateCarry = 0;
  _nextBurst = 0;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _particles.clear(); }

// Works while stopped too, since Simulate moves particles whether or not the system is playing.
void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (_playing) {
    _cycleTime += dt;
    // The fraction is carried over, so low rates are not lost to rounding: at 100 a second and
    // steps of 0.016 s, 1.6 are owed, one is spawned and 0.6 kept; the next step owes 2.2 and
    // spawns two.
    _rateCarry += std::max(0.0F, RateOverTime) * dt;
    const int due = int(_rateCarry);
    _rateCarry -= float(due);
    Spawn(due);
    // One long step may cover several cycles, and each pass handles one. With Duration 1, a burst
    // at 0.5 and a first step of 2.5 s, the cycle time runs 2.5, 1.5, 0.5 and the burst fires
    // three times.
    for (;;) {
      // Stops at the first time not yet reached, so BurstTimes has to be in rising order: a 2
      // listed before a 0.5 holds the latter back until 2. A time without a count emits one
      // particle.
      while (_nextBurst < BurstTimes.size() && BurstTimes[_nextBurst] <= _cycleTime) {
        Spawn(_nextBurst < BurstCounts.size() ? BurstCounts[_nextBurst] : 1);
        ++_nextBurst;
      }
      // The floor also ends the loop: with a Duration of 0, a looping system would subtract
      // nothing and never leave it.
      const float duration = std::max(0.01F, Duration);
      if (_cycleTime < duration) break;
      if (!Looping) {
        _playing = false;
        break;
      }
      _cycleTime -= duration;
      _nextBurst = 0;
    }
  }
  Move(dt);
}

void ParticleSystem::Spawn(int count) {
  // Seeded at the first emission, so that code may set Seed after adding the component.
  if (!_seeded && count > 0) {
    _random.Seed(Seed != 0 ? Seed : Random::Shared().NextU32());
    _seeded = true;
  }
  const Object& self = GetObject();
  // What does not fit under the cap is dropped, not owed for later. A MaxParticles below 1 counts
  // as 1.
  for (int i = 0; i < count && int(_particles.size()) < std::max(1, MaxParticles); ++i) {
    Vec3 position{0.0F};
    Vec3 direction{0, 0, 1};
    switch (Shape) {
      case EmitterShape::Point:
      case EmitterShape::Cone: {
        const Vec2 disc = RandomInDisc(_random);
        // The tangent grows without bound towards 90 degrees, hence the limit of 89. At 45 degrees
        // a point on the disc's rim leans by its full 1 for each 1 along +z, and one at the centre
        // flies straight.
        const float spread = std::tan(glm::radians(std::clamp(ShapeAngle, 0.0F, 89.0F)));
        // The same disc point sets place and lean, so a cone's particles fan outward from its
        // base. A point emitter keeps the spread but starts them all at the origin.
        position = Vec3(disc * ShapeRadius, 0) * (Shape == EmitterShape::Cone ? 1.0F : 0.0F);
        direction = glm::normalize(Vec3(disc * spread, 1));
        break;
      }
      case EmitterShape::Sphere:
        direction = RandomUnit(_random);
        // Volume grows with the cube of the radius, so the cube root fills the ball evenly.
        position = direction * ShapeRadius * std::cbrt(_random.Value());
        break;
      case EmitterShape::Box:
        position = Vec3(_random.Range(-0.5F, 0.5F), _random.Range(-0.5F, 0.5F), _random.Range(-0.5F, 0.5F)) * ShapeSize;
        break;
    }
    Particle p;
    // Kept above zero because ColorOf and SizeOf divide by it.
    p.Lifetime = std::max(0.001F, _random.Range(Lifetime.x, Lifetime.y));
    p.Size = _random.Range(Size.x, Size.y);
    const float speed = _random.Range(Speed.x, Speed.y);
    // In world space the emitter's pose counts only at birth, and moving it later leaves the
    // particles where they are; in local space they go along with it.
    if (Space == ParticleSpace::World) {
      p.Position = self.TransformPoint(position);
      p.Velocity = glm::normalize(self.TransformDirection(direction)) * speed;
    } else {
      p.Position = position;
      p.Velocity = direction * speed;
    }
    _particles.push_back(p);
  }
}

void ParticleSystem::Move(float dt) {
  const Object& self = GetObject();
  const Mat4 toWorld = self.WorldMatrix();
  Vec3 gravity(0, -kGravity * GravityModifier, 0);
  // Turned into the emitter's axes, so that particles of a tilted emitter still fall straight down
  // in the world.
  if (Space == ParticleSpace::Local) gravity = glm::inverse(self.Rotation()) * gravity;
  std::erase_if(_particles, [&](Particle& p) {
    p.Age += dt;
    if (p.Age >= p.Lifetime) return true;
    // Velocity changes before position, so gravity already bends a particle's first step.
    p.Velocity += gravity * dt;
    const Vec3 next = p.Position + p.Velocity * dt;
    if (Collides) {
      const bool local = Space == ParticleSpace::Local;
      // Physics works in world space, so both ends of a local step are converted. The whole path
      // is tested, not just its end: at 900 m/s a step of 1/60 s covers 15 m and could jump a
      // wall.
      const Vec3 from = local ? Vec3(toWorld * Vec4(p.Position, 1)) : p.Position;
      const Vec3 to = local ? Vec3(toWorld * Vec4(next, 1)) : next;
      if (Sweep(from, to)) return true;
    }
    p.Position = next;
    return false;
  });
}

bool ParticleSystem::Sweep(const Vec3& from, const Vec3& to) {
  if (glm::length(to - from) <= 0) return false;
  PhysicsScene* physics = PhysicsScene::Find(GetWorld());
  if (physics == nullptr) return false;
  const auto hit = physics->Linecast(from, to, LayerMask(CollidesWith),
                                     CollideWithTriggers ? QueryTriggers::Collide : QueryTriggers::Ignore);
  if (!hit) return false;
  // The message is optional but the hit is not: the particle is removed either way.
  if (SendCollisionMessages && hit->Transform) PhysicsScene::TellParticleCollision(*hit->Transform, GetObject());
  return true;
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return Space == ParticleSpace::World ? particle.Position : GetObject().TransformPoint(particle.Position);
}

Vec3 ParticleSystem::WorldVelocity(const Particle& particle) const {
  // Only the rotation is applied, so the emitter's own motion adds nothing to the speed of a local
  // particle.
  return Space == ParticleSpace::World ? particle.Velocity : GetObject().Rotation() * particle.Velocity;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  // Runs from 0 at birth to 1 at death: an age of 0.5 s in a life of 2 s gives 0.25, a quarter of
  // the way to EndColor.
  const float t = std::clamp(particle.Age / particle.Lifetime, 0.0F, 1.0F);
  const Vec4 c = glm::mix(StartColor.ToVec4(), EndColor.ToVec4(), t);
  return {c.r, c.g, c.b, c.a};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  const float t = std::clamp(particle.Age / particle.Lifetime, 0.0F, 1.0F);
  return particle.Size * glm::mix(SizeOverLife.x, SizeOverLife.y, t);
}

// The strings are the names content uses, so renaming one breaks content that sets it.
// ParticleMaterial is not listed: content picks a material through the "Material" resource, which
// fills MaterialPath.
OSTOV_DESCRIBE(ParticleSystem) {
  type.Extends<RenderSource>();
  type.Field("PlayOnAwake", &ParticleSystem::PlayOnAwake)
      .Field("Looping", &ParticleSystem::Looping)
      .Field("Duration", &ParticleSystem::Duration)
      .Field("RateOverTime", &ParticleSystem::RateOverTime)
      .Field("BurstTimes", &ParticleSystem::BurstTimes)
      .Field("BurstCounts", &ParticleSystem::BurstCounts)
      .Field("MaxParticles", &ParticleSystem::MaxParticles)
      .Field("Seed", &ParticleSystem::Seed)
      .Field("Shape", &ParticleSystem::Shape)
      .Field("ShapeRadius", &ParticleSystem::ShapeRadius)
      .Field("ShapeAngle", &ParticleSystem::ShapeAngle)
      .Field("ShapeSize", &ParticleSystem::ShapeSize)
      .Field("Space", &ParticleSystem::Space)
      .Field("Lifetime", &ParticleSystem::Lifetime)
      .Field("Speed", &ParticleSystem::Speed)
      .Field("Size", &ParticleSystem::Size)
      .Field("GravityModifier", &ParticleSystem::GravityModifier)
      .Field("StartColor", &ParticleSystem::StartColor)
      .Field("EndColor", &ParticleSystem::EndColor)
      .Field("SizeOverLife", &ParticleSystem::SizeOverLife)
      .Field("Collides", &ParticleSystem::Collides)
      .Field("CollidesWith", &ParticleSystem::CollidesWith)
      .Field("CollideWithTriggers", &ParticleSystem::CollideWithTriggers)
      .Field("SendCollisionMessages", &ParticleSystem::SendCollisionMessages)
      .Field("Look", &ParticleSystem::Look)
      .Field("StretchSeconds", &ParticleSystem::StretchSeconds)
      .Field("MinAngularSize", &ParticleSystem::MinAngularSize);
  type.Resource("Material", &ParticleSystem::MaterialPath, "material");
  type.Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
}

}  // namespace ostov

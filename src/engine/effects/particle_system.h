#pragma once
// Particles: emitted by rate and in bursts from a shape, flying under gravity with their colour
// and size changing over their life. They simulate with the frame, with no GL context; the
// renderer only draws what they hold. Particles that collide sweep each step's path through
// the physics world, so a tracer at 900 m/s stops at a 5 cm wall and tells the object it hit
// (its PhysicsListener components) which emitter it came from.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/render/components.h"

namespace ostov {

class Material;
class MeshAsset;
class SpareMeshes;

enum class EmitterShape { Point, Sphere, Cone, Box };
enum class ParticleSpace { World, Local };
// Billboards face the camera; stretched ones lie along their flight, as long as their speed
// times StretchSeconds, as tracers and sparks are drawn.
enum class ParticleLook { Billboard, Stretched };

struct Particle {
  Vec3 Position{0.0F};  // in the system's space (world, or the emitter object's)
  Vec3 Velocity{0.0F};  // m/s, same space
  float Age = 0;        // s
  float Lifetime = 1;   // s
  float Size = 0.1F;    // metres at birth
};

class ParticleSystem : public RenderSource {
 public:
  OSTOV_COMPONENT(ParticleSystem)
  ~ParticleSystem() override;

  // Emission.
  bool PlayOnAwake = true;
  bool Looping = true;
  float Duration = 5;             // s per cycle, 0.01..
  float RateOverTime = 10;        // particles per second, 0..
  std::vector<float> BurstTimes;  // s into each cycle
  std::vector<int> BurstCounts;   // particles, one per burst time
  int MaxParticles = 1000;        // 1..; emission beyond it is dropped
  std::uint32_t Seed = 0;         // 0: drawn from the shared random source
  EmitterShape Shape = EmitterShape::Cone;
  float ShapeRadius = 0;  // metres, sphere and cone base
  float ShapeAngle = 10;  // degrees, 0..90, the cone's half angle about +z
  Vec3 ShapeSize{1.0F};   // metres, box
  ParticleSpace Space = ParticleSpace::World;

  // Each particle at birth.
  Vec2 Lifetime{1, 1};        // s, chosen between the two
  Vec2 Speed{5, 5};           // m/s, chosen between the two
  Vec2 Size{0.1F, 0.1F};      // metres, chosen between the two
  float GravityModifier = 0;  // times 9.81 m/s² downward
  // Over each particle's life, from birth to death.
  Color StartColor = Color::White();
  Color EndColor = Color::White();
  Vec2 SizeOverLife{1, 1};  // size multiplier at birth and at death

  // Collision with the physics world.
  bool Collides = false;
  std::uint32_t CollidesWith = ~0U;  // bit n: hits colliders on layer n
  bool CollideWithTriggers = false;
  bool SendCollisionMessages = true;  // tell the hit object's PhysicsListeners

  // Drawing.
  ParticleLook Look = ParticleLook::Billboard;
  float StretchSeconds = 0.02F;  // s of flight a stretched particle spans
  // Radians the width never shrinks below as seen from the camera, so a tracer at 800 m
  // still shows.
  float MinAngularSize = 0.003F;
  std::shared_ptr<Material> ParticleMaterial;  // null: a bright additive dot
  std::string MaterialPath;                    // a material file, loaded at start

  void Play();
  void Stop();   // no more emission; the living particles live on
  void Clear();  // every particle gone at once
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return int(_particles.size()); }
  std::span<const Particle> Particles() const { return _particles; }
  // A particle's place, speed and colour in the world.
  Vec3 WorldPosition(const Particle& particle) const;
  Vec3 WorldVelocity(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  // Advances the particles by dt seconds; the frame does it, tests may too.
  void Simulate(float dt);

  void Submit(RenderScene& scene) override;
  // The variants of its material, before the first particle is drawn.
  void Prepare(Renderer& renderer) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Spawn(int count);
  void Move(float dt);
  // Sweeps a particle from `from` to `to` (world); true when it hit something.
  bool Sweep(const Vec3& from, const Vec3& to);

  Random _random;
  bool _seeded = false;
  std::vector<Particle> _particles;
  bool _playing = false;
  float _cycleTime = 0;  // s into the current cycle
  float _rateCarry = 0;  // particles owed by the rate, below one
  std::size_t _nextBurst = 0;
  std::shared_ptr<MeshAsset> _drawn;    // the quads of the last frame drawn, kept alive for it
  std::weak_ptr<SpareMeshes> _spares;   // where _drawn comes from and goes back to
  const Material* _prepared = nullptr;  // the material whose variants are built
  int _preparedAt = -1;                 // the renderer's prepare generation then

  const Material* DrawnMaterial() const;
  void LoadMaterial();
};

}  // namespace ostov

#pragma once
// A small range for hit tests: surfaces and targets made in code, real physics, the game's
// content for effects and decal sets, and bullets that are ray casts like the real ones.

#include <string>
#include <vector>

#include "engine/content/engine.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "player/hits/collision_detector_script.h"
#include "player/hits/hit_info.h"

namespace talvorek::testing {

// Notes what a hit object hears: "Hit" with a name or with a ray hit, "StopAnimator", "DeadSignal".
class HitListener : public ostov::Component {
 public:
  OSTOV_COMPONENT(HitListener)
  std::vector<std::string> Names;
  std::vector<ostov::PhysicsHit> RayHits;
  std::vector<HitInfo> Stops;
  int DeadSignals = 0;
  void Hit(const ostov::Value& what);
  void StopAnimator(const HitInfo& hit) { Stops.push_back(hit); }
  void DeadSignal() { ++DeadSignals; }
};

class HitStage {
 public:
  HitStage();

  ostov::World& World() { return _engine.GetWorld(); }
  ostov::Engine& Engine() { return _engine; }
  void Step(int frames = 1, float dt = 1.0F / 60.0F);

  // A camera tagged "MainCamera" at `position` looking along +z.
  ostov::Object& Camera(const ostov::Vec3& position = {0, 1.6F, 0});
  // The scene's decal holder, on the layer named "Player" unless told otherwise.
  DecalScript& Holder(int layer = Layers::Player, const std::string& name = "Decals");
  // A drawn box with a collider on layer 24 that reacts as `type`.
  ostov::Object& Box(const std::string& name, const ostov::Vec3& centre, const ostov::Vec3& size,
                     CollisionObjectType type, ostov::Object* parent = nullptr);
  // Ground: a flat heightfield of 20 × 20 m round the origin, reacting as Terrain.
  ostov::Object& Ground();
  // A bullet's hit: a ray from `from` toward `to` against the bullet layers, as the flight sends it.
  HitInfo Shoot(const ostov::Vec3& from, const ostov::Vec3& to, float energy = 3000);
  // Shoots and sends "TargetDestroy" to the object hit; the record sent.
  HitInfo Fire(const ostov::Vec3& from, const ostov::Vec3& to, float energy = 3000);
  // Roots named so (effects, markers, sets) in the world now.
  int Count(const std::string& name);

 private:
  ostov::Engine _engine;
};

}  // namespace talvorek::testing

#pragma once
// A small field for the figures of the missions: flat ground with its walkable mesh, the player's
// eye and hit box, walls on the cover layer, the game's own figure templates, and bullets that
// hit like the real ones.

#include <string>

#include "engine/content/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "missions/mission_interfaces.h"
#include "player/hits/hit_info.h"

namespace talvorek::testing {

// Counts the deaths it is told of.
class DeathCounter : public ostov::Component, public IEnemyDead {
 public:
  OSTOV_COMPONENT(DeathCounter)
  int Deaths = 0;
  void EnemyDead() override { ++Deaths; }
};

class FieldStage {
 public:
  FieldStage();

  ostov::World& World() { return _engine.GetWorld(); }
  void Run(double seconds) { _engine.Run(seconds); }

  // A figure from its template, standing at `position` and facing +z.
  ostov::Object& Figure(const std::string& path, const ostov::Vec3& position);
  // The player standing at `position` (his feet): the main camera at 1.6 m and his hit box.
  ostov::Object& Player(const ostov::Vec3& position);
  // The player's whole rig (body, eyes, hit box, screen) standing at `position`, facing -z.
  ostov::Object& Rig(const ostov::Vec3& position);
  // Cover: a box on layer 29.
  ostov::Object& Wall(const ostov::Vec3& centre, const ostov::Vec3& size);
  // Points under one parent, as a scene writes a route.
  ostov::Object& Route(const std::string& name, std::initializer_list<ostov::Vec3> points);
  // A bullet from `from` toward `to`: the object it meets hears "TargetDestroy", as from the flight.
  // False when it meets nothing.
  bool Shoot(const ostov::Vec3& from, const ostov::Vec3& to);
  ostov::Object* Camera() const { return _camera; }

 private:
  ostov::Engine _engine;
  ostov::Object* _camera = nullptr;
};

}  // namespace talvorek::testing

/*
 * Builds a small playable field on a real engine and fills it with figures, a player, cover and
 * routes on request. The constructor does the groundwork in a fixed order: register types, create
 * the scene, lay the ground, step once, bake the walkable mesh. The other methods add objects to
 * that world and hand back references to them, while the engine keeps the objects.
 */
#include "field_stage.h"

#include "../../player/hits/ray_shot.h"

#include "app/game.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/components.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"

namespace talvorek::testing {

OSTOV_DESCRIBE(DeathCounter) {}

FieldStage::FieldStage() {
  // The registry is shared by the whole process, so the types are added once however many fields
  // the tests build.
  static const bool registered = [] {
    ostov::TypeRegistry& registry = ostov::TypeRegistry::Shared();
    RegisterGame(registry);
    registry.Add<DeathCounter>();
    return true;
  }();
  (void)registered;
  World().CreateScene("Field");
  // A fixed seed makes the random choices repeat from run to run.
  ostov::Random::SeedSession(7);
  ostov::Object& ground = World().CreateObject("Ground");
  ground.Layer = 24;
  // The box is 1 high and centred at -0.5, so its top is at height 0, where the figures stand.
  ground.SetPosition({0, -0.5F, 0});
  ground.AddComponent<ostov::BoxCollider>().SetSize({200, 1, 200});
  _engine.Step(0.02F);
  // Only layer 24 is baked. Walls come later and on another layer, so they are not part of the
  // mesh.
  ostov::NavigationScene::Of(World()).Bake({}, ostov::LayerBit(24));
}

ostov::Object& FieldStage::Figure(const std::string& path, const ostov::Vec3& position) {
  ostov::Object& figure = _engine.GetContent().Instantiate(path);
  figure.SetPosition(position);
  return figure;
}

ostov::Object& FieldStage::Player(const ostov::Vec3& position) {
  // Camera() gives null until this has run, and the newest eye after that; Rig does not set it.
  _camera = &World().CreateObject("Eye");
  _camera->Tags.push_back("MainCamera");
  _camera->SetPosition(position + ostov::Vec3(0, 1.6F, 0));
  _camera->AddComponent<ostov::Camera>();
  ostov::Object& box = _engine.GetContent().Instantiate("Prefabs/FPSPrefabs/PlayerHitBox");
  box.SetPosition(position + ostov::Vec3(0, 0.9F, 0));
  return box;
}

ostov::Object& FieldStage::Rig(const ostov::Vec3& position) {
  ostov::Object& rig = _engine.GetContent().Instantiate("Prefabs/FPSPrefabs/PlayerAlternate");
  rig.SetPosition(position);
  rig.SetRotation(ostov::QuatFromEuler({0, 180, 0}));
  return rig;
}

ostov::Object& FieldStage::Wall(const ostov::Vec3& centre, const ostov::Vec3& size) {
  ostov::Object& wall = World().CreateObject("Wall");
  wall.Layer = 29;
  wall.SetPosition(centre);
  wall.AddComponent<ostov::BoxCollider>().SetSize(size);
  return wall;
}

ostov::Object& FieldStage::Route(const std::string& name, std::initializer_list<ostov::Vec3> points) {
  ostov::Object& route = World().CreateObject(name);
  // The points become children in the order given, which is the order of the route.
  for (const ostov::Vec3& p : points) World().CreateObject("Point", &route).SetPosition(p);
  return route;
}

bool FieldStage::Shoot(const ostov::Vec3& from, const ostov::Vec3& to) { return ShootAlongRay(World(), from, to); }

}  // namespace talvorek::testing

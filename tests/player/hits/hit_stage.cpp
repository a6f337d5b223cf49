/*
 * Builds a small physics world for hit tests and fires bullets into it as ray casts. The builders
 * put a camera, a decal holder, boxes and flat ground into the engine's world, with the boxes and
 * ground on layer 24 carrying a collision type. A shot turns a ray into a hit record, and firing
 * also sends that record to the object struck as a "TargetDestroy" message. Time moves only when a
 * test, or the making of a decal holder, steps the engine.
 */
#include "hit_stage.h"

#include <any>

#include "app/game.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/hits/decal_script.h"

namespace talvorek::testing {

void HitListener::Hit(const ostov::Value& what) {
  if (what.Is<std::string>()) Names.push_back(what.As<std::string>());
  // The pointer form of any_cast gives null for another type instead of throwing, so a boxed value
  // that is no ray hit is passed over.
  if (what.Is<std::any>())
    if (const auto* ray = std::any_cast<ostov::PhysicsHit>(&what.As<std::any>())) RayHits.push_back(*ray);
}

OSTOV_DESCRIBE(HitListener) {
  type.Method("Hit", &HitListener::Hit)
      .Method("StopAnimator", &HitListener::StopAnimator)
      .Method("DeadSignal", &HitListener::DeadSignal);
}

HitStage::HitStage() {
  // A static local runs its initialiser once, so the types are registered by the first stage and
  // not again by later ones in the same process.
  static const bool registered = [] {
    ostov::TypeRegistry& registry = ostov::TypeRegistry::Shared();
    RegisterGame(registry);
    registry.Add<HitListener>();
    return true;
  }();
  (void)registered;
  World().CreateScene("Range");
  // Each stage starts from the same seed, which keeps random choices the same from run to run.
  ostov::Random::SeedSession(5);
}

void HitStage::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) _engine.Step(dt);
}

ostov::Object& HitStage::Camera(const ostov::Vec3& position) {
  ostov::Object& eye = World().CreateObject("Eye");
  eye.Tags.push_back("MainCamera");
  eye.SetPosition(position);
  eye.AddComponent<ostov::Camera>();
  return eye;
}

DecalScript& HitStage::Holder(int layer, const std::string& name) {
  ostov::Object& o = World().CreateObject(name);
  o.Layer = layer;
  auto& holder = o.AddComponent<DecalScript>();
  Step();
  return holder;
}

ostov::Object& HitStage::Box(const std::string& name, const ostov::Vec3& centre, const ostov::Vec3& size,
                             CollisionObjectType type, ostov::Object* parent) {
  ostov::Object& o = World().CreateObject(name, parent);
  o.Layer = 24;
  o.SetPosition(centre);
  o.AddComponent<ostov::MeshRenderer>().Geometry = std::make_shared<ostov::MeshAsset>(ostov::BoxMesh(size));
  o.AddComponent<ostov::BoxCollider>().SetSize(size);
  o.AddComponent<CollisionDetectorScript>().SetCollisionType(type);
  return o;
}

ostov::Object& HitStage::Ground() {
  ostov::Object& o = World().CreateObject("Ground");
  o.Layer = 24;
  ostov::HeightfieldShape field;
  // 21 samples a metre apart span 20 m, so from the corner at -10 the field ends at +10.
  field.Columns = field.Rows = 21;
  field.Spacing = 1;
  field.Heights.assign(21 * 21, 0.0F);
  // As a scene's terrain has it: the object at the origin, the field's first sample at its corner.
  o.AddComponent<ostov::TerrainCollider>().SetHeightfield(field, {-10, 0, -10});
  o.AddComponent<CollisionDetectorScript>().SetCollisionType(CollisionObjectType::Terrain);
  return o;
}

HitInfo HitStage::Shoot(const ostov::Vec3& from, const ostov::Vec3& to, float energy) {
  HitInfo hit;
  const ostov::Vec3 direction = glm::normalize(to - from);
  const auto ray =
      ostov::PhysicsScene::Of(World()).Raycast(from, direction, 2000, CollisionDetectorScript::HitLayerMask);
  // On a miss the ray hit keeps its default value, while direction, energy and starting point are
  // still filled in.
  if (ray) hit.RaycastHit = *ray;
  hit.Direction = direction;
  hit.Eneregy = energy;
  hit.BeginBulletPosition = from;
  return hit;
}

HitInfo HitStage::Fire(const ostov::Vec3& from, const ostov::Vec3& to, float energy) {
  HitInfo hit = Shoot(from, to, energy);
  ostov::Object* target = nullptr;
  // A rigid body's object is told first; the transform that was hit is used only when there is no
  // body. A miss leaves both empty and sends nothing.
  if (ostov::Rigidbody* body = hit.RaycastHit.Rigidbody.Get()) target = &body->GetObject();
  if (target == nullptr) target = hit.RaycastHit.Transform.Get();
  if (target != nullptr) ostov::SendMessage(*target, "TargetDestroy", hit);
  return hit;
}

int HitStage::Count(const std::string& name) {
  int count = 0;
  for (int s = 0; s < World().SceneCount(); ++s)
    World().SceneAt(s).ForEachObject([&](ostov::Object& o) { count += o.Name == name && !o.Destroying(); });
  return count;
}

}  // namespace talvorek::testing

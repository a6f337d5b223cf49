#include "player/hits/fallen_body.h"

#include <optional>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"

namespace talvorek {

namespace {

// What a body lies on: the ground and what stands on it, as the bullets meet them, not bodies.
constexpr ostov::LayerMask kGround =
    static_cast<ostov::LayerMask>(CollisionDetectorScript::HitLayerMask) & ~ostov::LayerBit(25);
// How far above the ground the eyes are held when they would cross it.
constexpr float kEyesAboveGround = 0.1F;  // m

}  // namespace

FallenBody& FallenBody::Fall(ostov::Object& body, ostov::Object* eyes) {
  ostov::Rigidbody* rigid = nullptr;
  {
    // One batch, so that the rigid body is the slab's (not a walking capsule's) and is made swept.
    ostov::World::Batch batch(body.GetWorld());
    auto& box = body.AddComponent<ostov::BoxCollider>();
    box.SetSize(kSize);
    box.SetCenter(kMiddle);
    rigid = &body.AddComponent<ostov::Rigidbody>();
    rigid->Continuous = true;
    rigid->SetMass(kMass);
  }
  auto* guard = body.GetComponent<FallenBody>();
  if (guard == nullptr) guard = &body.AddComponent<FallenBody>();
  guard->_body = rigid;
  guard->_eyes = eyes;
  guard->_lastMiddle = guard->Middle();
  guard->_lastEyes = guard->Eyes();
  return *guard;
}

void FallenBody::Rise(ostov::Object& body) {
  ostov::World& world = body.GetWorld();
  if (auto* guard = body.GetComponent<FallenBody>()) world.DestroyNow(*guard);
  if (auto* rigid = body.GetComponent<ostov::Rigidbody>()) world.DestroyNow(*rigid);
  if (auto* box = body.GetComponent<ostov::BoxCollider>()) world.DestroyNow(*box);
}

ostov::Vec3 FallenBody::Middle() const {
  const ostov::Object& body = GetObject();
  return body.Position() + body.Rotation() * kMiddle;
}

ostov::Vec3 FallenBody::Eyes() const {
  const ostov::Object* eyes = _eyes.Get();
  return eyes != nullptr ? eyes->Position() : Middle();
}

void FallenBody::Update() {
  ostov::Rigidbody* rigid = _body.Get();
  if (rigid == nullptr || rigid->IsKinematic()) return;
  const ostov::Vec3 middle = Middle();
  const ostov::Vec3 eyes = Eyes();
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
  std::optional<ostov::Vec3> back;
  if (auto hit = physics.Linecast(_lastMiddle, middle, kGround, ostov::QueryTriggers::Ignore))
    back = ostov::Vec3(hit->Ray.Point) + ostov::Vec3(hit->Ray.Normal) * (kSize.z / 2) - middle;
  else if (auto seen = physics.Linecast(_lastEyes, eyes, kGround, ostov::QueryTriggers::Ignore))
    back = ostov::Vec3(seen->Ray.Point) + ostov::Vec3(seen->Ray.Normal) * kEyesAboveGround - eyes;
  _lastMiddle = middle;
  _lastEyes = eyes;
  if (!back) return;
  // It lies where it met the ground, held there until it stands up again.
  ostov::Object& body = GetObject();
  body.SetPosition(body.Position() + *back);
  rigid->SetIsKinematic(true);
  _lastMiddle = Middle();
  _lastEyes = Eyes();
}

OSTOV_DESCRIBE(FallenBody) {}

}  // namespace talvorek

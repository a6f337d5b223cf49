#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {
Pose PoseOf(const Object& object) { return Pose{DVec3(object.Position()), DQuat(object.Rotation())}; }
DVec3 Abs(const Vec3& v) { return DVec3(std::abs(v.x), std::abs(v.y), std::abs(v.z)); }
}  // namespace

OSTOV_DESCRIBE(Collider) {
  type.Property("IsTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
  type.Property("Center", &Collider::Center, &Collider::SetCenter);
  type.Field("Friction", &Collider::Friction);
  type.Field("Bounciness", &Collider::Bounciness);
}

void Collider::SetIsTrigger(bool trigger) {
  trigger_ = trigger;
  if (PhysicsScene* s = PhysicsScene::Find(GetWorld())) s->Physics().SetTrigger(id_, trigger);
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  Rebuild();
}

Rigidbody* Collider::AttachedRigidbody() const {
  Rigidbody* body = GetObject().GetComponent<Rigidbody>();
  return body != nullptr && body->Body() == id_ && id_ ? body : nullptr;
}

void Collider::Bounds(Vec3& min, Vec3& max) const {
  DVec3 lo(0.0);
  DVec3 hi(0.0);
  if (const PhysicsScene* s = PhysicsScene::Find(GetWorld())) s->Physics().Bounds(id_, lo, hi);
  min = Vec3(lo);
  max = Vec3(hi);
}

ColliderId Collider::Create(PhysicsScene& scene) {
  const Object& object = GetObject();
  lastScale_ = object.LossyScale();
  ColliderDesc desc;
  desc.Shape = MakeShape(lastScale_);
  desc.Center = DVec3(center_) * DVec3(lastScale_);
  desc.Layer = object.Layer;
  desc.IsTrigger = trigger_;
  desc.Friction = Friction;
  desc.Restitution = Bounciness;
  desc.UserData = static_cast<uint64_t>(InstanceId());
  return scene.Physics().AddCollider(desc, PoseOf(object));
}

void Collider::Rebuild() {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  if (s == nullptr || !id_) return;
  lastScale_ = GetObject().LossyScale();
  s->Physics().SetShape(id_, MakeShape(lastScale_), DVec3(center_) * DVec3(lastScale_));
}

void Collider::Follow(PhysicsScene& scene) {
  PhysicsWorld& physics = scene.Physics();
  const Object& object = GetObject();
  if (physics.Layer(id_) != object.Layer) physics.SetLayer(id_, object.Layer);
  if (object.LossyScale() != lastScale_) Rebuild();
  const Vec3 position = object.Position();
  const Quat rotation = object.Rotation();
  if (position == lastPosition_ && rotation == lastRotation_) return;
  lastPosition_ = position;
  lastRotation_ = rotation;
  // A kinematic body sweeps to its new pose during the step; anything else is put there.
  physics.SetPose(id_, PoseOf(object), physics.Type(id_) != BodyType::Kinematic);
}

void Collider::OnEnable() {
  PhysicsScene& scene = PhysicsScene::Of(GetWorld());
  if (!id_ || !scene.Physics().Exists(id_)) {
    id_ = Create(scene);
    lastPosition_ = GetObject().Position();
    lastRotation_ = GetObject().Rotation();
    scene.Enlist(id_, *this);
    if (Rigidbody* body = GetObject().GetComponent<Rigidbody>(); body != nullptr && !body->Body()) body->Attach(id_);
  } else {
    scene.Physics().SetEnabled(id_, true);
    // Where the object went while the collider was off is where it now is.
    scene.Physics().SetPose(id_, PoseOf(GetObject()), true);
    lastPosition_ = GetObject().Position();
    lastRotation_ = GetObject().Rotation();
  }
}

void Collider::OnDisable() {
  if (PhysicsScene* s = PhysicsScene::Find(GetWorld())) s->Physics().SetEnabled(id_, false);
}

void Collider::OnDestroy() {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  if (s == nullptr || !id_) return;
  s->Dismiss(id_);
  s->Physics().RemoveCollider(id_);
  id_ = ColliderId{};
}

OSTOV_DESCRIBE(BoxCollider) {
  type.Extends<Collider>();
  type.Property("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Rebuild();
}

Shape BoxCollider::MakeShape(const Vec3& scale) const { return BoxShape{Abs(size_ * scale) * 0.5}; }

OSTOV_DESCRIBE(SphereCollider) {
  type.Extends<Collider>();
  type.Property("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

Shape SphereCollider::MakeShape(const Vec3& scale) const {
  const DVec3 s = Abs(scale);
  return SphereShape{radius_ * std::max({s.x, s.y, s.z})};
}

OSTOV_DESCRIBE(CapsuleCollider) {
  type.Extends<Collider>();
  type.Property("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
  type.Property("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
  type.Property("Direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Rebuild();
}

void CapsuleCollider::SetDirection(int direction) {
  direction_ = std::clamp(direction, 0, 2);
  Rebuild();
}

Shape CapsuleCollider::MakeShape(const Vec3& scale) const {
  const DVec3 s = Abs(scale);
  const double along = s[direction_];
  const double across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  return CapsuleShape{radius_ * across, height_ * along, direction_};
}

OSTOV_DESCRIBE(MeshCollider) {
  type.Extends<Collider>();
  type.Property("Convex", &MeshCollider::Convex, &MeshCollider::SetConvex);
}

std::function<std::shared_ptr<const TriangleMesh>(const Object&)>& MeshCollider::MeshSource() {
  static std::function<std::shared_ptr<const TriangleMesh>(const Object&)> source;
  return source;
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  Rebuild();
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  Rebuild();
}

ColliderId MeshCollider::Create(PhysicsScene& scene) {
  if (!mesh_ && MeshSource()) mesh_ = MeshSource()(GetObject());
  return Collider::Create(scene);
}

Shape MeshCollider::MakeShape(const Vec3& scale) const {
  if (!mesh_ || scale == Vec3(1.0F)) return MeshShape{mesh_, convex_};
  auto scaled = std::make_shared<TriangleMesh>(*mesh_);
  for (DVec3& v : scaled->Vertices) v *= DVec3(scale);
  return MeshShape{std::move(scaled), convex_};
}

OSTOV_DESCRIBE(TerrainCollider) { type.Extends<Collider>(); }

void TerrainCollider::SetHeightfield(HeightfieldShape field) {
  field_ = std::move(field);
  Rebuild();
}

Shape TerrainCollider::MakeShape(const Vec3& scale) const {
  HeightfieldShape field = field_;
  field.Spacing *= std::abs(scale.x);
  for (float& h : field.Heights) h *= scale.y;
  return field;
}

}  // namespace ostov

/*
 * Ties the shape components of scene objects to colliders in the physics world. The first enable
 * makes the collider through Create, notes the pose it was made at and enlists it with the scene;
 * disabling switches it off, and destruction removes it. Shape setters store their value and call
 * Rebuild, which replaces the shape of a collider that exists, while Create picks up whatever was
 * set before. A pose has no scale, so the MakeShape overrides work the object's scale into the
 * dimensions.
 */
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
  _trigger = trigger;
  if (PhysicsScene* s = PhysicsScene::Find(GetWorld())) s->Physics().SetTrigger(_id, trigger);
}

void Collider::SetCenter(Vec3 center) {
  _center = center;
  Rebuild();
}

Rigidbody* Collider::AttachedRigidbody() const {
  Rigidbody* body = GetObject().GetComponent<Rigidbody>();
  // The Rigidbody may drive another collider on the same object, so the ids must match; the check
  // on _id keeps two empty ids from counting as a match.
  return body != nullptr && body->Body() == _id && _id ? body : nullptr;
}

void Collider::Bounds(Vec3& min, Vec3& max) const {
  DVec3 lo(0.0);
  DVec3 hi(0.0);
  if (const PhysicsScene* s = PhysicsScene::Find(GetWorld())) s->Physics().Bounds(_id, lo, hi);
  min = Vec3(lo);
  max = Vec3(hi);
}

ColliderId Collider::Create(PhysicsScene& scene) {
  const Object& object = GetObject();
  _lastScale = object.LossyScale();
  ColliderDesc desc;
  desc.Shape = MakeShape(_lastScale);
  // The signed scale carries a mirrored object's offset to the other side: a centre of (1, 0, 0)
  // at scale -2 lands at (-2, 0, 0).
  desc.Center = DVec3(_center) * DVec3(_lastScale);
  desc.Layer = object.Layer;
  desc.IsTrigger = _trigger;
  desc.Friction = Friction;
  desc.Restitution = Bounciness;
  desc.UserData = static_cast<uint64_t>(InstanceId());
  return scene.Physics().AddCollider(desc, PoseOf(object));
}

void Collider::Rebuild() {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  if (s == nullptr || !_id) return;
  _lastScale = GetObject().LossyScale();
  s->Physics().SetShape(_id, MakeShape(_lastScale), DVec3(_center) * DVec3(_lastScale));
}

void Collider::Follow(PhysicsScene& scene) {
  PhysicsWorld& physics = scene.Physics();
  const Object& object = GetObject();
  if (physics.Layer(_id) != object.Layer) physics.SetLayer(_id, object.Layer);
  // Checked before the early return below, because an object can change scale without moving.
  if (object.LossyScale() != _lastScale) Rebuild();
  const Vec3 position = object.Position();
  const Quat rotation = object.Rotation();
  // A pose equal to the last one exchanged is not pushed again, so an object that nobody moved
  // does not set its body back.
  if (position == _lastPosition && rotation == _lastRotation) return;
  _lastPosition = position;
  _lastRotation = rotation;
  // A kinematic body sweeps to its new pose during the step; anything else is put there.
  physics.SetPose(_id, PoseOf(object), physics.Type(_id) != BodyType::Kinematic);
}

void Collider::SnapToObject() {
  PhysicsScene* scene = PhysicsScene::Find(GetWorld());
  if (scene == nullptr || !_id) return;
  // Recorded so that the next Follow finds no change and does not push the same pose again.
  _lastPosition = GetObject().Position();
  _lastRotation = GetObject().Rotation();
  scene->Physics().SetPose(_id, PoseOf(GetObject()), true);
}

void Collider::OnEnable() {
  PhysicsScene& scene = PhysicsScene::Of(GetWorld());
  if (!_id || !scene.Physics().Exists(_id)) {
    _id = Create(scene);
    _lastPosition = GetObject().Position();
    _lastRotation = GetObject().Rotation();
    scene.Enlist(_id, *this);
    // A Rigidbody that already has a body keeps it, so a collider enabled later does not take its
    // place.
    if (Rigidbody* body = GetObject().GetComponent<Rigidbody>(); body != nullptr && !body->Body()) body->Attach(_id);
  } else {
    scene.Physics().SetEnabled(_id, true);
    // Where the object went while the collider was off is where it now is.
    scene.Physics().SetPose(_id, PoseOf(GetObject()), true);
    _lastPosition = GetObject().Position();
    _lastRotation = GetObject().Rotation();
  }
}

void Collider::OnDisable() {
  if (PhysicsScene* s = PhysicsScene::Find(GetWorld())) s->Physics().SetEnabled(_id, false);
}

void Collider::OnDestroy() {
  PhysicsScene* s = PhysicsScene::Find(GetWorld());
  if (s == nullptr || !_id) return;
  s->Dismiss(_id);
  s->Physics().RemoveCollider(_id);
  _id = ColliderId{};
}

OSTOV_DESCRIBE(BoxCollider) {
  type.Extends<Collider>();
  type.Property("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec3 size) {
  _size = size;
  Rebuild();
}

// Half extents: size (2, 4, 6) at scale (1, -1, 2) gives (2, -4, 12), then (1, 2, 6).
Shape BoxCollider::MakeShape(const Vec3& scale) const { return BoxShape{Abs(_size * scale) * 0.5}; }

OSTOV_DESCRIBE(SphereCollider) {
  type.Extends<Collider>();
  type.Property("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

Shape SphereCollider::MakeShape(const Vec3& scale) const {
  const DVec3 s = Abs(scale);
  return SphereShape{_radius * std::max({s.x, s.y, s.z})};
}

OSTOV_DESCRIBE(CapsuleCollider) {
  type.Extends<Collider>();
  type.Property("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
  type.Property("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
  type.Property("Direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  Rebuild();
}

void CapsuleCollider::SetDirection(int direction) {
  // MakeShape uses this as an axis index, so it must stay within 0..2: 5 becomes 2 and -1 becomes
  // 0.
  _direction = std::clamp(direction, 0, 2);
  Rebuild();
}

Shape CapsuleCollider::MakeShape(const Vec3& scale) const {
  const DVec3 s = Abs(scale);
  const double along = s[_direction];
  // The larger of the other two axes widens the capsule. With direction 1 and scale (2, 3, 1), a
  // radius of 0.5 becomes 1 and a height of 2 becomes 6.
  const double across = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
  return CapsuleShape{_radius * across, _height * along, _direction};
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
  if (_convex == convex) return;
  _convex = convex;
  Rebuild();
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
  _mesh = std::move(mesh);
  Rebuild();
}

ColliderId MeshCollider::Create(PhysicsScene& scene) {
  // A mesh given through SetMesh wins over the source; one found here is kept, so later rebuilds
  // use it too.
  if (!_mesh && MeshSource()) _mesh = MeshSource()(GetObject());
  return Collider::Create(scene);
}

Shape MeshCollider::MakeShape(const Vec3& scale) const {
  // An unscaled mesh is shared as it is; another scale copies the whole mesh at each rebuild,
  // since the source is const.
  if (!_mesh || scale == Vec3(1.0F)) return MeshShape{_mesh, _convex};
  auto scaled = std::make_shared<TriangleMesh>(*_mesh);
  for (DVec3& v : scaled->Vertices) v *= DVec3(scale);
  return MeshShape{std::move(scaled), _convex};
}

OSTOV_DESCRIBE(TerrainCollider) { type.Extends<Collider>(); }

void TerrainCollider::SetHeightfield(HeightfieldShape field, Vec3 corner) {
  _field = std::move(field);
  // SetCenter rebuilds the shape, so the field has to be in place first; one rebuild then covers
  // both.
  SetCenter(corner);
}

Shape TerrainCollider::MakeShape(const Vec3& scale) const {
  // Scaled on a copy, so _field keeps its own heights and repeated rebuilds do not compound. At
  // scale (2, 3, 2) a spacing of 1 becomes 2 and a height of 4 becomes 12.
  HeightfieldShape field = _field;
  field.Spacing *= std::abs(scale.x);
  for (float& h : field.Heights) h *= scale.y;
  return field;
}

}  // namespace ostov

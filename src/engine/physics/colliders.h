#pragma once
// Collider components: the shapes of objects in the physics world. A collider takes its
// object's world pose, scale and layer before every physics step; a Rigidbody on the same
// object makes it move.

#include <functional>
#include <memory>

#include "engine/physics/physics_scene.h"
#include "engine/scene/registry.h"

namespace ostov {

class Rigidbody;

class Collider : public Component {
 public:
  OSTOV_COMPONENT(Collider)

  float Friction = 0.6F;    // 0..1, read when the collider is made
  float Bounciness = 0.0F;  // 0..1, read when the collider is made

  bool IsTrigger() const { return _trigger; }
  void SetIsTrigger(bool trigger);
  Vec3 Center() const { return _center; }  // metres, in the object's frame
  void SetCenter(Vec3 center);

  ColliderId Id() const { return _id; }
  // The body on this object that moves this collider, if any.
  ostov::Rigidbody* AttachedRigidbody() const;
  // Where the collider's world bounds lie now.
  void Bounds(Vec3& min, Vec3& max) const;
  // Puts the collider (and its body) where its object is now, at once, without sweeping there.
  void SnapToObject();

 protected:
  // The shape at the object's scale.
  virtual Shape MakeShape(const Vec3& scale) const = 0;
  // Makes the collider in the world; a controller makes its own kind.
  virtual ColliderId Create(PhysicsScene& scene);
  // Brings the collider in line with its object before a step.
  virtual void Follow(PhysicsScene& scene);
  // After a shape field changed.
  virtual void Rebuild();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsScene;
  friend class Rigidbody;
  friend class CharacterController;

  ColliderId _id;
  bool _trigger = false;
  Vec3 _center{0.0F};
  // What the collider last took from, or gave to, its object.
  Vec3 _lastPosition{0.0F};
  Quat _lastRotation{1, 0, 0, 0};
  Vec3 _lastScale{1.0F};
};

class BoxCollider : public Collider {
 public:
  OSTOV_COMPONENT(BoxCollider)
  Vec3 Size() const { return _size; }  // metres, each side
  void SetSize(Vec3 size);

 protected:
  Shape MakeShape(const Vec3& scale) const override;

 private:
  Vec3 _size{1.0F};
};

class SphereCollider : public Collider {
 public:
  OSTOV_COMPONENT(SphereCollider)
  float Radius() const { return _radius; }  // metres
  void SetRadius(float radius);

 protected:
  Shape MakeShape(const Vec3& scale) const override;

 private:
  float _radius = 0.5F;
};

class CapsuleCollider : public Collider {
 public:
  OSTOV_COMPONENT(CapsuleCollider)
  float Radius() const { return _radius; }  // metres
  void SetRadius(float radius);
  float Height() const { return _height; }  // metres, end to end
  void SetHeight(float height);
  int Direction() const { return _direction; }  // 0 x, 1 y, 2 z
  void SetDirection(int direction);

 protected:
  Shape MakeShape(const Vec3& scale) const override;

 private:
  float _radius = 0.5F;
  float _height = 2.0F;
  int _direction = 1;
};

class MeshCollider : public Collider {
 public:
  OSTOV_COMPONENT(MeshCollider)
  // Where a collider without a mesh of its own gets its object's drawn mesh; the layer that
  // draws meshes sets it.
  static std::function<std::shared_ptr<const TriangleMesh>(const Object&)>& MeshSource();

  bool Convex() const { return _convex; }
  void SetConvex(bool convex);
  const std::shared_ptr<const TriangleMesh>& Mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

 protected:
  Shape MakeShape(const Vec3& scale) const override;
  ColliderId Create(PhysicsScene& scene) override;

 private:
  bool _convex = false;
  std::shared_ptr<const TriangleMesh> _mesh;
};

// Ground from a grid of heights, its first sample at the object's origin.
class TerrainCollider : public Collider {
 public:
  OSTOV_COMPONENT(TerrainCollider)
  const HeightfieldShape& Heightfield() const { return _field; }
  // The field with its first sample at `corner`, metres in the object's frame.
  void SetHeightfield(HeightfieldShape field, Vec3 corner = Vec3(0.0F));

 protected:
  Shape MakeShape(const Vec3& scale) const override;

 private:
  HeightfieldShape _field;
};

}  // namespace ostov

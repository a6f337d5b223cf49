#pragma once
// Navigation for a scene world: one walkable mesh, baked from the world's still colliders or set
// by the game, and the agents that walk it. Agents move with the world's physics steps and carry
// their objects along, turned toward where they go, and stood on the ground the mesh was baked from.

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_crowd.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"

namespace ostov {

class NavMeshAgent;
class World;

class NavigationScene {
 public:
  explicit NavigationScene(World& world);
  ~NavigationScene();
  NavigationScene(const NavigationScene&) = delete;
  NavigationScene& operator=(const NavigationScene&) = delete;

  // The world's navigation, made on first use.
  static NavigationScene& Of(World& world);
  static NavigationScene* Find(const World& world);

  // Bakes from the solid, unmoving colliders on the given layers, within `area` (min, max) when
  // given; false when nothing is walkable.
  bool Bake(const NavBakeSettings& settings = {}, LayerMask layers = kAllLayers,
            const std::optional<std::pair<Vec3, Vec3>>& area = std::nullopt);
  void SetMesh(std::unique_ptr<NavMesh> mesh);
  const NavMesh* Mesh() const { return _mesh.get(); }
  NavCrowd* Crowd() const { return _crowd.get(); }

  void Step(float dt);

  // The height of the baked ground under a point of the mesh, when it lies within the mesh's
  // vertical error of it. The mesh is built from coarse height steps and floats a little above
  // the ground; an object stood on the mesh would too.
  std::optional<float> GroundUnder(const Vec3& onMesh) const;

  // The agents' side.
  void Enlist(NavMeshAgent& agent);
  void Dismiss(const NavMeshAgent& agent);

 private:
  World& _world;
  std::unique_ptr<NavMesh> _mesh;
  std::unique_ptr<NavCrowd> _crowd;
  LayerMask _ground = 0;  // the layers the mesh was baked from; none for a mesh set by the game
  std::vector<Handle<NavMeshAgent>> _agents;
  int _hook = 0;
};

class NavMeshAgent : public Component {
 public:
  OSTOV_COMPONENT(NavMeshAgent)

  bool UpdateRotation = true;  // turns the object toward where it walks
  float AngularSpeed = 360;    // degrees per second

  float Speed() const { return _params.Speed; }  // m/s at most
  void SetSpeed(float speed);
  float Acceleration() const { return _params.Acceleration; }  // m/s²
  void SetAcceleration(float acceleration);
  float Radius() const { return _params.Radius; }  // metres
  void SetRadius(float radius);
  float Height() const { return _params.Height; }  // metres
  void SetHeight(float height);
  float StoppingDistance() const { return _params.StoppingDistance; }  // metres
  void SetStoppingDistance(float distance);
  bool IsStopped() const;
  void SetIsStopped(bool stopped);

  bool SetDestination(Vec3 target);
  std::optional<Vec3> Destination() const;
  // Walks to the end of a path found earlier.
  bool SetPath(const NavPath& path);
  bool CalculatePath(Vec3 target, NavPath& path) const;
  void ResetPath();
  bool Warp(Vec3 position);

  bool IsOnNavMesh() const;
  bool PathPending() const;
  bool HasPath() const;
  NavPathStatus PathStatus() const;
  float RemainingDistance() const;  // metres
  Vec3 Velocity() const;            // m/s

  // The nearest point of the world's walkable mesh within `maxDistance` metres.
  static std::optional<Vec3> SamplePosition(World& world, const Vec3& point, float maxDistance);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class NavigationScene;
  NavCrowd* Crowd() const;
  void Join(NavCrowd& crowd);
  void Carry(const NavigationScene& scene, float dt);
  void Retune();

  NavAgentParams _params;
  int _agent = 0;
  Vec3 _placed{0.0F};  // where the agent last put its object
  // Where on the mesh the agent stood when its object was last stood on the ground.
  std::optional<Vec3> _grounded;
  std::optional<float> _groundHeight;  // world metres; none where no ground lies near the mesh
  std::optional<Vec3> _destination;
};

// Bakes the walkable ground of its scene once, at its first frame (after the first physics step
// has put every collider where its object stands), from the still colliders on `Layers` within
// the box from `AreaMin` to `AreaMax`.
class NavMeshBake : public Component {
 public:
  OSTOV_COMPONENT(NavMeshBake)
  Vec3 AreaMin{-100, -50, -100};  // world metres
  Vec3 AreaMax{100, 100, 100};
  LayerMask Layers = kAllLayers;
  float AgentRadius = 0.4F;  // metres kept from walls
  bool Baked() const { return _done; }

 protected:
  void Update() override;

 private:
  bool _done = false;
};

void RegisterNavigation(TypeRegistry& registry);

}  // namespace ostov

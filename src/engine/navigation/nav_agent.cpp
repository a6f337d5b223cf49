/*
 * Walks a world's objects over a navigation mesh by means of a crowd simulation. In a physics step
 * the scene first tells the crowd about objects that were moved from outside, then advances the
 * crowd, then lets the agents write position and heading back to their objects. An agent knows its
 * place in the crowd by a number, and 0 means it is in none, in which case its queries give
 * neutral answers. A new mesh brings a new crowd, so agents keep their parameters and destination
 * themselves and hand them over when they join.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/world_service.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

NavigationScene::NavigationScene(World& world) : _world(world) {
  WorldService<NavigationScene>::Add(world, *this);
  _hook = world.AddHook(FramePhase::PhysicsStep, [this](float dt) { Step(dt); });
}

NavigationScene::~NavigationScene() {
  // The hook holds a pointer to this scene, so it has to be gone before the scene is.
  _world.RemoveHook(_hook);
  WorldService<NavigationScene>::Remove(*this);
}

NavigationScene& NavigationScene::Of(World& world) { return WorldService<NavigationScene>::Of(world, "Navigation"); }

NavigationScene* NavigationScene::Find(const World& world) { return WorldService<NavigationScene>::Find(world); }

// The triangles come in double precision and are narrowed to float for the bake. When the bake
// fails, the previous mesh, its crowd and its ground layers stay in use.
bool NavigationScene::Bake(const NavBakeSettings& settings, LayerMask layers,
                           const std::optional<std::pair<Vec3, Vec3>>& area) {
  std::optional<std::pair<DVec3, DVec3>> box;
  if (area) box = std::pair{DVec3(area->first), DVec3(area->second)};
  const TriangleMesh ground = PhysicsScene::Of(_world).Physics().CollectTriangles(layers, box);
  std::vector<Vec3> vertices;
  vertices.reserve(ground.Vertices.size());
  for (const DVec3& v : ground.Vertices) vertices.emplace_back(v);
  std::unique_ptr<NavMesh> mesh = NavMesh::Bake(vertices, ground.Indices, settings);
  if (!mesh) return false;
  SetMesh(std::move(mesh));
  // Has to follow SetMesh, which sets the ground layers back to 0.
  _ground = layers;
  return true;
}

void NavigationScene::SetMesh(std::unique_ptr<NavMesh> mesh) {
  // The agents leave the old crowd and join the new one where they stand.
  for (const auto& handle : _agents)
    if (NavMeshAgent* a = handle.Get()) a->_agent = 0;
  // The crowd was built over the old mesh, so it goes first. A null mesh leaves the agents
  // enlisted but in no crowd until the next mesh is set.
  _crowd.reset();
  _ground = 0;
  _mesh = std::move(mesh);
  if (!_mesh) return;
  _crowd = std::make_unique<NavCrowd>(*_mesh);
  for (const auto& handle : _agents)
    if (NavMeshAgent* a = handle.Get()) a->Join(*_crowd);
}

// An agent enabled before there is a mesh only waits in the list; SetMesh joins it to the crowd
// later.
void NavigationScene::Enlist(NavMeshAgent& agent) {
  _agents.emplace_back(agent);
  if (_crowd) agent.Join(*_crowd);
}

void NavigationScene::Dismiss(const NavMeshAgent& agent) {
  // Handles whose agent no longer exists are swept out along the way.
  std::erase_if(_agents, [&](const Handle<NavMeshAgent>& h) { return h.Get() == &agent || !h; });
}

void NavigationScene::Step(float dt) {
  if (!_crowd) return;
  // Both loops run over a copy, so a change to the list during the step cannot upset them. Handles
  // are looked up anew in the second loop, which skips an agent that went away meanwhile.
  const std::vector<Handle<NavMeshAgent>> agents = _agents;
  // Game code may have put an agent's object somewhere: the agent goes there too.
  for (const auto& handle : agents) {
    NavMeshAgent* a = handle.Get();
    if (a == nullptr || a->_agent == 0) continue;
    // Compares with the place the agent itself last gave its object. A shift of up to 1 mm counts
    // as no move; one of 2 mm warps the agent.
    if (glm::length(a->GetObject().Position() - a->_placed) > 1e-3F) {
      const std::optional<Vec3> destination = a->_destination;
      _crowd->Warp(a->_agent, a->GetObject().Position());
      a->_placed = a->GetObject().Position();
      // Set again after the warp, so an agent that was pushed or carried off walks on to where it
      // was going. NavMeshAgent::Warp, in contrast, drops the destination.
      if (destination) a->SetDestination(*destination);
    }
  }
  _crowd->Update(dt);
  for (const auto& handle : agents)
    if (NavMeshAgent* a = handle.Get(); a != nullptr && a->_agent != 0) a->Carry(*this, dt);
}

// Casts a ray down from above the mesh point to as far below it. With a climb of 0.4 and a cell
// height of 0.2 the ray starts 0.6 above the point and ends 0.6 below it. A mesh set by the game
// has no ground layers, so its agents stand on the mesh itself.
std::optional<float> NavigationScene::GroundUnder(const Vec3& onMesh) const {
  const PhysicsScene* physics = PhysicsScene::Find(_world);
  if (_ground == 0 || _mesh == nullptr || physics == nullptr) return std::nullopt;
  // A step the agents climb plus one height step of the bake covers the mesh's error above or
  // below the ground, and stays under the headroom an agent needs.
  const NavBakeSettings& s = _mesh->Settings();
  const float reach = s.AgentMaxClimb + s.CellHeight;
  const std::optional<PhysicsHit> hit =
      physics->Raycast(onMesh + Vec3(0, reach, 0), Vec3(0, -1, 0), 2 * reach, _ground, QueryTriggers::Ignore);
  if (!hit) return std::nullopt;
  return static_cast<float>(hit->Ray.Point.y);
}

OSTOV_DESCRIBE(NavMeshAgent) {
  // Properties go through the setters, which clamp the value and pass it to the crowd; plain
  // fields are read afresh in Carry and need neither.
  type.Property("Speed", &NavMeshAgent::Speed, &NavMeshAgent::SetSpeed);
  type.Property("Acceleration", &NavMeshAgent::Acceleration, &NavMeshAgent::SetAcceleration);
  type.Property("Radius", &NavMeshAgent::Radius, &NavMeshAgent::SetRadius);
  type.Property("Height", &NavMeshAgent::Height, &NavMeshAgent::SetHeight);
  type.Property("StoppingDistance", &NavMeshAgent::StoppingDistance, &NavMeshAgent::SetStoppingDistance);
  type.Property("IsStopped", &NavMeshAgent::IsStopped, &NavMeshAgent::SetIsStopped);
  type.Field("UpdateRotation", &NavMeshAgent::UpdateRotation);
  type.Field("AngularSpeed", &NavMeshAgent::AngularSpeed);
  type.Method("SetDestination", &NavMeshAgent::SetDestination);
  type.Method("ResetPath", &NavMeshAgent::ResetPath);
  type.Method("Warp", &NavMeshAgent::Warp);
}

// Gives null for an agent without a number too, so one test covers both cases before _agent is
// passed on.
NavCrowd* NavMeshAgent::Crowd() const {
  NavigationScene* s = NavigationScene::Find(GetWorld());
  return s == nullptr || _agent == 0 ? nullptr : s->Crowd();
}

void NavMeshAgent::Join(NavCrowd& crowd) {
  _placed = GetObject().Position();
  // Forgets the height found under the old mesh, so the next Carry casts a new ray.
  _grounded.reset();
  _agent = crowd.AddAgent(_placed, _params);
  if (_destination) crowd.SetDestination(_agent, *_destination);
}

void NavMeshAgent::Carry(const NavigationScene& scene, float dt) {
  const NavCrowd& crowd = *scene.Crowd();
  // Off the mesh the crowd's position is not applied, and the object stays where it is.
  if (!crowd.IsOnNavMesh(_agent)) return;
  Object& object = GetObject();
  // An agent that stands still keeps the ground it found.
  const Vec3 onMesh = crowd.Position(_agent);
  // The distance is measured from the spot of the last ray, not from the last step, so slow
  // creeping adds up until it passes 0.1 mm and the height is renewed.
  if (!_grounded || glm::length(onMesh - *_grounded) > 1e-4F) {
    _grounded = onMesh;
    _groundHeight = scene.GroundUnder(onMesh);
  }
  object.SetPosition(_groundHeight ? Vec3(onMesh.x, *_groundHeight, onMesh.z) : onMesh);
  // Read back from the object, so that the next Step compares two values that took the same way
  // through it.
  _placed = object.Position();
  const Vec3 v = crowd.Velocity(_agent);
  // Below 5 cm/s along the ground the direction means little, and the object keeps its heading.
  if (!UpdateRotation || glm::length(Vec2(v.x, v.z)) < 0.05F) return;
  // Left-handed, y up: a heading of 0 looks along +z, 90 along +x.
  const float want = std::atan2(v.x, v.z) * kRadToDeg;
  const float have = object.EulerAngles().y;
  // The remainder lies between -180 and 180 and so turns the short way round. From 170 to -170 the
  // difference of -340 becomes 20; at 360 degrees per second and a step of 0.02 s the turn is cut
  // to 7.2, giving 177.2.
  const float turn = std::remainder(want - have, 360.0F);
  const float most = AngularSpeed * dt;
  object.SetEulerAngles(Vec3(0, have + std::clamp(turn, -most, most), 0));
}

void NavMeshAgent::OnEnable() { NavigationScene::Of(GetWorld()).Enlist(*this); }

void NavMeshAgent::OnDisable() {
  // Find rather than Of, since leaving should not create a navigation scene. The destination is
  // kept, and an agent enabled again sets out for it when it joins.
  if (NavigationScene* s = NavigationScene::Find(GetWorld())) {
    if (NavCrowd* crowd = s->Crowd()) crowd->RemoveAgent(_agent);
    s->Dismiss(*this);
  }
  _agent = 0;
}

void NavMeshAgent::OnDestroy() { OnDisable(); }

// Without a crowd the new values wait in _params until Join passes them on.
void NavMeshAgent::Retune() {
  if (NavCrowd* c = Crowd()) c->SetParams(_agent, _params);
}

void NavMeshAgent::SetSpeed(float speed) {
  _params.Speed = std::max(0.0F, speed);
  Retune();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  _params.Acceleration = std::max(0.0F, acceleration);
  Retune();
}

void NavMeshAgent::SetRadius(float radius) {
  // Radius and height stay at 1 cm or more, while the other parameters may go down to 0.
  _params.Radius = std::max(0.01F, radius);
  Retune();
}

void NavMeshAgent::SetHeight(float height) {
  _params.Height = std::max(0.01F, height);
  Retune();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
  _params.StoppingDistance = std::max(0.0F, distance);
  Retune();
}

bool NavMeshAgent::IsStopped() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->IsStopped(_agent);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  // The stop is held by the crowd and not in _params, so this has no effect on an agent that is in
  // no crowd.
  if (NavCrowd* c = Crowd()) c->SetStopped(_agent, stopped);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  NavCrowd* c = Crowd();
  if (c == nullptr || !c->SetDestination(_agent, target)) return false;
  // Keeps the destination as the crowd reports it, which need not equal the target asked for. A
  // refused target leaves the earlier destination in place.
  _destination = c->Destination(_agent);
  return true;
}

std::optional<Vec3> NavMeshAgent::Destination() const { return _destination; }

bool NavMeshAgent::SetPath(const NavPath& path) {
  if (path.Status == NavPathStatus::Invalid || path.Corners.empty()) return false;
  // Just the last corner is used; the crowd finds its own way there, which may differ from the
  // given corners.
  return SetDestination(path.Corners.back());
}

// Asks the mesh directly, so it also works for an agent that is in no crowd. On failure for want
// of a mesh the caller's old path is cleared.
bool NavMeshAgent::CalculatePath(Vec3 target, NavPath& path) const {
  const NavigationScene* s = NavigationScene::Find(GetWorld());
  if (s == nullptr || s->Mesh() == nullptr) {
    path = NavPath{};
    return false;
  }
  path = s->Mesh()->FindPath(GetObject().Position(), target);
  return path.Status != NavPathStatus::Invalid;
}

void NavMeshAgent::ResetPath() {
  _destination.reset();
  if (NavCrowd* c = Crowd()) c->ResetPath(_agent);
}

bool NavMeshAgent::Warp(Vec3 position) {
  _destination.reset();
  GetObject().SetPosition(position);
  // Recorded here so that the next Step does not take the move for one made from outside and warp
  // again. The object moves even when the result is false.
  _placed = position;
  NavCrowd* c = Crowd();
  return c != nullptr && c->Warp(_agent, position);
}

bool NavMeshAgent::IsOnNavMesh() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->IsOnNavMesh(_agent);
}

bool NavMeshAgent::PathPending() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->PathPending(_agent);
}

bool NavMeshAgent::HasPath() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->HasPath(_agent);
}

NavPathStatus NavMeshAgent::PathStatus() const {
  const NavCrowd* c = Crowd();
  return c == nullptr ? NavPathStatus::Invalid : c->PathStatus(_agent);
}

float NavMeshAgent::RemainingDistance() const {
  const NavCrowd* c = Crowd();
  // An agent in no crowd reports 0 as well, so 0 alone does not prove that it arrived.
  return c == nullptr ? 0.0F : c->RemainingDistance(_agent);
}

Vec3 NavMeshAgent::Velocity() const {
  const NavCrowd* c = Crowd();
  return c == nullptr ? Vec3(0.0F) : c->Velocity(_agent);
}

std::optional<Vec3> NavMeshAgent::SamplePosition(World& world, const Vec3& point, float maxDistance) {
  const NavigationScene* s = NavigationScene::Find(world);
  if (s == nullptr || s->Mesh() == nullptr) return std::nullopt;
  return s->Mesh()->NearestPoint(point, maxDistance);
}

void NavMeshBake::Update() {
  if (_done) return;
  // Set before the bake, so a failed bake is not tried again every frame. Baked() therefore tells
  // that the bake was attempted, not that it gave a mesh.
  _done = true;
  NavBakeSettings settings;
  settings.AgentRadius = AgentRadius;
  if (!NavigationScene::Of(GetWorld()).Bake(settings, Layers, std::pair{AreaMin, AreaMax}))
    Log::Warning("{}: nothing walkable to bake", GetObject().Path());
}

OSTOV_DESCRIBE(NavMeshBake) {
  type.Field("AreaMin", &NavMeshBake::AreaMin)
      .Field("AreaMax", &NavMeshBake::AreaMax)
      .Field("Layers", &NavMeshBake::Layers)
      .Field("AgentRadius", &NavMeshBake::AgentRadius);
}

void RegisterNavigation(TypeRegistry& registry) {
  registry.Add<NavMeshAgent>();
  registry.Add<NavMeshBake>();
}

}  // namespace ostov

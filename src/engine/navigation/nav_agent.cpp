#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_scene.h"
#include "engine/physics/world_service.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

NavigationScene::NavigationScene(World& world) : world_(world) {
  WorldService<NavigationScene>::Add(world, *this);
  hook_ = world.AddHook(FramePhase::PhysicsStep, [this](float dt) { Step(dt); });
}

NavigationScene::~NavigationScene() {
  world_.RemoveHook(hook_);
  WorldService<NavigationScene>::Remove(*this);
}

NavigationScene& NavigationScene::Of(World& world) { return WorldService<NavigationScene>::Of(world, "Navigation"); }

NavigationScene* NavigationScene::Find(const World& world) { return WorldService<NavigationScene>::Find(world); }

bool NavigationScene::Bake(const NavBakeSettings& settings, LayerMask layers,
                           const std::optional<std::pair<Vec3, Vec3>>& area) {
  std::optional<std::pair<DVec3, DVec3>> box;
  if (area) box = std::pair{DVec3(area->first), DVec3(area->second)};
  const TriangleMesh ground = PhysicsScene::Of(world_).Physics().CollectTriangles(layers, box);
  std::vector<Vec3> vertices;
  vertices.reserve(ground.Vertices.size());
  for (const DVec3& v : ground.Vertices) vertices.emplace_back(v);
  std::unique_ptr<NavMesh> mesh = NavMesh::Bake(vertices, ground.Indices, settings);
  if (!mesh) return false;
  SetMesh(std::move(mesh));
  return true;
}

void NavigationScene::SetMesh(std::unique_ptr<NavMesh> mesh) {
  // The agents leave the old crowd and join the new one where they stand.
  for (const auto& handle : agents_)
    if (NavMeshAgent* a = handle.Get()) a->agent_ = 0;
  crowd_.reset();
  mesh_ = std::move(mesh);
  if (!mesh_) return;
  crowd_ = std::make_unique<NavCrowd>(*mesh_);
  for (const auto& handle : agents_)
    if (NavMeshAgent* a = handle.Get()) a->Join(*crowd_);
}

void NavigationScene::Enlist(NavMeshAgent& agent) {
  agents_.emplace_back(agent);
  if (crowd_) agent.Join(*crowd_);
}

void NavigationScene::Dismiss(const NavMeshAgent& agent) {
  std::erase_if(agents_, [&](const Handle<NavMeshAgent>& h) { return h.Get() == &agent || !h; });
}

void NavigationScene::Step(float dt) {
  if (!crowd_) return;
  const std::vector<Handle<NavMeshAgent>> agents = agents_;
  // Game code may have put an agent's object somewhere: the agent goes there too.
  for (const auto& handle : agents) {
    NavMeshAgent* a = handle.Get();
    if (a == nullptr || a->agent_ == 0) continue;
    if (glm::length(a->GetObject().Position() - a->placed_) > 1e-3F) {
      const std::optional<Vec3> destination = a->destination_;
      crowd_->Warp(a->agent_, a->GetObject().Position());
      a->placed_ = a->GetObject().Position();
      if (destination) a->SetDestination(*destination);
    }
  }
  crowd_->Update(dt);
  for (const auto& handle : agents)
    if (NavMeshAgent* a = handle.Get(); a != nullptr && a->agent_ != 0) a->Carry(*crowd_, dt);
}

OSTOV_DESCRIBE(NavMeshAgent) {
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

NavCrowd* NavMeshAgent::Crowd() const {
  NavigationScene* s = NavigationScene::Find(GetWorld());
  return s == nullptr || agent_ == 0 ? nullptr : s->Crowd();
}

void NavMeshAgent::Join(NavCrowd& crowd) {
  placed_ = GetObject().Position();
  agent_ = crowd.AddAgent(placed_, params_);
  if (destination_) crowd.SetDestination(agent_, *destination_);
}

void NavMeshAgent::Carry(NavCrowd& crowd, float dt) {
  if (!crowd.IsOnNavMesh(agent_)) return;
  Object& object = GetObject();
  object.SetPosition(crowd.Position(agent_));
  placed_ = object.Position();
  const Vec3 v = crowd.Velocity(agent_);
  if (!UpdateRotation || glm::length(Vec2(v.x, v.z)) < 0.05F) return;
  // Left-handed, y up: a heading of 0 looks along +z, 90 along +x.
  const float want = std::atan2(v.x, v.z) * kRadToDeg;
  const float have = object.EulerAngles().y;
  const float turn = std::remainder(want - have, 360.0F);
  const float most = AngularSpeed * dt;
  object.SetEulerAngles(Vec3(0, have + std::clamp(turn, -most, most), 0));
}

void NavMeshAgent::OnEnable() { NavigationScene::Of(GetWorld()).Enlist(*this); }

void NavMeshAgent::OnDisable() {
  if (NavigationScene* s = NavigationScene::Find(GetWorld())) {
    if (NavCrowd* crowd = s->Crowd()) crowd->RemoveAgent(agent_);
    s->Dismiss(*this);
  }
  agent_ = 0;
}

void NavMeshAgent::OnDestroy() { OnDisable(); }

void NavMeshAgent::Retune() {
  if (NavCrowd* c = Crowd()) c->SetParams(agent_, params_);
}

void NavMeshAgent::SetSpeed(float speed) {
  params_.Speed = std::max(0.0F, speed);
  Retune();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  params_.Acceleration = std::max(0.0F, acceleration);
  Retune();
}

void NavMeshAgent::SetRadius(float radius) {
  params_.Radius = std::max(0.01F, radius);
  Retune();
}

void NavMeshAgent::SetHeight(float height) {
  params_.Height = std::max(0.01F, height);
  Retune();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
  params_.StoppingDistance = std::max(0.0F, distance);
  Retune();
}

bool NavMeshAgent::IsStopped() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->IsStopped(agent_);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (NavCrowd* c = Crowd()) c->SetStopped(agent_, stopped);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  NavCrowd* c = Crowd();
  if (c == nullptr || !c->SetDestination(agent_, target)) return false;
  destination_ = c->Destination(agent_);
  return true;
}

std::optional<Vec3> NavMeshAgent::Destination() const { return destination_; }

bool NavMeshAgent::SetPath(const NavPath& path) {
  if (path.Status == NavPathStatus::Invalid || path.Corners.empty()) return false;
  return SetDestination(path.Corners.back());
}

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
  destination_.reset();
  if (NavCrowd* c = Crowd()) c->ResetPath(agent_);
}

bool NavMeshAgent::Warp(Vec3 position) {
  destination_.reset();
  GetObject().SetPosition(position);
  placed_ = position;
  NavCrowd* c = Crowd();
  return c != nullptr && c->Warp(agent_, position);
}

bool NavMeshAgent::IsOnNavMesh() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->IsOnNavMesh(agent_);
}

bool NavMeshAgent::PathPending() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->PathPending(agent_);
}

bool NavMeshAgent::HasPath() const {
  const NavCrowd* c = Crowd();
  return c != nullptr && c->HasPath(agent_);
}

NavPathStatus NavMeshAgent::PathStatus() const {
  const NavCrowd* c = Crowd();
  return c == nullptr ? NavPathStatus::Invalid : c->PathStatus(agent_);
}

float NavMeshAgent::RemainingDistance() const {
  const NavCrowd* c = Crowd();
  return c == nullptr ? 0.0F : c->RemainingDistance(agent_);
}

Vec3 NavMeshAgent::Velocity() const {
  const NavCrowd* c = Crowd();
  return c == nullptr ? Vec3(0.0F) : c->Velocity(agent_);
}

std::optional<Vec3> NavMeshAgent::SamplePosition(World& world, const Vec3& point, float maxDistance) {
  const NavigationScene* s = NavigationScene::Find(world);
  if (s == nullptr || s->Mesh() == nullptr) return std::nullopt;
  return s->Mesh()->NearestPoint(point, maxDistance);
}

void RegisterNavigation(TypeRegistry& registry) { registry.Add<NavMeshAgent>(); }

}  // namespace ostov

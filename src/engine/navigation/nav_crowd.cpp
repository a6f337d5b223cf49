/*
 * Keeps a table of agents by public id and drives a DetourCrowd from it. A destination is snapped
 * to the mesh and stored with the agent, and Request passes it to the crowd if the agent is on the
 * mesh and not stopped. Update steps the crowd, then marks agents that have come near enough as
 * arrived. Stopping and arriving both clear the crowd's target while the stored destination stays,
 * so the status and distance queries look at the stored flags before the crowd's own target state.
 */
#include "engine/navigation/nav_crowd.h"

#include <DetourCrowd.h>

#include <algorithm>

#include "engine/navigation/nav_internal.h"

namespace ostov {

namespace {
struct CrowdDeleter {
  void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// Within this of the destination an agent has arrived (metres).
constexpr float kArrived = 0.05F;

// The ranges scale with the body: a radius of 0.4 m takes account of neighbours within 4.8 m and
// optimizes its path within 12 m. StoppingDistance has no counterpart here; Update applies it.
dtCrowdAgentParams ToDetour(const NavAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = p.Radius;
  d.height = p.Height;
  d.maxAcceleration = p.Acceleration;
  d.maxSpeed = p.Speed;
  d.collisionQueryRange = p.Radius * 12.0F;
  d.pathOptimizationRange = p.Radius * 30.0F;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  d.obstacleAvoidanceType = 3;
  d.separationWeight = 2.0F;
  return d;
}
}  // namespace

struct NavCrowd::Impl {
  const NavMesh* Mesh = nullptr;
  std::unique_ptr<dtCrowd, CrowdDeleter> Crowd;
  struct Agent {
    // Stays -1 when the crowd has no free slot. Slots are reused after a removal, so callers are
    // given ids instead.
    int Index = -1;  // in the crowd
    NavAgentParams Params;
    std::optional<Vec3> Destination;
    // The polygon Destination lies on. PathStatus compares it with the last polygon of the path.
    dtPolyRef DestinationRef = 0;
    bool Stopped = false;
    // Set by Update; cleared by Request, Warp and ResetPath.
    bool Arrived = false;
    Vec3 Position{0.0F};  // where it was put, while it is off the mesh
  };
  std::unordered_map<int, Agent> Agents;
  int NextId = 1;

  const Agent* Find(int id) const {
    auto it = Agents.find(id);
    return it == Agents.end() ? nullptr : &it->second;
  }
  Agent* Find(int id) {
    auto it = Agents.find(id);
    return it == Agents.end() ? nullptr : &it->second;
  }
  const dtCrowdAgent* Detour(const Agent& a) const { return a.Index < 0 ? nullptr : Crowd->getAgent(a.Index); }
  // Having a slot is not enough: the crowd also accepts an agent with no polygon near it and marks
  // its state invalid.
  bool OnMesh(const Agent& a) const {
    const dtCrowdAgent* d = Detour(a);
    return d != nullptr && d->active && d->state != DT_CROWDAGENT_STATE_INVALID;
  }
  // Does nothing for a stopped agent. SetStopped calls it again on restart, so a destination set
  // in the meantime is not lost.
  void Request(Agent& a) {
    if (!a.Destination || a.Stopped || !OnMesh(a)) return;
    a.Arrived = false;
    Crowd->requestMoveTarget(a.Index, a.DestinationRef, Ptr(*a.Destination));
  }
  float Remaining(const Agent& a) const {
    const dtCrowdAgent* d = Detour(a);
    if (!a.Destination || d == nullptr) return 0;
    // Arriving cleared the crowd's target, so there is no route left to measure and the straight
    // line is used.
    if (a.Arrived) return glm::length(*a.Destination - Vec3(d->npos[0], d->npos[1], d->npos[2]));
    if (d->targetState == DT_CROWDAGENT_TARGET_VALID && !a.Stopped) {
      Vec3 corners[kMaxPathPolygons];
      int count = 0;
      // Sums the corners of the corridor being followed: 3 m to the first and 4 m on to the second
      // give 7. Detour clamps the end to the corridor's last polygon, so on a partial path this
      // runs down to 0 where the path ends, and the agent can still arrive.
      Mesh->Internals().Query->findStraightPath(d->npos, d->targetPos, d->corridor.getPath(),
                                                d->corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count,
                                                kMaxPathPolygons);
      float length = 0;
      Vec3 from(d->npos[0], d->npos[1], d->npos[2]);
      for (int i = 0; i < count; ++i) {
        length += glm::length(corners[i] - from);
        from = corners[i];
      }
      return length;
    }
    // Stopped, or no route is ready yet: measure a path found afresh on the mesh. If there is none
    // it has no corners, and the length is 0.
    return Mesh->FindPath(Vec3(d->npos[0], d->npos[1], d->npos[2]), *a.Destination).Length();
  }
};

NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius) : _impl(std::make_unique<Impl>()) {
  _impl->Mesh = &mesh;
  _impl->Crowd.reset(dtAllocCrowd());
  _impl->Crowd->init(maxAgents, maxAgentRadius, mesh.Internals().Mesh.get());
  dtObstacleAvoidanceParams avoidance = *_impl->Crowd->getObstacleAvoidanceParams(3);
  _impl->Crowd->setObstacleAvoidanceParams(3, &avoidance);
}

NavCrowd::~NavCrowd() = default;

int NavCrowd::AddAgent(const Vec3& position, const NavAgentParams& params) {
  Impl::Agent agent;
  agent.Params = params;
  agent.Position = position;
  const dtCrowdAgentParams p = ToDetour(params);
  // The agent gets its id even if this finds no slot or the place is off the mesh. Position then
  // answers with the stored point.
  agent.Index = _impl->Crowd->addAgent(Ptr(position), &p);
  const int id = _impl->NextId++;
  _impl->Agents.emplace(id, agent);
  return id;
}

void NavCrowd::RemoveAgent(int agent) {
  Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr) return;
  if (a->Index >= 0) _impl->Crowd->removeAgent(a->Index);
  _impl->Agents.erase(agent);
}

bool NavCrowd::Exists(int agent) const { return _impl->Find(agent) != nullptr; }

bool NavCrowd::Warp(int agent, const Vec3& position) {
  Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr) return false;
  // The agent is moved by removing and adding it again, so its slot may change and it starts from
  // rest. Stopped is kept.
  if (a->Index >= 0) _impl->Crowd->removeAgent(a->Index);
  const dtCrowdAgentParams p = ToDetour(a->Params);
  a->Index = _impl->Crowd->addAgent(Ptr(position), &p);
  a->Position = position;
  a->Destination.reset();
  a->Arrived = false;
  return _impl->OnMesh(*a);
}

bool NavCrowd::SetDestination(int agent, const Vec3& target) {
  Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr || !_impl->OnMesh(*a)) return false;
  const NavMesh::Impl& mesh = _impl->Mesh->Internals();
  Vec3 onMesh(0.0F);
  // With a radius of 0.4 m and a height of 1.8 m the search goes 1.8 m to each side and 1.8 m up
  // and down. If nothing is found, the earlier destination stays in force.
  const dtPolyRef ref =
      mesh.Nearest(target, Vec3(a->Params.Radius * 2 + 1.0F, a->Params.Height, a->Params.Radius * 2 + 1.0F), &onMesh);
  if (ref == 0) return false;
  a->Destination = onMesh;
  a->DestinationRef = ref;
  _impl->Request(*a);
  return true;
}

std::optional<Vec3> NavCrowd::Destination(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  return a == nullptr ? std::nullopt : a->Destination;
}

void NavCrowd::ResetPath(int agent) {
  Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr) return;
  a->Destination.reset();
  a->Arrived = false;
  if (_impl->OnMesh(*a)) _impl->Crowd->resetMoveTarget(a->Index);
}

bool NavCrowd::IsStopped(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  return a != nullptr && a->Stopped;
}

void NavCrowd::SetStopped(int agent, bool stopped) {
  Impl::Agent* a = _impl->Find(agent);
  // Setting the same value again must not request the path a second time.
  if (a == nullptr || a->Stopped == stopped) return;
  a->Stopped = stopped;
  if (stopped) {
    // Only the crowd's target is cleared. Destination stays, for Request to use on restart.
    if (_impl->OnMesh(*a)) _impl->Crowd->resetMoveTarget(a->Index);
  } else {
    _impl->Request(*a);
  }
}

void NavCrowd::Update(float dt) {
  // Written this way round to turn away NaN as well as zero and negative steps.
  if (!(dt > 0)) return;
  _impl->Crowd->update(dt, nullptr);
  for (auto& [id, a] : _impl->Agents) {
    if (a.Arrived || a.Stopped || !a.Destination || !_impl->OnMesh(a)) continue;
    const dtCrowdAgent* d = _impl->Detour(a);
    // Until the crowd has a path there is no route to judge arrival by.
    if (d->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
    // A StoppingDistance of 0 arrives within 0.05 m; one of 1.5 halts the agent 1.5 m short.
    if (_impl->Remaining(a) <= std::max(a.Params.StoppingDistance, kArrived)) {
      a.Arrived = true;
      _impl->Crowd->resetMoveTarget(a.Index);
    }
  }
}

Vec3 NavCrowd::Position(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr) return Vec3(0.0F);
  const dtCrowdAgent* d = _impl->Detour(*a);
  if (!_impl->OnMesh(*a)) return a->Position;
  return {d->npos[0], d->npos[1], d->npos[2]};
}

Vec3 NavCrowd::Velocity(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr || !_impl->OnMesh(*a)) return Vec3(0.0F);
  const dtCrowdAgent* d = _impl->Detour(*a);
  return {d->vel[0], d->vel[1], d->vel[2]};
}

bool NavCrowd::IsOnNavMesh(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  return a != nullptr && _impl->OnMesh(*a);
}

bool NavCrowd::HasPath(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  // A stopped or arrived agent on the mesh still has a path, because PathStatus calls it Complete.
  return a != nullptr && a->Destination.has_value() && PathStatus(agent) != NavPathStatus::Invalid;
}

bool NavCrowd::PathPending(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr || a->Stopped || a->Arrived || !_impl->OnMesh(*a)) return false;
  const unsigned char state = _impl->Detour(*a)->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavPathStatus NavCrowd::PathStatus(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr || !_impl->OnMesh(*a)) return NavPathStatus::Invalid;
  // An agent that was never sent anywhere has nothing that failed: it may be stopped and started
  // again before its first destination.
  if (!a->Destination || a->Arrived || a->Stopped) return NavPathStatus::Complete;
  const dtCrowdAgent* d = _impl->Detour(*a);
  if (d->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavPathStatus::Invalid;
  if (d->targetState != DT_CROWDAGENT_TARGET_VALID) return NavPathStatus::Complete;  // still being found
  // The crowd shortens a path that cannot reach its goal to the last polygon it can.
  const int count = d->corridor.getPathCount();
  if (count == 0) return NavPathStatus::Invalid;
  return d->corridor.getPath()[count - 1] == a->DestinationRef ? NavPathStatus::Complete : NavPathStatus::Partial;
}

float NavCrowd::RemainingDistance(int agent) const {
  const Impl::Agent* a = _impl->Find(agent);
  return a == nullptr ? 0.0F : _impl->Remaining(*a);
}

const NavAgentParams& NavCrowd::Params(int agent) const {
  // Gives an unknown id something to refer to. A reference to a real agent's parameters is good
  // until that agent is removed.
  static const NavAgentParams none;
  const Impl::Agent* a = _impl->Find(agent);
  return a == nullptr ? none : a->Params;
}

void NavCrowd::SetParams(int agent, const NavAgentParams& params) {
  Impl::Agent* a = _impl->Find(agent);
  if (a == nullptr) return;
  // Stored even without a slot, since Warp builds the new crowd agent from it and Update reads
  // StoppingDistance here.
  a->Params = params;
  if (a->Index >= 0) {
    const dtCrowdAgentParams p = ToDetour(params);
    _impl->Crowd->updateAgentParameters(a->Index, &p);
  }
}

}  // namespace ostov

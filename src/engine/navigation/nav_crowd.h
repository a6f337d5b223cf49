#pragma once
// Agents that walk a navigation mesh together, steering round each other. The mesh must outlive
// the crowd. An agent is named by an id that is never reused; a removed agent's id names nothing.

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/navigation/nav_mesh.h"

namespace ostov {

struct NavAgentParams {
  float Radius = 0.4F;            // metres
  float Height = 1.8F;            // metres
  float Speed = 1.4F;             // metres per second at most
  float Acceleration = 8.0F;      // metres per second squared
  float StoppingDistance = 0.0F;  // metres short of the destination where it halts
};

class NavCrowd {
 public:
  explicit NavCrowd(const NavMesh& mesh, int maxAgents = 128, float maxAgentRadius = 1.0F);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // An agent is always made; it stands on the mesh only when the mesh is near where it is put.
  int AddAgent(const Vec3& position, const NavAgentParams& params);
  void RemoveAgent(int agent);
  bool Exists(int agent) const;
  // Puts the agent elsewhere at once, dropping its path. False when that is off the mesh.
  bool Warp(int agent, const Vec3& position);

  // Heads for the nearest reachable point of the mesh to `target`; false when none is near.
  bool SetDestination(int agent, const Vec3& target);
  std::optional<Vec3> Destination(int agent) const;
  void ResetPath(int agent);
  // A stopped agent keeps its destination and goes on toward it when started again.
  bool IsStopped(int agent) const;
  void SetStopped(int agent, bool stopped);

  void Update(float dt);

  Vec3 Position(int agent) const;
  Vec3 Velocity(int agent) const;
  bool IsOnNavMesh(int agent) const;
  bool HasPath(int agent) const;
  bool PathPending(int agent) const;
  NavPathStatus PathStatus(int agent) const;
  // Metres left along the path to the destination; 0 without one.
  float RemainingDistance(int agent) const;
  const NavAgentParams& Params(int agent) const;
  void SetParams(int agent, const NavAgentParams& params);

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace ostov

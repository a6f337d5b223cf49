#pragma once
// Walkable ground baked from world triangles: where soldiers can stand, and the paths between.
// Baked in square tiles, so that large valleys and raised floors (ramps, storeys, bridges) work.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace ostov {

struct NavBakeSettings {
  float CellSize = 0.3F;                // metres, horizontal resolution
  float CellHeight = 0.2F;              // metres, vertical resolution
  float AgentHeight = 1.8F;             // metres of headroom an agent needs
  float AgentRadius = 0.4F;             // metres kept from walls
  float AgentMaxClimb = 0.45F;          // metres of ledge an agent steps up
  float AgentMaxSlope = 45.0F;          // degrees
  float TileSize = 48.0F;               // metres, a tile's side
  float MinRegionArea = 2.0F;           // square metres: smaller islands are dropped
  float MergeRegionArea = 20.0F;        // square metres: smaller regions merge with neighbours
  float MaxEdgeLength = 12.0F;          // metres
  float MaxSimplificationError = 1.3F;  // cells
  float DetailSampleDistance = 6.0F;    // cells
  float DetailSampleMaxError = 1.0F;    // cell heights
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus Status = NavPathStatus::Invalid;
  std::vector<Vec3> Corners;  // from the start to the end, both on the mesh
  float Length() const;
};

class NavMesh {
 public:
  // Bakes from triangles in world space (three indices each). Returns nullptr when nothing is walkable.
  static std::unique_ptr<NavMesh> Bake(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                       const NavBakeSettings& settings = {});
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavBakeSettings& Settings() const { return _settings; }
  int TileCount() const;
  int PolygonCount() const;

  // The nearest point on the mesh within `maxDistance` metres, if any.
  std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance) const;
  // The shortest path; Partial when the end cannot be reached and the path stops as near as it can.
  NavPath FindPath(const Vec3& from, const Vec3& to) const;
  // How far one can walk from `from` toward `to` in a straight line before an edge of the mesh.
  float StraightReach(const Vec3& from, const Vec3& to) const;

  struct Impl;
  Impl& Internals() const { return *_impl; }
  // Made by Bake.
  NavMesh(std::unique_ptr<Impl> impl, const NavBakeSettings& settings);

 private:
  std::unique_ptr<Impl> _impl;
  NavBakeSettings _settings;
};

}  // namespace ostov

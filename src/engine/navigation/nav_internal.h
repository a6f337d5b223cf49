#pragma once
// The navigation library's objects behind NavMesh. Only the navigation folder includes it.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

#include "engine/navigation/nav_mesh.h"

namespace ostov {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct NavQueryDeleter {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

struct NavMesh::Impl {
  std::unique_ptr<dtNavMesh, NavMeshDeleter> Mesh;
  std::unique_ptr<dtNavMeshQuery, NavQueryDeleter> Query;
  dtQueryFilter Filter;
  int Tiles = 0;
  int Polygons = 0;

  // The polygon nearest to a point within a box of the given half size; 0 when none.
  dtPolyRef Nearest(const Vec3& point, const Vec3& halfExtents, Vec3* onMesh) const;
};

inline const float* Ptr(const Vec3& v) { return &v.x; }

inline constexpr int kMaxPathPolygons = 512;

}  // namespace ostov

/*
 * Answers questions about a baked mesh: the nearest point, a path, and how far a straight walk
 * gets. Each query first snaps a point to a polygon with Nearest, and a miss there ends it with no
 * point, an Invalid path or 0. FindPath works in two stages: first a chain of polygons, then the
 * corners of the line pulled tight through them.
 */
#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_internal.h"

namespace ostov {

float NavPath::Length() const {
  float length = 0;
  // Fewer than two corners give 0, so an Invalid path has no length.
  for (size_t i = 1; i < Corners.size(); ++i) length += glm::length(Corners[i] - Corners[i - 1]);
  return length;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl, const NavBakeSettings& settings)
    : _impl(std::move(impl)), _settings(settings) {}
NavMesh::~NavMesh() = default;

int NavMesh::TileCount() const { return _impl->Tiles; }
int NavMesh::PolygonCount() const { return _impl->Polygons; }

dtPolyRef NavMesh::Impl::Nearest(const Vec3& point, const Vec3& halfExtents, Vec3* onMesh) const {
  dtPolyRef ref = 0;
  Vec3 nearest(0.0F);
  if (dtStatusFailed(Query->findNearestPoly(Ptr(point), Ptr(halfExtents), &Filter, &ref, &nearest.x))) return 0;
  // A search that finds no polygon still succeeds, with ref 0; onMesh is then left untouched.
  if (ref != 0 && onMesh != nullptr) *onMesh = nearest;
  return ref;
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float maxDistance) const {
  Vec3 nearest(0.0F);
  if (_impl->Nearest(point, Vec3(maxDistance), &nearest) == 0) return std::nullopt;
  // The search box reaches past maxDistance at its corners: with 1 m, a point 0.9 m off along two
  // axes is in the box but 1.27 m away.
  if (glm::length(nearest - point) > maxDistance) return std::nullopt;
  return nearest;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
  NavPath path;
  // With the default settings, 1.3 m to each side and 1.8 m up and down.
  const Vec3 reach(_settings.AgentRadius * 2 + 0.5F, _settings.AgentHeight, _settings.AgentRadius * 2 + 0.5F);
  Vec3 start(0.0F);
  Vec3 end(0.0F);
  const dtPolyRef startRef = _impl->Nearest(from, reach, &start);
  const dtPolyRef endRef = _impl->Nearest(to, reach, &end);
  if (startRef == 0 || endRef == 0) return path;
  dtPolyRef polys[kMaxPathPolygons];
  int count = 0;
  const dtStatus status =
      _impl->Query->findPath(startRef, endRef, Ptr(start), Ptr(end), &_impl->Filter, polys, &count, kMaxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return path;
  Vec3 goal = end;
  const bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  // The end is not on the last polygon reached, so aim for the point of that polygon closest to
  // it.
  if (polys[count - 1] != endRef) _impl->Query->closestPointOnPoly(polys[count - 1], Ptr(end), &goal.x, nullptr);
  Vec3 corners[kMaxPathPolygons];
  int cornerCount = 0;
  _impl->Query->findStraightPath(Ptr(start), Ptr(goal), polys, count, &corners[0].x, nullptr, nullptr, &cornerCount,
                                 kMaxPathPolygons);
  path.Corners.assign(corners, corners + cornerCount);
  path.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path;
}

float NavMesh::StraightReach(const Vec3& from, const Vec3& to) const {
  Vec3 start(0.0F);
  const dtPolyRef startRef = _impl->Nearest(from, Vec3(_settings.AgentRadius * 2 + 0.5F), &start);
  if (startRef == 0) return 0;
  float t = 0;
  float normal[3];
  dtPolyRef polys[kMaxPathPolygons];
  int count = 0;
  _impl->Query->raycast(startRef, Ptr(start), Ptr(to), &_impl->Filter, &t, normal, polys, &count, kMaxPathPolygons);
  const float length = glm::length(to - start);
  // Detour reports a huge t when no edge is met, otherwise the fraction walked: 0.25 of 10 m is
  // 2.5 m.
  return t > 1.0F ? length : t * length;
}

}  // namespace ostov

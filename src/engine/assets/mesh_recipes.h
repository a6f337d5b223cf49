#pragma once
// Meshes from small recipes: boxes with bevelled edges, lathes (a profile turned round the
// y axis), extruded outlines, lofts (a cross-section carried along a path), and planes.
// Every result has normals and UVs, and its triangles face outward.

#include <span>
#include <vector>

#include "engine/assets/mesh_data.h"

namespace ostov {

// A box centred on the origin. With `bevel` > 0 (metres, at most half the smallest side)
// its edges and corners are rounded over `bevelSteps` facets.
MeshData BoxMesh(const Vec3& size, float bevel = 0, int bevelSteps = 2);

// A flat rectangle in the xz plane, facing up, centred on the origin, split into a grid.
MeshData PlaneMesh(const Vec2& size, int columns = 1, int rows = 1);

// Turns a profile round the y axis. Each point is (radius, height), listed bottom to top;
// a point with radius 0 closes the surface there. UV: u round, v along the profile.
// `sharp` corners of the profile get their own normals above and below.
MeshData LatheMesh(std::span<const Vec2> profile, int segments, bool sharp = false);

// A closed outline in the xy plane (counter-clockwise seen from +z... either winding is
// accepted) pushed `depth` metres along z, centred on z = 0, with both ends capped.
MeshData ExtrudeMesh(std::span<const Vec2> outline, float depth, bool smoothSides = false);

struct ExtrudeOptions {
  bool smoothSides = false;
  // Metres cut off every edge round both faces at 45 degrees, so that the faces catch the light;
  // at most a third of the depth.
  float bevel = 0;
  // Closed outlines inside the outline, cut all the way through (a thumbhole, a skeleton stock).
  std::vector<std::vector<Vec2>> holes;
};

MeshData ExtrudeMesh(std::span<const Vec2> outline, float depth, const ExtrudeOptions& options);

struct LoftStation {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};  // the section's x and y axes turn with it; its z is the path's way
  Vec2 scale{1};
};

// Carries a closed cross-section (xy, any winding) through stations along a path, with
// caps at both ends when `capEnds`.
MeshData LoftMesh(std::span<const Vec2> section, std::span<const LoftStation> stations, bool capEnds = true,
                  bool smoothSides = true);

// Common shapes, made with the recipes above.
MeshData CylinderMesh(float radius, float height, int segments = 16);
MeshData SphereMesh(float radius, int segments = 16);
MeshData ConeMesh(float radius, float height, int segments = 16);

// Level of detail: how few facets still keep a shape's outline within `tolerance` metres of
// its true curve. Segments round a circle of `radius`: from `least` (or `most` where that is
// fewer) up to `most`.
int SegmentsWithin(float radius, float tolerance, int most, int least = 6);
// Facets round a box's rounded edge of `bevel` metres: 0 (a sharp edge) up to `most`.
int BevelStepsWithin(float bevel, float tolerance, int most);

// Triangles filling a simple polygon (no holes, no self-crossing), as indices into it,
// wound clockwise seen from +z. Empty when it cannot be filled.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> polygon);
// The same for a polygon with holes (each inside it, none touching another); the indices count
// through the outline's points first, then through each hole's in turn.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> outline, std::span<const std::vector<Vec2>> holes);

}  // namespace ostov

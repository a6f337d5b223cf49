#pragma once
// Collision shapes as plain descriptions. The world turns them into its own shapes when a
// collider is added, so a description can be kept, copied and compared freely.

#include <memory>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace ostov {

using DQuat = glm::dquat;

// A position and rotation in world space, in double precision: bullets fly kilometres.
struct Pose {
  DVec3 Position{0.0};
  DQuat Rotation{1.0, 0.0, 0.0, 0.0};

  DVec3 Apply(const DVec3& local) const { return Position + Rotation * local; }
  DVec3 Inverse(const DVec3& world) const { return glm::inverse(Rotation) * (world - Position); }
  Pose operator*(const Pose& local) const { return {Apply(local.Position), Rotation * local.Rotation}; }
};

struct BoxShape {
  DVec3 HalfExtents{0.5};  // metres, each above 0
};

struct SphereShape {
  double Radius = 0.5;  // metres
};

// A capsule along one local axis; Height counts the two half spheres (at least 2 × Radius).
struct CapsuleShape {
  double Radius = 0.5;  // metres
  double Height = 2.0;  // metres, end to end
  int Axis = 1;         // 0 x, 1 y, 2 z
};

// Triangles in the collider's own space. Shared, since many colliders often use one mesh.
struct TriangleMesh {
  std::vector<DVec3> Vertices;
  std::vector<int> Indices;  // three per triangle
};

struct MeshShape {
  std::shared_ptr<const TriangleMesh> Mesh;
  // A convex hull of the vertices, turning about the middle of their bounds: the only form a
  // dynamic body can have.
  bool Convex = false;
};

// A regular grid of heights, its corner (0, 0) at the collider's origin, spreading along +x and +z.
// Each cell is split along the diagonal from sample (x + 1, z) to (x, z + 1); a drawn ground
// made from the same grid must split its cells the same way to match it.
struct HeightfieldShape {
  int Columns = 2;             // samples along x, at least 2
  int Rows = 2;                // samples along z, at least 2
  double Spacing = 1.0;        // metres between samples
  std::vector<float> Heights;  // metres, Rows × Columns, row by row (z outer)
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape, HeightfieldShape>;

}  // namespace ostov

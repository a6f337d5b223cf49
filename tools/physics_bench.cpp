// Times the physics and navigation cases the game leans on: a long ray over the ground, the
// accuracy of a ray at shooting range, and a walkable-ground bake of a valley.
//   build/bin/physics_bench

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_world.h"

namespace {

using namespace ostov;
using Clock = std::chrono::steady_clock;

// Elapsed seconds as a double. The clock is monotonic, so a change of the system time during a run
// cannot skew a figure.
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Rolling hills: a few scales of waves, no randomness needed.
double Ground(double x, double z) {
  // The amplitudes bound the height to 25 + 6 + 1.5 = 32.5 m either way. TimeSkimmingRays relies
  // on these numbers, so a change here can make its rays hit.
  return 25 * std::sin(x / 310) * std::cos(z / 420) + 6 * std::sin(x / 47 + z / 61) +
         1.5 * std::sin(x / 9.3) * std::cos(z / 7.7);
}

// The field starts at the origin and spans (samples - 1) * spacing: 1025 samples 4 m apart reach
// 4096 m.
HeightfieldShape Terrain(int samples, double spacing) {
  HeightfieldShape field;
  field.Columns = field.Rows = samples;
  field.Spacing = spacing;
  field.Heights.reserve(static_cast<size_t>(samples) * samples);
  // Row by row along z, so the sample at (x, z) sits at z * Columns + x, the index AsMesh reads
  // back.
  for (int z = 0; z < samples; ++z)
    for (int x = 0; x < samples; ++x) field.Heights.push_back(static_cast<float>(Ground(x * spacing, z * spacing)));
  return field;
}

std::shared_ptr<TriangleMesh> AsMesh(const HeightfieldShape& field) {
  auto mesh = std::make_shared<TriangleMesh>();
  for (int z = 0; z < field.Rows; ++z)
    for (int x = 0; x < field.Columns; ++x)
      mesh->Vertices.emplace_back(x * field.Spacing, field.Heights[static_cast<size_t>(z) * field.Columns + x],
                                  z * field.Spacing);
  for (int z = 0; z + 1 < field.Rows; ++z)
    for (int x = 0; x + 1 < field.Columns; ++x) {
      // Vertices keep the order of the heights. With 1025 columns, the cell x = 2, z = 1 has a =
      // 1027 and its neighbour in the next row is 2052. Both triangles share the diagonal from a +
      // 1 to a + Columns and are wound to face up.
      const int a = z * field.Columns + x;
      mesh->Indices.insert(mesh->Indices.end(),
                           {a, a + field.Columns, a + 1, a + 1, a + field.Columns, a + field.Columns + 1});
    }
  return mesh;
}

// Rays skimming the ground for 4 km, as a shot along a valley does; returns ms per ray.
double TimeLongRays(const PhysicsWorld& world, int rays) {
  int hits = 0;
  const auto start = Clock::now();
  for (int i = 0; i < rays; ++i) {
    // 200 rays stand 19 m apart, from z = 100 to 3881. With the 37 m drift and x up to 4050 they
    // stay inside the 4096 m field.
    const double z = 100 + i * (3800.0 / rays);
    const DVec3 from(50, Ground(50, z) + 40, z);
    const DVec3 to(4050, Ground(4050, z) + 2, z + 37);
    hits += world.Raycast(from, to - from, glm::length(to - from)).has_value() ? 1 : 0;
  }
  // Taken before the printf, so console output is not timed.
  const double ms = Seconds(start) * 1000 / rays;
  std::printf("    (%d of %d rays met the ground)\n", hits, rays);
  return ms;
}

// Rays that cross the whole ground just above its highest hills, touching nothing.
double TimeSkimmingRays(const PhysicsWorld& world, int rays) {
  int hits = 0;
  const auto start = Clock::now();
  for (int i = 0; i < rays; ++i) {
    // Along z near 660 m the broad hills flatten out below 9 m.
    const double z = 650 + i * (20.0 / rays);
    // Between z = 650 and 670 the broad wave adds at most about 0.6 m to the 7.5 m of the smaller
    // ones, so 9 m clears the ground. With no hit to end it early, a ray has to cross the whole
    // field.
    hits += world.Raycast(DVec3(20, 9, z), DVec3(1, 0, 0), 4000).has_value() ? 1 : 0;
  }
  const double ms = Seconds(start) * 1000 / rays;
  std::printf("    (%d of %d rays met the ground)\n", hits, rays);
  return ms;
}

void LongRays() {
  const HeightfieldShape field = Terrain(1025, 4.0);  // 4.1 km square
  {
    PhysicsWorld world;
    ColliderDesc desc;
    desc.Shape = field;
    world.AddCollider(desc, Pose{});
    // The timing call is an argument, so its line of hit counts prints before this one.
    std::printf("ray of 4 km over a heightfield terrain (1025 x 1025 samples): %.3f ms\n", TimeLongRays(world, 200));
    std::printf("ray of 4 km skimming just over it, end to end: %.3f ms\n", TimeSkimmingRays(world, 200));
  }
  {
    PhysicsWorld world;
    ColliderDesc desc;
    desc.Shape = MeshShape{AsMesh(field), false};
    // Started after AsMesh has run: only adding the collider is timed, not the conversion.
    const auto start = Clock::now();
    world.AddCollider(desc, Pose{});
    std::printf("triangle-mesh terrain of %d triangles built in %.2f s\n", (field.Columns - 1) * (field.Rows - 1) * 2,
                Seconds(start));
    std::printf("ray of 4 km over the same ground as a triangle mesh: %.3f ms\n", TimeLongRays(world, 200));
    std::printf("ray of 4 km skimming just over it, end to end: %.3f ms\n", TimeSkimmingRays(world, 200));
  }
}

void FarAccuracy() {
  PhysicsWorld world;
  auto disc = std::make_shared<TriangleMesh>();
  disc->Vertices.push_back(DVec3(0.0));
  const int segments = 64;
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * M_PI * i / segments;
    disc->Vertices.push_back(DVec3(0.0, 0.3 * std::cos(a), 0.3 * std::sin(a)));
    // Vertex 0 is the centre and 1 to 64 the rim. The modulo closes the fan: at i = 63 the last
    // index wraps to 1.
    disc->Indices.insert(disc->Indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  ColliderDesc desc;
  desc.Shape = MeshShape{disc, false};
  const DVec3 target(-1500.0, 3.0, 7.0);
  world.AddCollider(desc, Pose{target, DQuat(1, 0, 0, 0)});
  const DVec3 muzzle(0.3, 1.6, -0.2);
  double worst = 0;
  int n = 0;
  // Radii stay under 0.28 m, inside the flat edges of the 0.3 m disc, so every aim point lies on
  // the mesh and is itself the exact answer to compare with.
  for (double r = 0; r < 0.28; r += 0.013)
    for (double a = 0; a < 2 * M_PI; a += 0.37) {
      const DVec3 aim = target + DVec3(0, r * std::cos(a), r * std::sin(a));
      const auto hit = world.Raycast(muzzle, aim - muzzle, 2000);
      // A miss leaves the worst error untouched and shows only as a lower count than the 22 radii
      // x 17 angles = 374 rays cast.
      if (!hit) continue;
      worst = std::max(worst, glm::length(hit->Point - aim));
      ++n;
    }
  std::printf("ray at 1,500 m onto a target mesh: worst error %.6f mm over %d rays\n", worst * 1000, n);
}

void Bake() {
  const HeightfieldShape field = Terrain(301, 1.0);
  std::vector<Vec3> vertices;
  const auto mesh = AsMesh(field);
  // The bake takes single-precision vertices, while the physics mesh holds doubles; the indices
  // serve both unchanged.
  for (const DVec3& v : mesh->Vertices) vertices.emplace_back(v);
  for (const float cell : {0.3F, 0.5F}) {
    NavBakeSettings settings;
    settings.CellSize = cell;
    const auto start = Clock::now();
    const auto nav = NavMesh::Bake(vertices, mesh->Indices, settings);
    // A bake that yields no mesh is reported as 0 tiles and 0 polygons.
    std::printf("walkable-ground bake of 300 x 300 m (%zu triangles, %.1f m cells): %.3f s, %d tiles, %d polygons\n",
                mesh->Indices.size() / 3, cell, Seconds(start), nav ? nav->TileCount() : 0,
                nav ? nav->PolygonCount() : 0);
  }
}

}  // namespace

// The exit code is 0 whatever the figures are; they are there to be read, not checked.
int main() {
  LongRays();
  FarAccuracy();
  Bake();
  return 0;
}

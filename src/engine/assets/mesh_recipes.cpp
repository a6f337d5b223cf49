/*
 * Builds triangle meshes from sizes, outlines, profiles and sections, and cuts flat polygons into
 * triangles. The generators lay down vertices with the normals they intend and add triangles in
 * whatever order is convenient; a shared pass then winds each triangle to match its normals and
 * drops those of no area. A wrong normal therefore turns a face inside out. Cylinders, spheres and
 * cones are profiles handed to the lathe, while extrusions and capped lofts triangulate their flat
 * ends. Two helpers choose segment and bevel counts from an allowed deviation.
 */
#include "engine/assets/mesh_recipes.h"

#include <algorithm>
#include <cmath>

namespace ostov {

namespace {

constexpr float kTwoPi = 6.28318530718F;

// Grows the three lists together, so they stay equal in length, and returns the new vertex's
// index.
std::uint32_t AddVertex(MeshData& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return std::uint32_t(m.positions.size() - 1);
}

// Winds every triangle to face the way its vertex normals point, and drops triangles of no area.
void OrientToNormals(MeshData& m, std::size_t firstIndex = 0) {
  // Triangles before `firstIndex` are carried over untouched, so a caller can orient just what it
  // has added.
  std::vector<std::uint32_t> kept(m.indices.begin(), m.indices.begin() + std::ptrdiff_t(firstIndex));
  for (std::size_t i = firstIndex; i + 2 < m.indices.size(); i += 3) {
    std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // The cross product's length is twice the area, so this compares four times the squared area.
    // Quads that collapse at a pole lose their flat triangle here.
    if (glm::dot(face, face) < 1e-20F) continue;
    if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(b, c);
    kept.insert(kept.end(), {a, b, c});
  }
  m.indices = std::move(kept);
}

// Positive when the points run counter-clockwise with x to the right and y up: the unit square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1, and the reverse order gives -1.
float SignedArea(std::span<const Vec2> polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5F;
}

// Outward normals in the plane of a closed outline: one per edge.
std::vector<Vec2> EdgeNormals(std::span<const Vec2> outline) {
  const float turn = SignedArea(outline) >= 0 ? 1.0F : -1.0F;  // counter-clockwise: outside is to the right
  std::vector<Vec2> normals(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 d = outline[(i + 1) % outline.size()] - outline[i];
    // The bottom edge of a counter-clockwise square runs along (1, 0), and this turns it into (0,
    // -1), away from the inside.
    const Vec2 n = Vec2(d.y, -d.x) * turn;
    const float length = glm::length(n);
    normals[i] = length > 0 ? n / length : Vec2(0);
  }
  return normals;
}

// Per-point normals of a closed outline, averaged from the two edges that meet there.
std::vector<Vec2> PointNormals(std::span<const Vec2> outline) {
  const auto edges = EdgeNormals(outline);
  std::vector<Vec2> normals(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping at i = 0.
    const Vec2 n = edges[i] + edges[(i + outline.size() - 1) % outline.size()];
    const float length = glm::length(n);
    // Two edges that fold straight back cancel out; the point then takes the normal of the edge it
    // starts.
    normals[i] = length > 0 ? n / length : edges[i];
  }
  return normals;
}

// `points` and `flat` must match index by index: the triangles are found in the flat outline and
// then used on the points in space. The cap gets its own vertices, so the rim stays a hard edge
// against the sides.
void AddCap(MeshData& m, const std::vector<Vec3>& points, std::span<const Vec2> flat, const Vec3& normal) {
  const auto triangles = TriangulatePolygon(flat);
  const auto base = std::uint32_t(m.positions.size());
  for (std::size_t i = 0; i < points.size(); ++i) AddVertex(m, points[i], normal, flat[i]);
  const std::size_t first = m.indices.size();
  for (auto t : triangles) m.indices.push_back(base + t);
  OrientToNormals(m, first);
}

}  // namespace

// Returns indices into `polygon`, three to a triangle, for either direction of travel. The result
// is empty for fewer than three points, and also when no ear can be found, so a caller gets all of
// the polygon or nothing.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> polygon) {
  std::vector<std::uint32_t> result;
  const std::size_t n = polygon.size();
  if (n < 3) return result;
  std::vector<std::uint32_t> remaining(n);
  for (std::size_t i = 0; i < n; ++i) remaining[i] = std::uint32_t(i);
  // Just the index list is reversed, so the results still refer to the caller's order.
  if (SignedArea(polygon) < 0) std::reverse(remaining.begin(), remaining.end());
  auto cross = [](const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Ear clipping on the counter-clockwise order; the output is then wound clockwise.
  std::size_t guard = 0;
  while (remaining.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (std::size_t i = 0; i < remaining.size(); ++i) {
      const auto ia = remaining[(i + remaining.size() - 1) % remaining.size()];
      const auto ib = remaining[i];
      const auto ic = remaining[(i + 1) % remaining.size()];
      const Vec2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
      if (cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
      bool inside = false;
      for (auto other : remaining) {
        if (other == ia || other == ib || other == ic) continue;
        const Vec2& p = polygon[other];
        if (p == a || p == b || p == c) continue;  // a hole's bridge visits its ends twice
        // Zero counts as inside, so a point lying on the border of the ear blocks it as well.
        if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      // Swapping the last two corners gives the clockwise order. The unit square from (0,0) first
      // clips corner 0 as 3, 1, 0, and the three left over give 1, 3, 2.
      result.insert(result.end(), {ia, ic, ib});
      remaining.erase(remaining.begin() + std::ptrdiff_t(i));
      clipped = true;
      break;
    }
    if (!clipped) return {};
  }
  if (remaining.size() == 3) result.insert(result.end(), {remaining[0], remaining[2], remaining[1]});
  return result;
}

MeshData BoxMesh(const Vec3& size, float bevel, int bevelSteps) {
  const Vec3 half = glm::abs(size) * 0.5F;
  // At half the shortest side the flat middle shrinks to nothing along that axis; a larger bevel
  // would turn the inner box inside out.
  bevel = std::clamp(bevel, 0.0F, std::min({half.x, half.y, half.z}));
  bevelSteps = bevel > 0 ? std::clamp(bevelSteps, 1, 16) : 0;
  // Sample positions along one axis: the rounded strip at each end, the flat middle between.
  auto samples = [&](float h) {
    // With h = 1, a bevel of 0.2 and 2 steps this gives -1, -0.9, -0.8, 0.8, 0.9, 1.
    std::vector<float> s;
    if (bevelSteps == 0) return std::vector<float>{-h, h};
    for (int i = 0; i <= bevelSteps; ++i) s.push_back(-h + bevel * float(i) / float(bevelSteps));
    for (int i = 0; i <= bevelSteps; ++i) s.push_back(h - bevel + bevel * float(i) / float(bevelSteps));
    return s;
  };
  const Vec3 inner = half - bevel;
  MeshData m;
  // Each of the six faces is a grid with vertices of its own, so a box without bevel has 24
  // vertices and hard edges. With a bevel, neighbouring faces meet halfway round the edge with
  // equal normals and look smooth.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0F, 1.0F}) {
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      const auto us = samples(half[ua]);
      const auto vs = samples(half[va]);
      const auto base = std::uint32_t(m.positions.size());
      for (float v : vs) {
        for (float u : us) {
          Vec3 p(0);
          p[axis] = sign * half[axis];
          p[ua] = u;
          p[va] = v;
          // The nearest point of the inner box. Pushing out from it by the bevel rounds edges and
          // corners; on the flat middle only the face's own axis differs, so the point stays where
          // it is and gets the plain face normal. The difference is never zero, as it is a full
          // bevel along that axis.
          const Vec3 core = glm::clamp(p, -inner, inner);
          Vec3 n(0);
          n[axis] = sign;
          Vec3 q = p;
          if (bevel > 0) {
            n = glm::normalize(p - core);
            q = core + n * bevel;
          }
          // Texture coordinates are lengths measured from the unrounded corner, running from 0 to
          // the size and not to 1, so a texture keeps one scale on faces of different size.
          AddVertex(m, q, n, Vec2(u + half[ua], v + half[va]));
        }
      }
      const auto row = std::uint32_t(us.size());
      const std::size_t first = m.indices.size();
      for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
          const auto a = base + j * row + i;
          m.indices.insert(m.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
        }
      }
      OrientToNormals(m, first);
    }
  }
  return m;
}

// Lies in the xz plane around the origin, with size.y along z. A grid of 2 columns and 1 row has 6
// vertices and 4 triangles.
MeshData PlaneMesh(const Vec2& size, int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  MeshData m;
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      const float x = (float(i) / float(columns) - 0.5F) * size.x;
      const float z = (float(j) / float(rows) - 0.5F) * size.y;
      AddVertex(m, Vec3(x, 0, z), Vec3(0, 1, 0), Vec2(x + size.x * 0.5F, z + size.y * 0.5F));
    }
  }
  const auto row = std::uint32_t(columns + 1);
  for (std::uint32_t j = 0; j < std::uint32_t(rows); ++j) {
    for (std::uint32_t i = 0; i < std::uint32_t(columns); ++i) {
      const auto a = j * row + i;
      // For positive sizes these two triangles face down as listed; the orienting pass below turns
      // them up to match the normals.
      m.indices.insert(m.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
    }
  }
  OrientToNormals(m);
  return m;
}

// Turns the profile round the y axis, x being the radius and y the height. The direction matters:
// the outside is to the right of travel, so a profile listed the other way round gets its normals
// and faces inward. Fewer than two points give an empty mesh.
MeshData LatheMesh(std::span<const Vec2> profile, int segments, bool sharp) {
  MeshData m;
  segments = std::max(segments, 3);
  if (profile.size() < 2) return m;
  // Outward normals of the profile's segments: (dy, -dr) for a profile running upward.
  std::vector<Vec2> segmentNormals(profile.size() - 1);
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 d = profile[i + 1] - profile[i];
    const Vec2 n(d.y, -d.x);
    segmentNormals[i] = glm::length(n) > 0 ? glm::normalize(n) : Vec2(1, 0);
  }
  // Distance travelled along the profile up to each point, used as v; u runs from 0 to 1 round the
  // circle.
  std::vector<float> along(profile.size(), 0);
  for (std::size_t i = 1; i < profile.size(); ++i) along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);

  auto ring = [&](const Vec2& point, const Vec2& normal, float v) {
    const auto base = std::uint32_t(m.positions.size());
    // One vertex more than there are segments: the last lies on the first but has u = 1, or the
    // texture would run backwards across the final segment.
    for (int s = 0; s <= segments; ++s) {
      const float angle = kTwoPi * float(s) / float(segments);
      const float c = std::cos(angle), sn = std::sin(angle);
      AddVertex(m, Vec3(point.x * c, point.y, point.x * sn),
                glm::normalize(Vec3(normal.x * c, normal.y, normal.x * sn)), Vec2(float(s) / float(segments), v));
    }
    return base;
  };
  auto band = [&](std::uint32_t lower, std::uint32_t upper) {
    for (std::uint32_t s = 0; s < std::uint32_t(segments); ++s) {
      m.indices.insert(m.indices.end(), {lower + s, lower + s + 1, upper + s + 1, lower + s, upper + s + 1, upper + s});
    }
  };
  // Sharp bands each get two rings of their own, with one profile normal on both, so neighbours
  // share no vertices and the crease shows. Smooth bands share the ring between them.
  if (sharp) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
      const auto lower = ring(profile[i], segmentNormals[i], along[i]);
      const auto upper = ring(profile[i + 1], segmentNormals[i], along[i + 1]);
      band(lower, upper);
    }
  } else {
    std::vector<std::uint32_t> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
      // The two end points have one neighbouring segment and take its normal; points between add
      // up both unit normals, which points halfway between them.
      Vec2 n = i == 0                    ? segmentNormals.front()
               : i + 1 == profile.size() ? segmentNormals.back()
                                         : segmentNormals[i - 1] + segmentNormals[i];
      // At a pole the surface closes: its normal is along the axis.
      if (profile[i].x <= 1e-6F) n = Vec2(0, i == 0 ? -1.0F : 1.0F);
      rings.push_back(ring(profile[i], glm::length(n) > 0 ? glm::normalize(n) : Vec2(1, 0), along[i]));
    }
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) band(rings[i], rings[i + 1]);
  }
  // All points of a ring at a pole coincide, so one triangle of each quad touching it has no area
  // and is dropped here.
  OrientToNormals(m);
  return m;
}

MeshData ExtrudeMesh(std::span<const Vec2> outline, float depth, bool smoothSides) {
  return ExtrudeMesh(outline, depth, ExtrudeOptions{.smoothSides = smoothSides});
}

std::vector<std::uint32_t> TriangulatePolygon(std::span<const Vec2> outline, std::span<const std::vector<Vec2>> holes) {
  // Each hole is joined to the outline by a bridge, there and back, from its rightmost point to
  // the nearest point it can see; the one polygon that results is clipped into ears as usual.
  struct Point {
    Vec2 p;
    std::uint32_t index;
  };
  std::vector<Point> merged;
  std::uint32_t next = 0;
  for (const Vec2& p : outline) merged.push_back({p, next++});
  if (SignedArea(outline) < 0) std::reverse(merged.begin(), merged.end());
  std::vector<std::vector<Point>> loops;
  for (const auto& hole : holes) {
    std::vector<Point> loop;
    // Points are numbered before short holes are thrown out, so the returned indices always count
    // through the outline and then every hole as the caller listed them.
    for (const Vec2& p : hole) loop.push_back({p, next++});
    if (SignedArea(hole) > 0) std::reverse(loop.begin(), loop.end());  // against the outline
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  auto rightmost = [](const std::vector<Point>& loop) {
    return std::size_t(
        std::max_element(loop.begin(), loop.end(), [](const Point& a, const Point& b) { return a.p.x < b.p.x; }) -
        loop.begin());
  };
  // Holes furthest to the right are joined first and become part of the merged outline, so a later
  // one to their left can bridge to them.
  std::sort(loops.begin(), loops.end(),
            [&](const auto& a, const auto& b) { return a[rightmost(a)].p.x > b[rightmost(b)].p.x; });
  auto crosses = [](const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    auto side = [](const Vec2& o, const Vec2& p, const Vec2& q) {
      return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    // Edges that merely share an end with the bridge do not block it; otherwise the edges at its
    // own two ends could.
    if (a == c || a == d || b == c || b == d) return false;
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
  };
  for (std::size_t h = 0; h < loops.size(); ++h) {
    const auto& loop = loops[h];
    const std::size_t m = rightmost(loop);
    const Vec2 from = loop[m].p;
    std::vector<std::size_t> order(merged.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return glm::length(merged[a].p - from) < glm::length(merged[b].p - from);
    });
    auto blocked = [&](const Vec2& to) {
      for (std::size_t i = 0; i < merged.size(); ++i)
        if (crosses(from, to, merged[i].p, merged[(i + 1) % merged.size()].p)) return true;
      // Starts at h because the earlier holes are already in `merged`. This hole's own edges count
      // too, so the bridge cannot cut across it.
      for (std::size_t k = h; k < loops.size(); ++k)
        for (std::size_t i = 0; i < loops[k].size(); ++i)
          if (crosses(from, to, loops[k][i].p, loops[k][(i + 1) % loops[k].size()].p)) return true;
      return false;
    };
    // The nearest point stands if every candidate turns out to be blocked.
    std::size_t to = order.front();
    for (std::size_t candidate : order) {
      if (!blocked(merged[candidate].p)) {
        to = candidate;
        break;
      }
    }
    std::vector<Point> joined(merged.begin(), merged.begin() + std::ptrdiff_t(to) + 1);
    // Goes once round the hole and back to its start, then returns to the outline. Outline A B C D
    // with hole P Q R bridged from B to P becomes A B P Q R P B C D, so each hole adds its own
    // points and two more.
    for (std::size_t i = 0; i <= loop.size(); ++i) joined.push_back(loop[(m + i) % loop.size()]);
    joined.push_back(merged[to]);
    joined.insert(joined.end(), merged.begin() + std::ptrdiff_t(to) + 1, merged.end());
    merged = std::move(joined);
  }
  std::vector<Vec2> flat;
  for (const Point& p : merged) flat.push_back(p.p);
  std::vector<std::uint32_t> triangles = TriangulatePolygon(flat);
  // Both copies of a bridge's end lead back to the one index the caller knows.
  for (auto& t : triangles) t = merged[t].index;
  return triangles;
}

// The outline lies in xy and the solid reaches half the depth to either side of z = 0. Fewer than
// three points give an empty mesh.
MeshData ExtrudeMesh(std::span<const Vec2> outline, float depth, const ExtrudeOptions& options) {
  MeshData m;
  if (outline.size() < 3) return m;
  // A bevel takes at most a third of the depth at each end, which leaves a third for the straight
  // sides. The depth must not be negative, or the upper limit would fall below the lower one.
  const float bevel = std::clamp(options.bevel, 0.0F, depth / 3);
  // Every loop runs with the solid on its left, so that its outward side is on the right.
  std::vector<std::vector<Vec2>> loops;
  loops.emplace_back(outline.begin(), outline.end());
  if (SignedArea(loops[0]) < 0) std::reverse(loops[0].begin(), loops[0].end());
  for (const auto& hole : options.holes) {
    if (hole.size() < 3) continue;
    loops.push_back(hole);
    if (SignedArea(loops.back()) > 0) std::reverse(loops.back().begin(), loops.back().end());
  }
  const float z0 = -depth * 0.5F, z1 = depth * 0.5F;
  std::vector<std::vector<Vec2>> insets;
  for (const auto& loop : loops) {
    const std::size_t count = loop.size();
    std::vector<Vec2> edge(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 d = loop[(i + 1) % count] - loop[i];
      const float length = glm::length(d);
      // No turn by area is needed here, as the loops are already oriented; along a hole this
      // points into the hole, away from the solid.
      edge[i] = length > 0 ? Vec2(d.y, -d.x) / length : Vec2(0);
    }
    std::vector<Vec2> inset(count);
    std::vector<Vec2> point(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 before = edge[(i + count - 1) % count];
      Vec2 n = edge[i] + before;
      n = glm::length(n) > 1e-6F ? glm::normalize(n) : edge[i];
      point[i] = n;
      // A mitred corner keeps the cut the same width along both edges, up to a limit at spikes.
      const float along = std::max(glm::dot(n, edge[i]), 0.33F);
      inset[i] = loop[i] - n * (bevel / along);
    }
    float u = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t j = (i + 1) % count;
      // Smooth sides blend the normals at shared corners; otherwise both ends take this edge's
      // normal and the corner stays hard.
      const Vec2 ni = options.smoothSides ? point[i] : edge[i];
      const Vec2 nj = options.smoothSides ? point[j] : edge[i];
      const float length = glm::length(loop[j] - loop[i]);
      auto quad = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& na, const Vec3& nb,
                      float va, float vb) {
        const auto ia = AddVertex(m, a, glm::normalize(na), Vec2(u, va));
        const auto ib = AddVertex(m, b, glm::normalize(na), Vec2(u, vb));
        const auto ic = AddVertex(m, c, glm::normalize(nb), Vec2(u + length, vb));
        const auto id = AddVertex(m, d, glm::normalize(nb), Vec2(u + length, va));
        m.indices.insert(m.indices.end(), {ia, ib, ic, ia, ic, id});
      };
      quad(Vec3(loop[i], z0 + bevel), Vec3(loop[i], z1 - bevel), Vec3(loop[j], z1 - bevel), Vec3(loop[j], z0 + bevel),
           Vec3(ni, 0), Vec3(nj, 0), z0 + bevel, z1 - bevel);
      // The strips join the sides to the inset outline of the caps. They step in and along z by
      // the same bevel, so their normals lean halfway between side and cap.
      if (bevel > 0) {
        quad(Vec3(loop[i], z1 - bevel), Vec3(inset[i], z1), Vec3(inset[j], z1), Vec3(loop[j], z1 - bevel), Vec3(ni, 1),
             Vec3(nj, 1), z1 - bevel, z1);
        quad(Vec3(inset[i], z0), Vec3(loop[i], z0 + bevel), Vec3(loop[j], z0 + bevel), Vec3(inset[j], z0), Vec3(ni, -1),
             Vec3(nj, -1), z0, z0 + bevel);
      }
      u += length;
    }
    insets.push_back(std::move(inset));
  }
  // The sides are oriented before the caps exist; each cap is then oriented from its own first
  // index.
  OrientToNormals(m);
  std::vector<Vec2> flat;
  // Laid out as outline first and holes after, the order in which the triangulation numbers its
  // points, so its indices fit both caps.
  for (const auto& loop : insets) flat.insert(flat.end(), loop.begin(), loop.end());
  const std::vector<std::vector<Vec2>> holes(insets.begin() + 1, insets.end());
  const auto triangles = TriangulatePolygon(insets[0], holes);
  for (float z : {z0, z1}) {
    const auto base = std::uint32_t(m.positions.size());
    const Vec3 normal(0, 0, z < 0 ? -1.0F : 1.0F);
    for (const Vec2& p : flat) AddVertex(m, Vec3(p, z), normal, p);
    const std::size_t first = m.indices.size();
    for (auto t : triangles) m.indices.push_back(base + t);
    OrientToNormals(m, first);
  }
  return m;
}

// Sweeps a closed section through the stations, at each one scaling it, then rotating it, then
// moving it into place. Needs at least three section points and two stations, and returns an empty
// mesh otherwise.
MeshData LoftMesh(std::span<const Vec2> section, std::span<const LoftStation> stations, bool capEnds,
                  bool smoothSides) {
  MeshData m;
  if (section.size() < 3 || stations.size() < 2) return m;
  const auto pointNormals = PointNormals(section);
  const auto edgeNormals = EdgeNormals(section);
  const std::size_t count = section.size();
  auto place = [&](const LoftStation& s, const Vec2& p) { return s.position + s.rotation * Vec3(p * s.scale, 0); };
  float v = 0;
  std::vector<std::uint32_t> rings;
  for (std::size_t k = 0; k < stations.size(); ++k) {
    if (k > 0) v += glm::length(stations[k].position - stations[k - 1].position);
    const LoftStation& s = stations[k];
    if (smoothSides) {
      rings.push_back(std::uint32_t(m.positions.size()));
      float u = 0;
      // The first point comes again at the end, where u has reached the full length round the
      // unscaled section, so the texture closes properly.
      for (std::size_t i = 0; i <= count; ++i) {
        const Vec2& p = section[i % count];
        if (i > 0) u += glm::length(section[i % count] - section[i - 1]);
        // The section's own normal, squeezed by the station's scale.
        const Vec2 n = pointNormals[i % count] / glm::max(glm::abs(s.scale), Vec2(1e-4F));
        AddVertex(m, place(s, p), glm::normalize(s.rotation * Vec3(n, 0)), Vec2(u, v));
      }
    }
  }
  if (smoothSides) {
    const auto row = std::uint32_t(count + 1);
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
      for (std::uint32_t i = 0; i < std::uint32_t(count); ++i) {
        const auto a = rings[k] + i;
        m.indices.insert(m.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
      }
    }
    // Has to come before the normals are recomputed: the winding is taken from the guessed
    // normals, and the new normals are then taken from that winding.
    OrientToNormals(m);
    // Tapers tilt the surface: normals from the real triangles, where they agree in direction.
    const auto guessed = m.normals;
    m.ComputeNormals();
    // A recomputed normal that points against its guess is turned round, so the guess decides the
    // side and the triangles decide the tilt.
    for (std::size_t i = 0; i < m.normals.size(); ++i)
      if (glm::dot(m.normals[i], guessed[i]) < 0) m.normals[i] = -m.normals[i];
  } else {
    for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
      for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const Vec3 p0 = place(stations[k], section[i]), p1 = place(stations[k], section[j]);
        const Vec3 p2 = place(stations[k + 1], section[j]), p3 = place(stations[k + 1], section[i]);
        // Each quad gets four vertices with one common normal, which makes the facets. The
        // section's edge normal, turned by the first station, decides which side is out and stands
        // in when the quad's corner has no area.
        Vec3 n = glm::cross(p1 - p0, p3 - p0);
        const Vec3 guess = stations[k].rotation * Vec3(edgeNormals[i], 0);
        n = glm::length(n) > 0 ? glm::normalize(n) : guess;
        if (glm::dot(n, guess) < 0) n = -n;
        const auto a = AddVertex(m, p0, n, Vec2(0, 0));
        const auto b = AddVertex(m, p1, n, Vec2(1, 0));
        const auto c = AddVertex(m, p2, n, Vec2(1, 1));
        const auto d = AddVertex(m, p3, n, Vec2(0, 1));
        m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
      }
    }
    OrientToNormals(m);
  }
  if (capEnds) {
    for (bool last : {false, true}) {
      const LoftStation& s = last ? stations.back() : stations.front();
      const LoftStation& next = last ? stations[stations.size() - 2] : stations[1];
      // Away from the neighbouring station. The two must differ in position, or there is no
      // direction to normalize.
      const Vec3 outward = glm::normalize(s.position - next.position);
      std::vector<Vec3> points;
      for (const auto& p : section) points.push_back(place(s, p));
      AddCap(m, points, section, outward);
    }
  }
  return m;
}

int SegmentsWithin(float radius, float tolerance, int most, int least) {
  // At least three segments are asked for, but `most` wins if it is smaller.
  least = std::min(std::max(least, 3), most);
  // A radius within the tolerance needs no more than the least, and a tolerance of zero or less
  // can never be met, so it gets the most. Past this line tolerance / radius lies between 0 and 1,
  // as the division and acos below need.
  if (!(radius > tolerance) || tolerance <= 0) return tolerance > 0 ? least : most;
  // A chord of n segments strays from its arc by r (1 - cos(pi / n)) in the middle.
  const float needed = std::ceil(kTwoPi * 0.5F / std::acos(1 - tolerance / radius));
  // Radius 1 with tolerance 0.01 needs 22.2 segments, rounded up to 23 before the limits apply.
  return std::clamp(int(needed), least, most);
}

int BevelStepsWithin(float bevel, float tolerance, int most) {
  if (bevel <= 0 || most <= 0) return 0;
  // A sharp edge stands (sqrt 2 - 1) r off the rounded one; s facets over the quarter turn, r (1 - cos(pi / 4s)).
  if (bevel * 0.41421356F <= tolerance) return 0;
  // Takes the first count that is close enough: a bevel of 0.1 with tolerance 0.001 strays 0.0012
  // at 5 steps and 0.0009 at 6, so 6 is returned. `most` comes back even if it still strays
  // further.
  for (int steps = 1; steps < most; ++steps)
    if (bevel * (1 - std::cos(kTwoPi / 8 / float(steps))) <= tolerance) return steps;
  return most;
}

// Stands on y = 0 and is not centred. The profile starts and ends on the axis, which closes both
// ends.
MeshData CylinderMesh(float radius, float height, int segments) {
  const Vec2 profile[] = {{0, 0}, {radius, 0}, {radius, height}, {0, height}};
  return LatheMesh(profile, segments, true);
}

MeshData SphereMesh(float radius, int segments) {
  std::vector<Vec2> profile;
  // Half as many bands from pole to pole as segments round the middle, so 16 segments give 8 bands
  // and 9 rings.
  const int steps = std::max(segments / 2, 2);
  for (int i = 0; i <= steps; ++i) {
    const float a = -1.5707963F + 3.14159265F * float(i) / float(steps);
    profile.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  // The cosine at a quarter turn is not exactly 0 in floats; setting the radius to 0 closes the
  // poles.
  profile.front().x = 0;
  profile.back().x = 0;
  return LatheMesh(profile, segments, false);
}

MeshData ConeMesh(float radius, float height, int segments) {
  const Vec2 profile[] = {{0, 0}, {radius, 0}, {0, height}};
  // Sharp also keeps the slanted side normals at the tip, where smooth shading would point them
  // all straight up.
  return LatheMesh(profile, segments, true);
}

}  // namespace ostov

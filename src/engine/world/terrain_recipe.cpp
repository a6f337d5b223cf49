/*
 * Makes the ground's height map and its paint image together from one set of recipe values. Build
 * first fills each sample with NaturalHeight and colour noise, then lays flats, points and roads
 * over it in that order. Each shaping pulls the height already in the map toward its own by a
 * weight from 0 to 1, so where two overlap the later one has the last word. Roads take their
 * heights from the map itself, so they must come after the ground they cross has been shaped.
 */
#include "engine/world/terrain_recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/noise.h"
#include "engine/base/parallel.h"

namespace ostov {

namespace {

float Smooth(float edge0, float edge1, float x) {
  // The floor on the width turns equal edges into a step instead of a division by zero.
  const float t = std::clamp((x - edge0) / std::max(edge1 - edge0, 1e-6F), 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

// Rotation of a world offset into a frame turned `degrees` from +x toward +z.
Vec2 IntoFrame(const Vec2& offset, float degrees) {
  const float a = degrees * kDegToRad;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {offset.x * c + offset.y * s, -offset.x * s + offset.y * c};
}

// Distance from p to the segment a-b, and how far along it (0..1) the nearest point lies.
float SegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b, float& along) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Two equal points give a segment of no length; the distance is then to a.
  along = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0F, 1.0F) : 0.0F;
  return glm::length(p - (a + ab * along));
}

}  // namespace

float TerrainRecipe::NaturalHeight(const Vec2& world) const {
  const FractalNoise hills{.octaves = 4, .gain = 0.45F, .seed = seed};
  const FractalNoise ridges{.octaves = 6, .lacunarity = 2.05F, .gain = 0.5F, .seed = seed + 17};
  const FractalNoise swell{.octaves = 3, .seed = seed + 31};
  float h = baseHeight + hillHeight * hills.At(world / std::max(hillScale, 1.0F));

  const Vec2 local = IntoFrame(world - valleyCentre, valleyAxis);
  // Zero inside the valley's rectangle. With half sizes 2500 and 600, a local point (2800, 1000)
  // gives (300, 400), so 500 m beyond.
  const Vec2 outside = glm::max(glm::abs(local) - valleyHalfSize, Vec2(0));
  const float beyond = glm::length(outside);
  const float rise = Smooth(0, valleyShoulder, beyond);
  if (rise > 0) {
    const Vec2 q = world / std::max(mountainScale, 1.0F);
    const float ridged = ridges.Ridged(q);
    const float mass = 0.5F + 0.5F * swell.At(q * 0.5F);
    // Foothills first, then the ridged peaks; the farther out, the higher.
    const float peaks = std::pow(ridged, 1.8F) * (0.55F + 0.45F * mass);
    // The foothill term grows with the square of rise: with a mountainHeight of 900 and no peaks,
    // it adds 27 m at rise 0.5 and 108 m at rise 1.
    h += mountainHeight * rise * (0.12F * rise + peaks * (0.35F + 0.65F * rise));
  }
  return h;
}

TerrainRecipe::Result TerrainRecipe::Build() const {
  const int n = std::max(samples, 2);
  const float spacing = size / float(n - 1);
  Result result{Heightmap(n, spacing), Image(n, n, Rgba8{0, 0, 0, 255})};
  Heightmap& map = result.heights;
  auto world = [&](int x, int z) { return origin + Vec2(float(x), float(z)) * spacing; };

  // Broad and middling colour noise for the ground's shader, baked beside the heights.
  const FractalNoise broad{.octaves = 3, .seed = seed + 41};
  const FractalNoise middling{.octaves = 3, .seed = seed + 43};
  // A row writes only its own samples and reads no others, so the order of rows doesn't matter.
  ForEachRow(n, [&](int z) {
    for (int x = 0; x < n; ++x) {
      const Vec2 p = world(x, z);
      map.At(x, z) = NaturalHeight(p);
      // Red and green start at zero for roads and kept ground; blue and alpha carry the noise, so
      // alpha is not opacity here.
      result.paint.SetFloat(x, z, Vec4(0, 0, 0.5F + 0.5F * broad.At(p / 640.0F), 0.5F + 0.5F * middling.At(p / 60.0F)));
    }
  });

  // Each shaping touches only the samples within its reach.
  auto forEachNear = [&](const Vec2& lo, const Vec2& hi, auto&& visit) {
    // Clamping makes a shape wholly off the map still visit border samples; the visitors must drop
    // those by their weight.
    const int x0 = std::clamp(int(std::floor((lo.x - origin.x) / spacing)), 0, n - 1);
    const int x1 = std::clamp(int(std::ceil((hi.x - origin.x) / spacing)), 0, n - 1);
    const int z0 = std::clamp(int(std::floor((lo.y - origin.y) / spacing)), 0, n - 1);
    const int z1 = std::clamp(int(std::ceil((hi.y - origin.y) / spacing)), 0, n - 1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) visit(x, z, world(x, z));
  };
  auto paint = [&](int x, int z, int channel, float amount) {
    Rgba8 p = result.paint.At(x, z);
    std::uint8_t& c = channel == 0 ? p.r : p.g;
    // Keeping the larger value means overlapping shapes never wipe out each other's paint.
    c = std::max(c, std::uint8_t(std::lround(std::clamp(amount, 0.0F, 1.0F) * 255)));
    result.paint.Set(x, z, p);
  };

  for (const TerrainFlatArea& f : flats) {
    // The half diagonal covers the rectangle at whatever rotation.
    const float reach = glm::length(f.halfSize) + f.falloff;
    forEachNear(f.centre - reach, f.centre + reach, [&](int x, int z, const Vec2& p) {
      const Vec2 local = glm::abs(IntoFrame(p - f.centre, f.rotation));
      const float outside = glm::length(glm::max(local - f.halfSize, Vec2(0)));
      const float w = 1 - Smooth(0, std::max(f.falloff, 1e-3F), outside);
      if (w <= 0) return;
      map.At(x, z) += (f.height - map.At(x, z)) * w;
      if (f.paint) paint(x, z, 1, outside <= 0 ? 1.0F : 1 - Smooth(0, spacing * 2, outside));
    });
  }
  for (const TerrainHeightPoint& h : points) {
    const float reach = h.radius + h.falloff;
    forEachNear(h.centre - reach, h.centre + reach, [&](int x, int z, const Vec2& p) {
      const float w = 1 - Smooth(h.radius, h.radius + std::max(h.falloff, 1e-3F), glm::length(p - h.centre));
      if (w > 0) map.At(x, z) += (h.height - map.At(x, z)) * w;
    });
  }
  for (const TerrainRoadLine& road : roads) {
    if (road.points.size() < 2) continue;
    // The road's own height along its line: the land under it, smoothed so that it climbs gently.
    std::vector<float> line;
    // Road points are world positions, while the map is read from its corner.
    for (const Vec2& p : road.points) line.push_back(map.HeightAt(p.x - origin.x, p.y - origin.y));
    // Each pass reads the old line and leaves both ends fixed. Heights 0, 8, 0 have a middle of 4,
    // 2, 1, then 0.5.
    for (int pass = 0; pass < 4; ++pass) {
      std::vector<float> next = line;
      for (std::size_t i = 1; i + 1 < line.size(); ++i)
        next[i] = 0.25F * line[i - 1] + 0.5F * line[i] + 0.25F * line[i + 1];
      line = next;
    }
    Vec2 lo(1e30F), hi(-1e30F);
    for (const Vec2& p : road.points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const float half = road.width * 0.5F;
    const float reach = half + road.falloff;
    forEachNear(lo - reach, hi + reach, [&](int x, int z, const Vec2& p) {
      float best = 1e30F;
      float target = 0;
      for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
        float along = 0;
        const float d = SegmentDistance(p, road.points[i], road.points[i + 1], along);
        // Where two segments meet, both give the shared point's height, so the target has no jump
        // there.
        if (d < best) best = d, target = line[i] + (line[i + 1] - line[i]) * along;
      }
      const float w = 1 - Smooth(half, reach, best);
      if (w <= 0) return;
      map.At(x, z) += (target - map.At(x, z)) * w;
      // Adding the spacing to the fade lets a road narrower than the sample grid still leave
      // paint, as far as its falloff reaches.
      paint(x, z, 0, 1 - Smooth(half * 0.7F, half + spacing, best));
    });
  }
  return result;
}

}  // namespace ostov

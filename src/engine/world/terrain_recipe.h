#pragma once
// Ground from a recipe: gentle noise for a valley floor, ridged noise for the mountains that
// rise beyond it, then the places missions need as they are: level areas, set heights at
// points, and roads cut into the slopes. Also paints where roads and level areas lie, for
// the ground's colour.

#include <cstdint>
#include <vector>

#include "engine/assets/image.h"
#include "engine/world/heightmap.h"

namespace ostov {

// A level rectangle of ground, blending into the land round it.
struct TerrainFlatArea {
  Vec2 centre{0};      // world x, z, metres
  Vec2 halfSize{10};   // metres along its own x and z
  float rotation = 0;  // degrees about the vertical, clockwise seen from above
  float height = 0;    // metres
  float falloff = 30;  // metres over which it blends into the land round it
  bool paint = true;   // coloured as kept ground (mown grass)
};

// A height the ground must have round a point.
struct TerrainHeightPoint {
  Vec2 centre{0};
  float radius = 5;    // metres of exactly this height
  float height = 0;    // metres
  float falloff = 20;  // metres
};

// A road along a line of points: the ground across it is level and follows the land smoothly.
struct TerrainRoadLine {
  std::vector<Vec2> points;  // world x, z
  float width = 4;           // metres of road surface
  float falloff = 12;        // metres of bank on each side
};

struct TerrainRecipe {
  int samples = 1025;  // per side, at least 2
  float size = 8192;   // metres per side
  Vec2 origin{-4096};  // world x, z of the corner sample (0, 0)
  std::uint32_t seed = 1;

  float baseHeight = 0;   // metres
  float hillHeight = 12;  // metres of gentle rise and fall on the valley floor
  float hillScale = 700;  // metres across a typical hill
  float mountainHeight = 900;
  float mountainScale = 2400;  // metres across a typical mountain
  // The valley: a rectangle (centre, half length along its axis, half width) where the
  // mountains do not reach, and the distance beyond it over which they rise to full height.
  Vec2 valleyCentre{0};
  float valleyAxis = 0;  // degrees from +x toward +z
  Vec2 valleyHalfSize{2500, 600};
  float valleyShoulder = 1400;

  std::vector<TerrainFlatArea> flats;
  std::vector<TerrainHeightPoint> points;
  std::vector<TerrainRoadLine> roads;

  struct Result {
    Heightmap heights;
    // Per sample, row z of the picture for sample row z: r road, g kept ground; b, a unused.
    Image paint;
  };
  Result Build() const;
  // The natural ground before flats, points and roads, at a world point.
  float NaturalHeight(const Vec2& world) const;
};

}  // namespace ostov

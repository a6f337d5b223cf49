#pragma once
// Lays a terrain flat and raises many small random hills on it at scene start, each shaped by an
// ease curve and followed by a smoothing of the whole map. F flattens it again, E raises new
// hills. Heights are the terrain's normalised ones (0 its base, 1 its full height).

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {
class Terrain;
}

namespace talvorek {

class PaintTerrain : public ostov::Component {
 public:
  OSTOV_COMPONENT(PaintTerrain)

  ostov::Handle<ostov::Terrain> terrain;      // flattened and smoothed
  ostov::Handle<ostov::Terrain> terrainData;  // hills are written here; none: `terrain`
  float minHeight = 0.00025F;                 // normalised
  float maxHeight = 0.00075F;
  int minRadius = 1;   // height-map cells, inclusive
  int maxRadius = 10;  // exclusive
  int hillAmount = 1000;

  // Raises one hill centred on sample (x, y) over a square of 2 × radius samples.
  void CreateHill(int x, int y, float height, int radius);
  // The cubic Bézier curve through the four control points at parameter t.
  static ostov::Vec2 BezierCurve(float t, ostov::Vec2 pOne, ostov::Vec2 pTwo, ostov::Vec2 pThree, ostov::Vec2 pFour);

  int HeightMapWidth() const { return heightMapWidth; }

 protected:
  void Start() override;
  void Update() override;

 private:
  ostov::Terrain* Data() const;
  void CreateMultipleHills(int amount);
  void FlattenTerrain();
  void Smooth();

  std::vector<float> heights;  // the last block read, rows along x, one row per y
  int heightMapWidth = 0;
  int heightmapHeight = 0;
};

}  // namespace talvorek

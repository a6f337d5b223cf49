/*
 * Start and the E key run the same chain: `terrain` is set to zero, then hills are placed one at a
 * time, and each is followed by a smoothing pass over all of `terrain`. When one terrain serves
 * for both handles, a hill is worn down again by each hill placed after it. The cost therefore
 * grows with the number of hills times the size of the map.
 */
#include "missions/world/paint_terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/ui/virtual_input.h"
#include "engine/world/terrain.h"

namespace talvorek {

ostov::Vec2 PaintTerrain::BezierCurve(float t, ostov::Vec2 pOne, ostov::Vec2 pTwo, ostov::Vec2 pThree,
                                      ostov::Vec2 pFour) {
  const float u = 1 - t;
  return u * u * u * pOne + 3 * u * u * t * pTwo + 3 * u * t * t * pThree + t * t * t * pFour;
}

ostov::Terrain* PaintTerrain::Data() const { return terrainData ? terrainData.Get() : terrain.Get(); }

void PaintTerrain::Start() {
  ostov::Terrain* data = Data();
  if (data == nullptr) return;
  heightMapWidth = heightmapHeight = data->Resolution();
  heights = data->GetHeights(0, 0, heightMapWidth, heightmapHeight);
  CreateMultipleHills(hillAmount);
}

void PaintTerrain::Update() {
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  if (input.ButtonDown("F")) FlattenTerrain();
  if (input.ButtonDown("E")) CreateMultipleHills(hillAmount);
}

void PaintTerrain::FlattenTerrain() {
  ostov::Terrain* ground = terrain.Get();
  if (ground == nullptr) return;
  const int r = ground->Resolution();
  ground->SetHeights(0, 0, r, std::vector<float>(static_cast<size_t>(r) * static_cast<size_t>(r), 0.0F));
}

void PaintTerrain::CreateMultipleHills(int amount) {
  FlattenTerrain();
  ostov::Terrain* data = Data();
  if (data == nullptr) return;
  const int r = data->Resolution();
  ostov::Random& random = ostov::Random::Shared();
  for (int n = 0; n < amount; ++n) {
    const int radius = random.Range(minRadius, maxRadius);
    int x = random.Range(0, r);
    int y = random.Range(0, r);
    // Moves the centre inward so that the square fits the map: with r = 513 and radius 9, x = 510
    // becomes 504 and the block covers 495 to 512.
    if (x - radius < 0) x = radius;
    if (x + radius > r) x = r - radius;
    if (y - radius < 0) y = radius;
    if (y + radius > r) y = r - radius;
    CreateHill(x, y, random.Range(minHeight, maxHeight), radius);
  }
}

void PaintTerrain::CreateHill(int x, int y, float height, int radius) {
  ostov::Terrain* data = Data();
  // A radius of 0 would give an empty block and a division by zero. The position is not checked
  // here, so a caller must keep the square on the map.
  if (data == nullptr || radius < 1) return;
  const int n = 2 * radius;
  heights = data->GetHeights(x - radius, y - radius, n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      // t is 1 at the centre and 0 from one radius outward. With radius 4, a cell 2 away has t =
      // 0.5 and gets about 0.504 of the height.
      const float d = std::hypot(static_cast<float>(radius - i), static_cast<float>(radius - j));
      const float t = std::max(0.0F, 1 - d / static_cast<float>(radius));
      const ostov::Vec2 p = BezierCurve(t, {0, 0}, {0.52F, 0.06F}, {0.42F, 0.95F}, {1, 1});
      // Replaces the old height instead of adding to it, so a hill also zeroes the corners of its
      // square.
      heights[static_cast<size_t>(i * n + j)] = std::max(0.0F, p.y * height);
    }
  data->SetHeights(x - radius, y - radius, n, heights);
  Smooth();
}

void PaintTerrain::Smooth() {
  ostov::Terrain* ground = terrain.Get();
  if (ground == nullptr) return;
  const int r = ground->Resolution();
  std::vector<float> h = ground->GetHeights(0, 0, r, r);
  auto at = [&](int row, int column) -> float& { return h[static_cast<size_t>(row * r + column)]; };
  // Works in place, each row using the one already smoothed before it, so heights trail towards
  // higher rows: a lone 1 becomes 0.5, then 0.25 and 0.125 beyond.
  for (int i = 1; i < r; ++i)
    for (int j = 0; j < r; ++j) at(i, j) = 0.5F * at(i - 1, j) + 0.5F * at(i, j);
  for (int j = 0; j < r; ++j)
    for (int k = 1; k < r; ++k) at(j, k) = 0.5F * at(j, k - 1) + 0.5F * at(j, k);
  ground->SetHeights(0, 0, r, h);
}

OSTOV_DESCRIBE(PaintTerrain) {
  type.Field("terrain", &PaintTerrain::terrain)
      .Field("terrainData", &PaintTerrain::terrainData)
      .Field("minHeight", &PaintTerrain::minHeight)
      .Field("maxHeight", &PaintTerrain::maxHeight)
      .Field("minRadius", &PaintTerrain::minRadius)
      .Field("maxRadius", &PaintTerrain::maxRadius)
      .Field("hillAmount", &PaintTerrain::hillAmount);
  type.Method("CreateHill", &PaintTerrain::CreateHill);
}

}  // namespace talvorek

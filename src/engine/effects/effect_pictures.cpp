/*
 * Draws two pictures pixel by pixel, a soft white dot and a grid of bullet holes, and wraps each
 * in a transparent material for effects that have none. Each material is built inside a
 * function-local static, so its picture is drawn at the first call and later calls hand out the
 * same object. A change made through one returned pointer therefore shows wherever that default is
 * used.
 */
#include "engine/effects/effect_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"

namespace ostov {

Image MakeSoftDot(int size) {
  Image image(size, size);
  const float half = float(size) * 0.5F;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float r = std::hypot(float(x) + 0.5F - half, float(y) + 0.5F - half) / half;
      // A solid core that fades over the outer half, so that a dot one pixel across still shows.
      const float a = std::clamp(2 - 2 * r, 0.0F, 1.0F);
      // Smoothstep rounds both ends of the fade: r = 0.75 gives a = 0.5 and alpha 0.5. The colour
      // stays white even where alpha is 0, so filtering at the rim brings in no dark fringe.
      image.SetFloat(x, y, Vec4(1, 1, 1, a * a * (3 - 2 * a)));
    }
  }
  return image;
}

Image MakeBulletHoleAtlas(int cellSize, int columns, int rows) {
  Image image(cellSize * columns, cellSize * rows);
  // The fixed seed makes the same holes on every run. The cells share one sequence, so an added or
  // reordered draw below changes the cells after it too.
  Random random(7);
  const float half = float(cellSize) * 0.5F;
  for (int cell = 0; cell < columns * rows; ++cell) {
    const int ox = (cell % columns) * cellSize;
    const int oy = (cell / columns) * cellSize;
    const float hole = half * random.Range(0.3F, 0.38F);
    // At its widest the rim is 0.38 * 2.3 = 0.874 of half a cell. The wobble below shrinks r to
    // 0.88 of the true distance at most, and 0.874 / 0.88 = 0.993, so a hole stays inside its own
    // cell.
    const float rim = hole * random.Range(1.7F, 2.3F);
    const float phase = random.Range(0.0F, 6.28F);
    const int jags = random.Range(5, 9);
    for (int y = 0; y < cellSize; ++y) {
      for (int x = 0; x < cellSize; ++x) {
        const float dx = float(x) + 0.5F - half;
        const float dy = float(y) + 0.5F - half;
        const float angle = std::atan2(dy, dx);
        // A whole number of jags lets the sine meet itself where atan2 jumps from pi to -pi; a
        // fraction would leave a step in the outline there.
        const float r = std::hypot(dx, dy) * (1 + 0.12F * std::sin(angle * float(jags) + phase));
        Vec4 c(0, 0, 0, 0);
        if (r < hole) {
          c = Vec4(0.03F, 0.025F, 0.02F, 1);
        } else if (r < rim) {
          const float t = (r - hole) / (rim - hole);
          c = Vec4(0.35F, 0.3F, 0.25F, (1 - t) * 0.85F);
        }
        image.SetFloat(ox + x, oy + y, c);
      }
    }
  }
  return image;
}

std::shared_ptr<Material> DefaultParticleMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("unlit");
    m->state = {.blend = BlendMode::Additive, .depthWrite = false, .cull = CullMode::None};
    m->queue = kQueueTransparent;
    m->SetColor("BaseColor", Color::White());
    m->SetFloat("Heat", 0.9F);  // a flash or a spark: hot
    m->SetTexture("BaseMap", std::make_shared<TextureAsset>(MakeSoftDot(32)));
    return m;
  }();
  return material;
}

std::shared_ptr<Material> DefaultDecalMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("lit");
    // Drawn over the surface it was cut from: pulled toward the camera so it never fights it.
    m->state = {.blend = BlendMode::Alpha, .depthWrite = false, .depthBiasSlope = -1, .depthBiasUnits = -4};
    m->queue = kQueueTransparent;
    m->SetColor("BaseColor", Color::White());
    m->SetFloat("Heat", 0.17F);  // as warm as the walls and boards it is cut in
    m->SetTexture("BaseMap", std::make_shared<TextureAsset>(MakeBulletHoleAtlas(64, 4, 4)));
    return m;
  }();
  return material;
}

}  // namespace ostov

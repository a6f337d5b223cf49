#pragma once
// Draws a world: gathers its cameras, lights and render sources each frame into a
// RenderScene and hands it to the Renderer.

#include "engine/render/renderer.h"

namespace ostov {

class World;

class SceneRenderer {
 public:
  explicit SceneRenderer(Renderer& renderer) : _renderer(renderer) {}

  // The air and sky of the scene; the sky system writes these.
  Environment environment;
  // The sun when no directional light is enabled.
  SunLight defaultSun;
  Vec2 wind{0};  // along x and z, m/s: plants lean and sway with it

  // Lines to draw with the next frame only (sight lines, debugging).
  void AddLine(const Vec3& from, const Vec3& to, const Color& color) {
    _lines.push_back({from, color}), _lines.push_back({to, color});
  }

  // `seconds`: scene time, for swaying and effects.
  void Render(const World& world, const Screen& screen, float seconds);

  const RenderScene& LastScene() const { return _scene; }
  const RenderStats& Stats() const { return _renderer.Stats(); }

 private:
  Renderer& _renderer;
  RenderScene _scene;
  std::vector<LineVertex> _lines;
  int _madeSeen = -1;  // Trackable::MadeSoFar() when newcomers were last prepared
};

}  // namespace ostov

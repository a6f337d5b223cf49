#pragma once
// Draws a world: gathers its cameras, lights and render sources each frame into a
// RenderScene and hands it to the Renderer.

#include <vector>

#include "engine/render/camera_view.h"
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
  // For a scene just loaded, before its first frame of play: builds every shader variant, mesh
  // and spare that its sources, hidden or shown, and its cameras, in any of their modes, can
  // need, and draws one frame into `screen` for what only drawing makes.
  void Warm(const World& world, const Screen& screen, float seconds);

  const RenderScene& LastScene() const { return _scene; }
  const RenderStats& Stats() const { return _renderer.Stats(); }

 private:
  Renderer& _renderer;
  RenderScene _scene;
  std::vector<LineVertex> _lines;
  void PrepareSources(const World& world);
  void Gather(const World& world, float seconds);
  // The enabled cameras' views; `counted` tells the cameras they were drawn.
  std::vector<CameraView> Views(const World& world, const Screen& screen, bool counted);

  int _madeSeen = -1;        // Trackable::MadeSoFar() when newcomers were last prepared
  int _generationSeen = -1;  // the renderer's prepare generation then
};

}  // namespace ostov

#pragma once
// What the picture tools share: a GL ES context with no window, the renderer at a quality
// level, the game's types, one loaded scene, and frames drawn into a picture of a given size.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/content/engine.h"
#include "engine/render/device.h"
#include "engine/render/headless_context.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"

namespace shot {

// "x,y,z" into a vector; false when the text is not three numbers so separated.
bool ParseVec3(const std::string& text, ostov::Vec3& out);

class Stage {
 public:
  // Null, with the reason on standard error after `program`'s name, when there is no GL.
  static std::unique_ptr<Stage> Create(const char* program, int width, int height, int quality);

  ostov::World& GetWorld() { return _engine->GetWorld(); }
  ostov::Content& GetContent() { return _engine->GetContent(); }
  const ostov::RenderStats& Stats() const { return _sceneRenderer->Stats(); }

  // Loads a scene and steps it once; false, with the reason printed, when it does not load.
  bool Load(const std::string& scene);
  // Steps the world by `step` seconds and draws it, `count` times, each read back as a
  // screen would show it; the milliseconds of each frame. `counted` frames are the ones an
  // instruction count (callgrind started with instrumentation off) measures.
  std::vector<double> DrawFrames(int count, float step, bool counted = false);
  // The last frame, opaque.
  ostov::Image Picture() const;

 private:
  Stage() = default;

  const char* _program = "";
  std::unique_ptr<ostov::HeadlessContext> _context;  // first made, last gone
  std::unique_ptr<ostov::Device> _device;
  std::unique_ptr<ostov::ShaderLibrary> _shaders;
  std::unique_ptr<ostov::Renderer> _renderer;
  std::unique_ptr<ostov::SceneRenderer> _sceneRenderer;
  std::unique_ptr<ostov::RenderTarget> _target;
  std::unique_ptr<ostov::Engine> _engine;
  float _seconds = 1;
};

}  // namespace shot

#pragma once
// A stage for the optics: the game's content and types, a main camera, the rig's optic
// templates, and a headless renderer that draws the world as a player would see it.

#include <memory>
#include <string>

#include "engine/assets/image.h"
#include "engine/content/engine.h"
#include "engine/scene/object.h"

namespace ostov {
class Device;
class RenderTexture;
class Renderer;
class SceneRenderer;
class ShaderLibrary;
}  // namespace ostov

namespace talvorek::testing {

class OpticStage {
 public:
  OpticStage();
  ~OpticStage();

  ostov::World& World() { return _engine.GetWorld(); }
  ostov::Content& Content() { return _engine.GetContent(); }
  void Step(int frames = 1, float dt = 1.0F / 60.0F);

  // A camera tagged "MainCamera" at the origin looking along +z, 60° high.
  ostov::Object& MainCamera(float fieldOfView = 60);
  // An unlit white rectangle facing the eye, from `low` to `high` (x, y) at distance `z`.
  ostov::Object& Board(const ostov::Vec2& low, const ostov::Vec2& high, float z);

  // Whether drawing works here; the drawing tests skip without it.
  bool CanDraw() const { return _hasContext; }
  ostov::Image Draw(int width, int height);
  // What cameras last drew into a picture of theirs.
  ostov::Image Read(const ostov::RenderTexture& picture);

 private:
  ostov::Engine _engine;
  bool _hasContext = false;
  std::unique_ptr<ostov::Device> _device;
  std::unique_ptr<ostov::ShaderLibrary> _shaders;
  std::unique_ptr<ostov::Renderer> _renderer;
  std::unique_ptr<ostov::SceneRenderer> _scene;
};

}  // namespace talvorek::testing

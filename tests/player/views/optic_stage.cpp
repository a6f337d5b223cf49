/*
 * Runs the optics in a world that can also be drawn without a window. The views and cameras work
 * through Step alone, while Draw and Read need the renderer, which exists only if a headless
 * context could be created. Callers check CanDraw before either of them.
 */
#include "optic_stage.h"

#include "app/game.h"
#include "engine/assets/mesh_recipes.h"
#include "engine/render/components.h"
#include "engine/render/device.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/headless_context.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace talvorek::testing {

OpticStage::OpticStage() {
  static const bool registered = [] {
    RegisterGame(ostov::TypeRegistry::Shared());
    return true;
  }();
  (void)registered;
  World().CreateScene("Optics");
  // One context for the whole test binary; made once and kept.
  static std::unique_ptr<ostov::HeadlessContext> context = ostov::HeadlessContext::Create();
  // Without a context the stage still works for tests that do not draw; the render members stay
  // null and CanDraw returns false.
  if (context == nullptr) return;
  context->MakeCurrent();
  _device = std::make_unique<ostov::Device>();
  _shaders = std::make_unique<ostov::ShaderLibrary>();
  // The renderer is built on the device and shaders, so they come first; members are destroyed in
  // reverse, which releases it before them.
  _renderer = std::make_unique<ostov::Renderer>(*_device, *_shaders);
  _renderer->SetQuality(ostov::QualitySettings::ForLevel(0));
  _scene = std::make_unique<ostov::SceneRenderer>(*_renderer);
  _scene->environment.fogDensity = 0;
  _hasContext = true;
}

// Defined here because the header only forward-declares the render types, and unique_ptr needs
// them complete to delete them.
OpticStage::~OpticStage() = default;

void OpticStage::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) _engine.Step(dt);
}

ostov::Object& OpticStage::MainCamera(float fieldOfView) {
  ostov::Object& eye = World().CreateObject("Eye");
  eye.Tags.push_back("MainCamera");
  auto& camera = eye.AddComponent<ostov::Camera>();
  camera.FieldOfView = fieldOfView;
  camera.FarClip = 7000;
  return eye;
}

ostov::Object& OpticStage::Board(const ostov::Vec2& low, const ostov::Vec2& high, float z) {
  ostov::Object& board = World().CreateObject("Board");
  const ostov::Vec2 size = high - low;
  // The board is placed by its centre: corners (-1, -1) and (3, 1) give a 4 by 2 plane centred on
  // (1, 0).
  board.LocalPosition = ostov::Vec3((low + high) * 0.5F, z);
  board.SetLocalEulerAngles({-90, 0, 0});  // the plane faces the eye
  auto& renderer = board.AddComponent<ostov::MeshRenderer>();
  renderer.Geometry = std::make_shared<ostov::MeshAsset>(ostov::PlaneMesh(size));
  auto material = std::make_shared<ostov::Material>("unlit");
  material->SetColor("BaseColor", ostov::Color::White());
  material->state.cull = ostov::CullMode::None;
  renderer.Materials.push_back(material);
  return board;
}

ostov::Image OpticStage::Draw(int width, int height) {
  ostov::RenderTarget target(width, height);
  _device->BindTarget(target);
  _device->Clear(ostov::Color::Black());
  _scene->Render(World(), ostov::Screen{&target}, 0);
  return _device->ReadTarget(target);
}

ostov::Image OpticStage::Read(const ostov::RenderTexture& picture) { return _device->ReadTarget(picture.Target()); }

}  // namespace talvorek::testing

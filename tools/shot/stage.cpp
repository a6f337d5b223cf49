#include "shot/stage.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "app/game.h"
#include "engine/render/components.h"
#include "engine/render/sun_shafts.h"
#include "engine/scene/registry.h"
#include "engine/world/world_materials.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace shot {

bool ParseVec3(const std::string& text, ostov::Vec3& out) {
  std::stringstream s(text);
  char c1 = 0, c2 = 0;
  s >> out.x >> c1 >> out.y >> c2 >> out.z;
  return !s.fail() && c1 == ',' && c2 == ',';
}

std::unique_ptr<Stage> Stage::Create(const char* program, int width, int height, int quality) {
  std::string error;
  auto context = ostov::HeadlessContext::Create(&error);
  if (!context) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return nullptr;
  }
  std::unique_ptr<Stage> stage(new Stage());
  stage->_program = program;
  stage->_context = std::move(context);
  stage->_device = std::make_unique<ostov::Device>();
  stage->_shaders = std::make_unique<ostov::ShaderLibrary>();
  ostov::AddWorldShaders(*stage->_shaders);
  stage->_renderer = std::make_unique<ostov::Renderer>(*stage->_device, *stage->_shaders);
  stage->_renderer->SetQuality(ostov::QualitySettings::ForLevel(quality));
  stage->_sceneRenderer = std::make_unique<ostov::SceneRenderer>(*stage->_renderer);
  stage->_target = std::make_unique<ostov::RenderTarget>(width, height);
  talvorek::RegisterGame(ostov::TypeRegistry::Shared());
  stage->_engine = std::make_unique<ostov::Engine>();
  return stage;
}

bool Stage::Load(const std::string& scene) {
  try {
    _engine->GetContent().LoadScene(scene);
    // A gameplay scene takes its eye with the player's rig from the scene switch, which is not run
    // here: a free eye of its own stands in, for the picture is taken from wherever it is put.
    ostov::World& world = _engine->GetWorld();
    if (ostov::Camera::Main(world) == nullptr) {
      ostov::Object& eye = world.CreateObject("Eye");
      eye.Tags.push_back("MainCamera");
      eye.AddComponent<ostov::Camera>();
      // As on the rig's eye: off until the scene's sky switches the shafts on.
      eye.AddComponent<ostov::SunShafts>().SetEnabled(false);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: the scene %s did not load: %s\n", _program, scene.c_str(), e.what());
    return false;
  }
  _engine->Step(1.0F / 60);
  return true;
}

std::vector<double> Stage::DrawFrames(int count, float step, bool counted) {
  std::vector<double> times;
  // Under valgrind --tool=callgrind --instr-atstart=no, only these frames are counted.
  if (counted) CALLGRIND_START_INSTRUMENTATION;
  const ostov::Screen screen{_target.get(), _target->Width(), _target->Height()};
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    _engine->Step(step);
    _seconds += step;
    _sceneRenderer->Render(_engine->GetWorld(), screen, _seconds);
    (void)_device->ReadTarget(*_target);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (counted) CALLGRIND_STOP_INSTRUMENTATION;
  return times;
}

ostov::Image Stage::Picture() const {
  ostov::Image picture = _device->ReadTarget(*_target);
  // The screen shows no alpha; a picture file would.
  picture.MakeOpaque();
  return picture;
}

}  // namespace shot

// worldshot: draws a scene from a chosen eye, hour and weather into a PNG, and times its frames.
//   worldshot SCENE OUT.png [--at x,y,z] [--look x,y,z] [--fov deg] [--hour h] [--weather n]
//             [--season n] [--size WxH] [--quality n] [--frames n]
// Prints "<scene>.load_s", ".frame_ms" (median), ".draw_calls" and ".triangles".

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/content/engine.h"
#include "engine/physics/register.h"
#include "engine/platform/options.h"
#include "engine/render/components.h"
#include "engine/render/device.h"
#include "engine/render/headless_context.h"
#include "engine/render/render_target.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "engine/world/register.h"
#include "engine/world/sky.h"
#include "engine/world/world_materials.h"

namespace {

bool ParseVec3(const std::string& text, ostov::Vec3& out) {
  std::stringstream s(text);
  char c1 = 0, c2 = 0;
  s >> out.x >> c1 >> out.y >> c2 >> out.z;
  return !s.fail() && c1 == ',' && c2 == ',';
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws a scene into a picture and times its frames."};
  std::string scene, out, at, look, size = "800x450";
  float fov = 0, hour = -1;
  int weather = -1, season = -1, quality = 1, frames = 30;
  app.add_option("SCENE", scene)->required();
  app.add_option("OUT", out)->required();
  app.add_option("--at", at, "eye position x,y,z (on the ground: y above it)");
  app.add_option("--look", look, "a point to look at x,y,z");
  app.add_option("--fov", fov, "vertical field of view, degrees");
  app.add_option("--hour", hour);
  app.add_option("--weather", weather);
  app.add_option("--season", season);
  app.add_option("--size", size);
  app.add_option("--quality", quality);
  app.add_option("--frames", frames);
  CLI11_PARSE(app, argc, argv);
  const auto screen = ostov::ParsePixelSize(size);
  if (!screen) return 2;

  std::string error;
  auto context = ostov::HeadlessContext::Create(&error);
  if (!context) {
    std::fprintf(stderr, "worldshot: %s\n", error.c_str());
    return 1;
  }
  ostov::Device device;
  ostov::ShaderLibrary shaders;
  ostov::AddWorldShaders(shaders);
  ostov::Renderer renderer(device, shaders);
  renderer.SetQuality(ostov::QualitySettings::ForLevel(quality));
  ostov::SceneRenderer sceneRenderer(renderer);
  ostov::TypeRegistry& registry = ostov::TypeRegistry::Shared();
  ostov::RegisterRender(registry);
  ostov::RegisterPhysics(registry);
  ostov::RegisterWorld(registry);

  ostov::Engine engine;
  const auto loadStart = std::chrono::steady_clock::now();
  engine.GetContent().LoadScene(scene);
  engine.Step(1.0F / 60);
  ostov::RenderTarget target(screen->Width, screen->Height);
  sceneRenderer.Render(engine.GetWorld(), ostov::Screen{&target, target.Width(), target.Height()}, 0);
  (void)device.ReadTarget(target);
  const double loadSeconds = Seconds(loadStart);

  ostov::World& world = engine.GetWorld();
  ostov::Camera* camera = ostov::Camera::Main(world);
  if (camera == nullptr) {
    std::fprintf(stderr, "worldshot: the scene has no main camera\n");
    return 1;
  }
  ostov::Object& eye = camera->GetObject();
  ostov::Vec3 position = eye.Position();
  if (!at.empty() && !ParseVec3(at, position)) return 2;
  if (!at.empty()) position.y += engine.GetContent().GroundAt(position.x, position.z);
  eye.SetPosition(position);
  ostov::Vec3 target3;
  if (!look.empty()) {
    if (!ParseVec3(look, target3)) return 2;
    target3.y += engine.GetContent().GroundAt(target3.x, target3.z);
    eye.SetRotation(ostov::LookRotation(glm::normalize(target3 - position)));
  }
  if (fov > 0) camera->FieldOfView = fov;
  if (ostov::SkySystem* sky = ostov::SkySystem::Find(world)) {
    if (hour >= 0) sky->SetHour(hour);
    if (season >= 0) sky->SetSeason(season);
    if (weather >= 0) sky->SetWeather(weather);
  }

  std::vector<double> times;
  int draws = 0;
  std::int64_t triangles = 0;
  float seconds = 1;
  for (int i = 0; i < std::max(frames, 1); ++i) {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(1.0F / 30);
    seconds += 1.0F / 30;
    sceneRenderer.Render(world, ostov::Screen{&target, target.Width(), target.Height()}, seconds);
    (void)device.ReadTarget(target);
    times.push_back(Seconds(start) * 1000);
    draws = sceneRenderer.Stats().drawCalls;
    triangles = sceneRenderer.Stats().triangles;
  }
  ostov::Image picture = device.ReadTarget(target);
  // The screen shows no alpha; a picture file would.
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      ostov::Rgba8 p = picture.At(x, y);
      p.a = 255;
      picture.Set(x, y, p);
    }
  }
  if (!picture.SavePng(out)) return 1;
  std::sort(times.begin(), times.end());
  std::printf("%s.load_s %s\n", scene.c_str(), ostov::FormatFixed(loadSeconds, 2).c_str());
  std::printf("%s.frame_ms %s\n", scene.c_str(), ostov::FormatFixed(times[times.size() / 2], 1).c_str());
  std::printf("%s.draw_calls %d\n", scene.c_str(), draws);
  std::printf("%s.triangles %lld\n", scene.c_str(), static_cast<long long>(triangles));
  return 0;
}

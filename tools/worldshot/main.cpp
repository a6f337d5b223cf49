// worldshot: draws a scene from a chosen eye, hour and weather into a PNG, and times its frames.
//   worldshot SCENE OUT.png [--at x,y,z] [--look x,y,z] [--fov deg] [--hour h] [--weather n]
//             [--season n] [--size WxH] [--quality n] [--frames n] [--no-shafts]
// Prints "<scene>.load_s", ".frame_ms" (median), ".draw_calls" and ".triangles". Under
// valgrind --tool=callgrind --instr-atstart=no, the instructions counted are those of the timed
// frames alone.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/base/format.h"
#include "engine/platform/options.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/world/sky.h"
#include "shot/stage.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws a scene into a picture and times its frames."};
  std::string scene, out, at, look, size = "800x450";
  float fov = 0, hour = -1;
  int weather = -1, season = -1, quality = 1, frames = 30;
  bool noShafts = false;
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
  app.add_flag("--no-shafts", noShafts, "no light shafts, whatever the scene's options say");
  CLI11_PARSE(app, argc, argv);
  const auto screen = ostov::ParsePixelSize(size);
  if (!screen) return 2;

  auto stage = shot::Stage::Create("worldshot", screen->Width, screen->Height, quality);
  if (!stage) return 1;
  const auto loadStart = std::chrono::steady_clock::now();
  if (!stage->Load(scene)) return 1;
  (void)stage->DrawFrames(1, 1.0F / 60);
  const double loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStart).count();

  ostov::World& world = stage->GetWorld();
  ostov::Content& content = stage->GetContent();
  ostov::Camera* camera = ostov::Camera::Main(world);
  if (camera == nullptr) {
    std::fprintf(stderr, "worldshot: the scene has no main camera\n");
    return 1;
  }
  ostov::Object& eye = camera->GetObject();
  ostov::Vec3 position = eye.Position();
  if (!at.empty() && !shot::ParseVec3(at, position)) return 2;
  if (!at.empty()) position.y += content.GroundAt(position.x, position.z);
  eye.SetPosition(position);
  ostov::Vec3 target;
  if (!look.empty()) {
    if (!shot::ParseVec3(look, target)) return 2;
    target.y += content.GroundAt(target.x, target.z);
    eye.SetRotation(ostov::LookRotation(glm::normalize(target - position)));
  }
  if (fov > 0) camera->FieldOfView = fov;
  if (ostov::SkySystem* sky = ostov::SkySystem::Find(world)) {
    if (hour >= 0) sky->SetHour(hour);
    if (season >= 0) sky->SetSeason(season);
    if (weather >= 0) sky->SetWeather(weather);
    if (noShafts) sky->SetLightShafts(false);
  }

  // What the new view needs is made in the first frames; the timed ones come after.
  (void)stage->DrawFrames(2, 1.0F / 30);
  std::vector<double> times = stage->DrawFrames(std::max(frames, 1), 1.0F / 30, true);
  if (!stage->Picture().SavePng(out)) return 1;
  std::sort(times.begin(), times.end());
  std::printf("%s.load_s %s\n", scene.c_str(), ostov::FormatFixed(loadSeconds, 2).c_str());
  std::printf("%s.frame_ms %s\n", scene.c_str(), ostov::FormatFixed(times[times.size() / 2], 1).c_str());
  std::printf("%s.draw_calls %d\n", scene.c_str(), stage->Stats().drawCalls);
  std::printf("%s.triangles %lld\n", scene.c_str(), static_cast<long long>(stage->Stats().triangles));
  return 0;
}

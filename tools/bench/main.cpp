// Times the game's hot paths and prints one "name value" a line.
//   bench                every benchmark
//   bench solver         solver.shot_ms: the median time of one aimed ORSIS338 shot, all its points
//   bench scene NAME     NAME.load_s, NAME.logic_ms (median frame without drawing), NAME.frame_ms
//                        (median frame with drawing, at 1280x720 headless, read back), NAME.scope_frame_ms
//                        (the same through the scope at its highest magnification, where the scene has
//                        the player's rig), NAME.draw_calls; and peak_rss_mb of the whole run

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/ballistic.h"
#include "core/startup/host_services.h"
#include "core/startup/screen_resolution.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/render/components.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/views/on_aim.h"

#include <sys/resource.h>

namespace {

using namespace talvorek;

double MedianMs(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

void Solver() {
  WeaponState::Environment = std::make_shared<BaseEnvironment>();
  auto rifle = MakeRifle(RiflesEnum::ORSIS338, false);
  const ostov::Vec3 origin(0, 0, 0);
  const ostov::Vec3 forward(0, 0, 1);
  std::vector<double> samples;
  size_t points = 0;
  for (int run = 0; run < 301; ++run) {
    const auto start = std::chrono::steady_clock::now();
    Trajectory shot =
        Ballistic::CalculateBallisticForShot(*rifle->Bullet, *rifle, *WeaponState::Environment, origin, forward, 1);
    const auto end = std::chrono::steady_clock::now();
    points = shot.size();
    samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::printf("solver.shot_ms %s\n", ostov::FormatFixed(MedianMs(samples), 4).c_str());
  std::printf("solver.shot_points %zu\n", points);
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The scene as the game loads it, then its frames: first without drawing, then with.
bool Scene(const std::string& name) {
  std::string error;
  auto host = ostov::Host::Create({.Headless = true, .Size = {1280, 720}, .Fullscreen = false}, error);
  if (!host) {
    std::fprintf(stderr, "bench: %s\n", error.c_str());
    return false;
  }
  RegisterGame(ostov::TypeRegistry::Shared());
  core::ConnectServices(*host);
  // The world is drawn at the options' resolution, as the game's scene service sets it.
  ScreenResolution::Apply();
  constexpr float kFrame = 1.0F / 60;
  const auto loadStart = std::chrono::steady_clock::now();
  try {
    host->GetContent().LoadScene(name);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench: the scene %s did not load: %s\n", name.c_str(), e.what());
    return false;
  }
  host->Frame(kFrame);  // the first frame makes what the scene draws
  const double load = Seconds(loadStart);
  for (int i = 0; i < 30; ++i) host->Frame(kFrame);

  std::vector<double> logic;
  for (int i = 0; i < 120; ++i) {
    const auto start = std::chrono::steady_clock::now();
    host->GetWorld().Step(kFrame);
    logic.push_back(Seconds(start) * 1000);
  }
  // Headless, a frame is drawn when it is captured; the read-back is counted with it.
  auto drawn = [&] {
    std::vector<double> frames;
    for (int i = 0; i < 60; ++i) {
      const auto start = std::chrono::steady_clock::now();
      host->Frame(kFrame);
      host->Capture();
      frames.push_back(Seconds(start) * 1000);
    }
    return MedianMs(frames);
  };
  const double frame = drawn();
  const int drawCalls = host->GetRenderer().Stats().drawCalls;
  std::printf("%s.load_s %s\n", name.c_str(), ostov::FormatFixed(load, 2).c_str());
  std::printf("%s.logic_ms %s\n", name.c_str(), ostov::FormatFixed(MedianMs(logic), 2).c_str());
  std::printf("%s.frame_ms %s\n", name.c_str(), ostov::FormatFixed(frame, 1).c_str());
  // Through the scope, as the aim button shows it, at the rifle's highest power.
  ostov::Camera* eye = ostov::Camera::Main(host->GetWorld());
  OnAim* aim = eye != nullptr ? eye->GetObject().GetComponent<OnAim>() : nullptr;
  if (aim != nullptr && WeaponState::Rifle != nullptr) {
    WeaponState::Rifle->CurrentIncreaseRate = float(WeaponState::Rifle->MaxZoom);
    aim->OnOf(false, false, false, false);
    aim->SetMagnification();
    for (int i = 0; i < 10; ++i) host->Frame(kFrame);
    std::printf("%s.scope_frame_ms %s\n", name.c_str(), ostov::FormatFixed(drawn(), 1).c_str());
    aim->OnOf(false, false, false, false);
  }
  std::printf("%s.draw_calls %d\n", name.c_str(), drawCalls);
  return true;
}

void PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mb %ld\n", usage.ru_maxrss / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  if (which == "scene") {
    if (argc < 3) {
      std::fprintf(stderr, "bench: scene takes the scene's name, e.g. bench scene Training\n");
      return 2;
    }
    if (!Scene(argv[2])) return 1;
    PeakMemory();
    return 0;
  }
  if (which != "all" && which != "solver") {
    std::fprintf(stderr, "bench: unknown benchmark %s (known: solver, scene NAME)\n", which.c_str());
    return 2;
  }
  Solver();
  if (which == "all") {
    for (const char* scene : {"Main", "Training"})
      if (!Scene(scene)) return 1;
    PeakMemory();
  }
  return 0;
}

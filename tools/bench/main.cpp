// Times the game's hot paths and prints one "name value" a line.
//   bench                every benchmark below, each in a process of its own, over every gameplay
//                        scene, then a table of the figures against their limits
//   bench solver         solver.shot_ms: the median time of one aimed ORSIS338 shot, all its points
//   bench start          start.menu_s: from the process's start to a main menu that takes a tap
//   bench play NAME [S]  the scene played by the marksman for S seconds (30 by default), every frame
//                        drawn: NAME.play_frame_ms and .play_worst_ms, the median and the slowest
//                        frame (and what was built in it); .play_new_shaders, .play_new_meshes and
//                        .play_new_sounds, what was first made after the scene's first frames
//   bench switches [N]   switches.rss_mb after the first return to the main menu, after a round of
//                        every gameplay scene and after N scene switches (30 by default), between the
//                        menu and the gameplay scenes in turn, the last two each the least of three
//                        returns to the menu; switches.growth_mb, what the switches after the first
//                        round added, fails the run past its limit
//   bench passes NAME [N] [materials] [shots=DIR]
//                        the CPU and wall time of each drawing pass, wide and through the scope, the
//                        medians of N frames (30 by default), with `materials` each material's share
//                        too, with `shots` the last frame of each view in DIR/NAME.wide.png and
//                        .scope.png: NAME.wide_cpu_ms and .scope_cpu_ms, the CPU time of a whole frame's
//                        drawing, all threads, the rasteriser's too
//   bench bullet         the lesson's first shot followed by the bullet camera, every frame drawn:
//                        Training.bullet_frame_ms and .bullet_worst_ms, the median and the slowest
//                        frame of the ride, and .bullet_frames, how many it took; and the drawing
//                        passes of the ride to the target, as `passes` gives them
//   bench logic NAME [N] NAME.logic_ms alone, the median of N frames without drawing (1000 by default)
//                        after the scene's arrival: long enough for a profiler to see the logic
//   bench scene NAME     NAME.load_s, NAME.logic_ms (median frame without drawing), NAME.frame_ms
//                        (median frame with drawing at the options' resolution, headless, read back),
//                        NAME.scope_frame_ms (the same through the scope at its highest magnification,
//                        where the scene has the player's rig), NAME.draw_calls; and peak_rss_mb of the
//                        whole run. A scene that the menus launch with a scenario is reached from the
//                        main menu by a player's taps, and measured at its busiest moment; its load
//                        runs from the launching tap to the first frame of play.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/game.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/ballistic.h"
#include "core/game_settings.h"
#include "core/scenes/scene_helper.h"
#include "core/startup/host_services.h"
#include "core/startup/screen_resolution.h"
#include "core/weapon_state.h"
#include "engine/audio/sound_resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/platform/http.h"
#include "engine/platform/loopback_server.h"
#include "engine/render/components.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "player/rig/first_person_sniper.h"
#include "player/shot/bullet_camera.h"
#include "playtest/marksman.h"
#include "playtest/runner.h"
#include "playtest/script.h"

#include <sys/resource.h>
#include <unistd.h>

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

constexpr float kFrame = 1.0F / 60;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The screen a route's taps start from, reached from the main menu.
enum class Menu { Main, Campaign, Tournaments };

// Scenes that open on nothing without the scenario a menu hands them: the taps from the main
// menu to the launch, the launch (timed as the load) and the play up to the busiest moment.
struct Route {
  const char* scene;
  Menu from;
  const char* menus;
  const char* launch;
  const char* play;
};

// The first visit to the campaign or the matches asks whether to take the lesson first.
const char* TapsTo(Menu menu) {
  switch (menu) {
    case Menu::Campaign:
      return "tap Campaign\nwait-text \"Боец, готов\"\ntap Cancel\nwait 0.3\ntap Campaign\nwait-scene CampaignSelect\n";
    case Menu::Tournaments:
      return "tap Tournaments\nwait-text \"Боец, готов\"\ntap Cancel\nwait 0.3\ntap Tournaments\nwait-scene "
             "TournamentSelect\n";
    case Menu::Main:
      break;
  }
  return "";
}

constexpr Route kRoutes[] = {
    // The lesson's first step, its task taken.
    {"Training", Menu::Main, "", "tap Trening\nwait-scene Training\n", "wait-text \"шаг 1 из 7\"\ntap Ok\nwait 3\n"},
    // The first course: its briefing confirmed, the shooter steps right onto the first firing point
    // and its figures rise.
    {"PracticeShoting", Menu::Main,
     "tap Practice\nwait-scene TreningSelect\ntap PracticeShoting1\nwait 0.3\ntap Start\n"
     "wait-scene AmmoSelect\nwait 1\n",
     "tap MainButton\nwait-scene PracticeShoting\n",
     "wait-text \"Упражнение 1\"\ntap Ok\nwait 1\nhold MovePad 60 0 2\nwait 3\n"},
    // The oil works' first stage: the tower and the gate in view, the yard astir.
    {"Kelmor0", Menu::Campaign, "tap Fabriq\n", "tap Start\nwait-scene Kelmor0\n",
     "wait-text \"этап 1 из 3\"\ntap Ok\nwait 5\n"},
    // The open oil works, its patrol walking the west fence.
    {"Kelmor0Network", Menu::Campaign, "tap FabriqNetwork\ntap Start\nwait-scene AmmoSelect\nwait 1\n",
     "tap MainButton\nwait-scene Kelmor0Network\n", "wait 5\n"},
    // The village's first stage, its patrols on their way.
    {"Kelmor1", Menu::Campaign, "tap Berkino\n", "tap Start\nwait-scene Kelmor1\n",
     "wait-text \"этап 1 из 3\"\ntap Ok\nwait 5\n"},
    // The machine works' first stage, with the oil works' operations done before it.
    {"Kelmor3", Menu::Main,
     "set-pref LevelsSettings \"1;1;0;0;0;0;0;1;0;0;0;0;0;0;0;0;0;0;0;\"\nwait-scene Main\ntap Campaign\nwait-scene "
     "CampaignSelect\ntap FabriqNext\n",
     "tap Start\nwait-scene Kelmor3\n", "wait-text \"этап 1 из 5\"\ntap Ok\nwait 5\n"},
    // The long silhouettes: every steel animal of the match range stands down the lane.
    {"Tournament", Menu::Tournaments, "tap SilhouetteLong\nwait 0.3\n", "tap Start\nwait-scene Tournament\n",
     "tap ConfirmName\nwait-text \"Вводные\"\ntap Ok\nwait 3\n"},
    // The short silhouettes, the first series up on all five lanes.
    {"TournamentTir", Menu::Tournaments, "tap SilhouetteShort\nwait 0.3\n", "tap Start\nwait-scene TournamentTir\n",
     "tap ConfirmName\nwait-text \"Вводные\"\ntap Ok\nwait 3\n"},
};

const Route* RouteTo(const std::string& name) {
  for (const Route& r : kRoutes)
    if (name == r.scene) return &r;
  return nullptr;
}

bool Play(playtest::Runner& runner, const std::string& text) {
  const playtest::Script script = playtest::ParseScript(text);
  if (!script.Error.empty()) {
    std::fprintf(stderr, "bench: a route does not parse:%s\n", script.Error.c_str());
    return false;
  }
  return runner.Run(script);
}

// Brings the scene in as the game does, through the menus for a routed one: the seconds from the
// launch to its first frame drawn, or a negative number when it did not come.
double Arrive(ostov::Host& host, playtest::Runner& runner, const std::string& name) {
  const Route* route = RouteTo(name);
  std::chrono::steady_clock::time_point loadStart;
  if (route != nullptr) {
    if (!Play(runner, std::string(TapsTo(route->from)) + route->menus)) return -1;
    loadStart = std::chrono::steady_clock::now();
    if (!Play(runner, route->launch)) return -1;
  } else {
    RegisterGame(ostov::TypeRegistry::Shared());
    core::ConnectServices(host);
    // The world is drawn at the options' resolution, as the game's scene service sets it.
    ScreenResolution::Apply();
    loadStart = std::chrono::steady_clock::now();
    try {
      host.GetContent().LoadScene(name);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench: the scene %s did not load: %s\n", name.c_str(), e.what());
      return -1;
    }
  }
  host.Frame(kFrame);  // the first frame makes what the scene draws
  host.Capture();
  const double load = Seconds(loadStart);
  if (route != nullptr && !Play(runner, route->play)) return -1;
  return load;
}

// A host without a window at the game's size, its sounds made up front as the game makes them.
// Puts the rifle's scope to the eye at its highest power through the aim button's own action, so
// that everything the button changes (the ground's finer detail among it) is measured too, and lets
// it settle. False when the scene has no rifle to raise or the rig refused.
bool RaiseScope(ostov::Host& host) {
  auto* rig = host.GetWorld().FindFirst<FirstPersonSniper>();
  if (rig == nullptr || WeaponState::Rifle == nullptr || GameSettings::HandMode != HandMode::Rifle) return false;
  WeaponState::Rifle->CurrentIncreaseRate = float(WeaponState::Rifle->MaxZoom);
  // The hands may still be busy bringing the rifle in: the button is pressed again until it takes.
  for (int i = 0; i < 300 && !WeaponState::IsAiming(); ++i) {
    if (i % 30 == 0) rig->ButtonSkopeClick();
    host.Frame(kFrame);
  }
  if (!WeaponState::IsAiming()) {
    std::fprintf(stderr, "bench: the rifle's scope could not be raised\n");
    return false;
  }
  for (int i = 0; i < 10; ++i) host.Frame(kFrame);
  return true;
}

void LowerScope(ostov::Host& host) {
  if (auto* rig = host.GetWorld().FindFirst<FirstPersonSniper>(); rig != nullptr && WeaponState::IsAiming())
    rig->ButtonSkopeClick();
}

std::unique_ptr<ostov::Host> MakeHost() {
  std::string error;
  auto host =
      ostov::Host::Create({.Headless = true, .Size = {1280, 720}, .Fullscreen = false, .PreloadSounds = true}, error);
  if (!host) std::fprintf(stderr, "bench: %s\n", error.c_str());
  return host;
}

// The scene as the game loads it, then its frames: first without drawing, then with.
bool Scene(const std::string& name) {
  auto host = MakeHost();
  if (!host) return false;
  playtest::Runner runner(*host, "bench " + name);
  const double load = Arrive(*host, runner, name);
  if (load < 0) return false;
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
  // The larger count of the two views.
  int drawCalls = host->GetRenderer().Stats().drawCalls;
  std::printf("%s.load_s %s\n", name.c_str(), ostov::FormatFixed(load, 2).c_str());
  std::printf("%s.logic_ms %s\n", name.c_str(), ostov::FormatFixed(MedianMs(logic), 2).c_str());
  std::printf("%s.frame_ms %s\n", name.c_str(), ostov::FormatFixed(frame, 1).c_str());
  // Through the scope, as the aim button shows it, at the rifle's highest power.
  if (RaiseScope(*host)) {
    std::printf("%s.scope_frame_ms %s\n", name.c_str(), ostov::FormatFixed(drawn(), 1).c_str());
    drawCalls = std::max(drawCalls, host->GetRenderer().Stats().drawCalls);
    LowerScope(*host);
  }
  std::printf("%s.draw_calls %d\n", name.c_str(), drawCalls);
  return true;
}

// One measured frame's drawing, kept out of line so that an instruction counter can be told to
// count inside it alone (valgrind --tool=callgrind --toggle-collect='*MeasuredDraw*').
[[gnu::noinline]] void MeasuredDraw(ostov::Host& host) { host.Capture(); }

// Prints each pass of the frames drawn in `runs` (those of the first frame, in its order): the
// medians of its CPU time (all threads, the rasteriser's too), of the drawing thread's own and of
// its wall time, and its triangles. Returns the median of the frames' whole CPU time.
double ReportPasses(const char* view, const std::vector<std::vector<ostov::PassClock::Entry>>& runs) {
  if (runs.empty()) return 0;
  for (const ostov::PassClock::Entry& first : runs.front()) {
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> own;
    std::vector<double> triangles;
    for (const auto& run : runs) {
      for (const ostov::PassClock::Entry& e : run) {
        if (e.name != first.name) continue;
        cpu.push_back(e.cpuMs);
        wall.push_back(e.wallMs);
        own.push_back(e.ownMs);
        triangles.push_back(double(e.triangles));
      }
    }
    std::printf("[bench] %s %-28s cpu %7s ms  own %7s ms  wall %7s ms  %8s triangles\n", view, first.name.c_str(),
                ostov::FormatFixed(MedianMs(cpu), 2).c_str(), ostov::FormatFixed(MedianMs(own), 2).c_str(),
                ostov::FormatFixed(MedianMs(wall), 2).c_str(), ostov::FormatFixed(MedianMs(triangles), 0).c_str());
  }
  std::vector<double> cpuTotal(runs.size());
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (const ostov::PassClock::Entry& e : runs[r]) cpuTotal[r] += e.cpuMs;
  return MedianMs(cpuTotal);
}

// Where the drawing of a frame goes, wide and through the scope: each pass's CPU time (all
// threads, the rasteriser's too) and wall time, the medians of `frames` frames, every pass
// finished before the next starts.
bool Passes(const std::string& name, int frames, bool detailed, const std::string& shots) {
  auto host = MakeHost();
  if (!host) return false;
  playtest::Runner runner(*host, "bench " + name);
  if (Arrive(*host, runner, name) < 0) return false;
  for (int i = 0; i < 30; ++i) host->Frame(kFrame);
  ostov::PassClock& clock = host->GetRenderer().Clock();
  auto measure = [&](const char* view) {
    std::vector<std::vector<ostov::PassClock::Entry>> runs;
    for (int i = 0; i < frames; ++i) {
      host->Frame(kFrame);
      clock.Clear();
      clock.SetEnabled(true);
      clock.SetDetailed(detailed);
      MeasuredDraw(*host);
      clock.SetEnabled(false);
      runs.push_back(clock.Entries());
    }
    const double cpuTotal = ReportPasses(view, runs);
    if (!shots.empty()) host->Screenshot(fmt::format("{}/{}.{}.png", shots, name, view));
    std::printf("%s.%s_cpu_ms %s\n", name.c_str(), view, ostov::FormatFixed(cpuTotal, 1).c_str());
  };
  measure("wide");
  if (RaiseScope(*host)) measure("scope");
  return true;
}

// The scene's frames without drawing, for a profiler: little else runs once the scene is in.
bool Logic(const std::string& name, int frames) {
  auto host = MakeHost();
  if (!host) return false;
  playtest::Runner runner(*host, "bench " + name);
  if (Arrive(*host, runner, name) < 0) return false;
  std::vector<double> logic;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    host->GetWorld().Step(kFrame);
    logic.push_back(Seconds(start) * 1000);
  }
  std::printf("%s.logic_ms %s\n", name.c_str(), ostov::FormatFixed(MedianMs(logic), 2).c_str());
  return true;
}

// The scene played by the marksman, every frame drawn: what is built for drawing once play is
// under way (each a stall: shader variants, meshes) and the slowest frame beside the median.
bool PlayScene(const std::string& name, double seconds) {
  auto host = MakeHost();
  if (!host) return false;
  playtest::Runner runner(*host, "bench " + name);
  if (Arrive(*host, runner, name) < 0) return false;
  for (int i = 0; i < 30; ++i) {
    host->Frame(kFrame);
    host->Capture();
  }
  const int variants = host->GetRenderer().Shaders().Compiled();
  const int meshes = ostov::MeshAsset::Uploads();
  const int sounds = ostov::SoundsRendered();
  std::vector<double> frames;
  // What the slowest frame built, and whether a window or the scope changed in it.
  std::string worstBuilt;
  double worstSoFar = 0;
  playtest::Marksman marksman(*host, [&] {
    const int shadersBefore = host->GetRenderer().Shaders().Compiled();
    const int soundsBefore = ostov::SoundsRendered();
    const int meshesBefore = ostov::MeshAsset::Uploads();
    const auto start = std::chrono::steady_clock::now();
    host->Frame(kFrame);
    host->Capture();
    frames.push_back(Seconds(start) * 1000);
    if (frames.back() > worstSoFar) {
      worstSoFar = frames.back();
      worstBuilt = fmt::format("frame {}: {} shader variants, {} meshes, {} sounds", frames.size(),
                               host->GetRenderer().Shaders().Compiled() - shadersBefore,
                               ostov::MeshAsset::Uploads() - meshesBefore, ostov::SoundsRendered() - soundsBefore);
    }
    return true;
  });
  const std::string failure = marksman.Autoplay(seconds, "");
  if (!failure.empty()) std::fprintf(stderr, "bench: the play stopped: %s\n", failure.c_str());
  if (frames.empty()) return false;
  const double worst = *std::max_element(frames.begin(), frames.end());
  std::printf("%s.play_frame_ms %s\n", name.c_str(), ostov::FormatFixed(MedianMs(frames), 1).c_str());
  std::printf("%s.play_worst_ms %s\n", name.c_str(), ostov::FormatFixed(worst, 1).c_str());
  std::printf("[bench] the slowest, %s\n", worstBuilt.c_str());
  std::printf("%s.play_frames %zu\n", name.c_str(), frames.size());
  std::printf("%s.play_new_shaders %d\n", name.c_str(), host->GetRenderer().Shaders().Compiled() - variants);
  std::printf("%s.play_new_meshes %d\n", name.c_str(), ostov::MeshAsset::Uploads() - meshes);
  std::printf("%s.play_new_sounds %d\n", name.c_str(), ostov::SoundsRendered() - sounds);
  return true;
}

// The lesson's first shot at the near gong with the bullet camera chosen (a stored option of an
// older settings record): the frames drawn while the camera rides the bullet and circles the impact.
bool BulletRide() {
  auto host = MakeHost();
  if (!host) return false;
  playtest::Runner runner(*host, "bench bullet");
  if (!Play(runner,
            "set-pref GameSettings "
            "\"True;False;True;True;1;True;True;False;True;20;2000;0;False;True;True;False;False;800;False;False;True;"
            "False\"\nwait-scene Main\ntap Campaign\ntap Ok\nwait-scene Training\nwait 1\ntap Ok\nwait 0.5\ntap "
            "FireButton\nwait 4\n"))
    return false;
  std::vector<double> frames;
  std::vector<std::vector<ostov::PassClock::Entry>> runs;
  playtest::Marksman marksman(*host, [&] {
    const BulletCamera* camera = host->GetWorld().FindFirst<BulletCamera>(true);
    const bool riding = camera != nullptr && camera->GetObject().ActiveInHierarchy();
    const auto start = std::chrono::steady_clock::now();
    host->Frame(kFrame);
    // Headless, a frame is drawn only when it is captured: the aim is not.
    if (!riding) return true;
    ostov::PassClock& clock = host->GetRenderer().Clock();
    clock.Clear();
    clock.SetEnabled(true);
    host->Capture();
    clock.SetEnabled(false);
    frames.push_back(Seconds(start) * 1000);
    // The passes of the ride to the target, where the bullet is in view.
    const BulletCamera* after = host->GetWorld().FindFirst<BulletCamera>(true);
    if (after != nullptr && !after->IsTarget()) runs.push_back(clock.Entries());
    return true;
  });
  const std::string failure = marksman.Shoot("Plate100");
  if (!failure.empty()) std::fprintf(stderr, "bench: the shot failed: %s\n", failure.c_str());
  if (frames.empty()) {
    std::fprintf(stderr, "bench: the bullet camera never took the shot over\n");
    return false;
  }
  ReportPasses("ride", runs);
  std::printf("Training.bullet_frame_ms %s\n", ostov::FormatFixed(MedianMs(frames), 1).c_str());
  std::printf("Training.bullet_worst_ms %s\n",
              ostov::FormatFixed(*std::max_element(frames.begin(), frames.end()), 1).c_str());
  std::printf("Training.bullet_frames %zu\n", frames.size());
  return true;
}

// Seconds since this process began, as the kernel counts it (to a clock tick).
double ProcessAge() {
  std::ifstream statFile("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which may hold spaces, start with the third.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22; ++i) fields >> field;
  double startTicks = 0;
  fields >> startTicks;
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  return uptime - startTicks / double(sysconf(_SC_CLK_TCK));
}

// The game as it starts, until the main menu is drawn with its campaign button ready for a tap.
bool Start() {
  auto host = MakeHost();
  if (!host) return false;
  if (!StartGame(*host)) {
    std::fprintf(stderr, "bench: the game did not start\n");
    return false;
  }
  auto usable = [&] {
    const auto button = ostov::UiInspector(host->Ui()).Find("Campaign");
    return button && !button->Hidden && !button->Covered && button->Interactable;
  };
  for (int frame = 0; !usable(); ++frame) {
    if (frame > 600) {
      std::fprintf(stderr, "bench: the main menu did not come up in 10 s of play\n");
      return false;
    }
    host->Frame(1.0F / 60);
  }
  host->Capture();
  std::printf("start.menu_s %s\n", ostov::FormatFixed(ProcessAge(), 2).c_str());
  return true;
}

double ResidentMb() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What a round of scene switches may leave held, MB: a fraction of any scene's own memory.
constexpr double kSwitchGrowthMb = 8;

// Scene switches as the menus ask for them, each gameplay scene drawn once, the main menu in
// between; what the process holds after the first round trip, after the round and at the end.
bool Switches(int count) {
  auto host = MakeHost();
  if (!host) return false;
  if (!StartGame(*host)) {
    std::fprintf(stderr, "bench: the game did not start\n");
    return false;
  }
  struct Launch {
    const char* scene;
    const char* content;  // the scenario's content key; null: a plain scene
    bool package;         // loaded by key, as a content package
  };
  constexpr Launch kLaunches[] = {{"Kelmor0", nullptr, false},
                                  {"Kelmor1", "Kelmor1Scene2", true},
                                  {"Tournament", "SilhouetteLong", true},
                                  {"TournamentTir", "SilhouetteShort", false},
                                  {"PracticeShoting", "PracticeShoting1", true},
                                  {"Training", nullptr, false}};
  auto reach = [&](const std::string& scene) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      host->Frame(1.0F / 60);
      const SceneHelper* service = SceneHelper::Instance();
      if (host->GetWorld().FindScene(scene) != nullptr && service != nullptr && service->DoneLoading() &&
          host->GetWorld().FindWithTag("LoadingScreen").empty()) {
        for (int i = 0; i < 10; ++i) host->Frame(1.0F / 60);
        host->Capture();
        return true;
      }
    }
    std::fprintf(stderr, "bench: the scene %s did not come in a minute of play\n", scene.c_str());
    return false;
  };
  if (!reach("Main")) return false;
  // Each gameplay scene once fills the caches that live for the whole game (shader variants,
  // sounds, glyphs); from there on a round of switches should end where it began.
  const int round = int(2 * std::size(kLaunches));
  // What the menu holds swings by tens of MB with the scene it comes back from, by what that
  // scene's frames left in the allocator's free lists, which only adds to what is held: each
  // figure after the round is the least of three returns, the three after the round and the
  // run's last three (with 30 switches both come back from the same three scenes).
  constexpr int kReturns = 3;
  double first = 0;
  std::vector<double> roundEnd;
  std::vector<double> runEnd;
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 1) {
      SceneHelper::LoadLevel("Main", false);
      if (!reach("Main")) return false;
      const double resident = ResidentMb();
      if (i == 1) first = resident;
      if (i > round && int(roundEnd.size()) < kReturns) roundEnd.push_back(resident);
      runEnd.push_back(resident);
      if (int(runEnd.size()) > kReturns) runEnd.erase(runEnd.begin());
      continue;
    }
    const Launch& launch = kLaunches[std::size_t(i / 2) % std::size(kLaunches)];
    GameSettings::ContentKeys.clear();
    if (launch.content != nullptr) GameSettings::ContentKeys.emplace_back(launch.content);
    if (launch.package)
      SceneHelper::LoadBrenvarLevel(launch.scene);
    else
      SceneHelper::LoadLevel(launch.scene, launch.content != nullptr);
    if (!reach(launch.scene)) return false;
  }
  const double afterRound = roundEnd.empty() ? 0 : *std::min_element(roundEnd.begin(), roundEnd.end());
  const double last = runEnd.empty() ? ResidentMb() : *std::min_element(runEnd.begin(), runEnd.end());
  std::printf("switches.rss_mb %s after 2, %s after %d, %s after %d\n", ostov::FormatFixed(first, 0).c_str(),
              ostov::FormatFixed(afterRound, 0).c_str(), round, ostov::FormatFixed(last, 0).c_str(), count);
  if (count >= round + 4 * kReturns) {
    const double growth = last - afterRound;
    std::printf("switches.growth_mb %s\n", ostov::FormatFixed(growth, 0).c_str());
    if (growth > kSwitchGrowthMb) {
      std::fprintf(stderr, "bench: %s MB more held after %d switches than after %d\n",
                   ostov::FormatFixed(growth, 0).c_str(), count, round);
      return false;
    }
  }
  return true;
}

void PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mb %ld\n", usage.ru_maxrss / 1024);
}

// The figures of every benchmark, each run in a process of its own so that one scene's memory
// and caches do not weigh on the next; a table of them against their limits at the end.
constexpr const char* kGameplayScenes[] = {"Main",    "Training", "PracticeShoting", "Kelmor0",      "Kelmor0Network",
                                           "Kelmor1", "Kelmor3",  "Tournament",      "TournamentTir"};
// The scenes whose first shots, hits and kills are timed frame by frame.
constexpr const char* kPlayedScenes[] = {"Training", "PracticeShoting", "Kelmor0", "Kelmor1", "TournamentTir"};

struct Limit {
  const char* suffix;  // the end of a figure's name
  double most;
};
constexpr Limit kLimits[] = {{"start.menu_s", 1},      {".load_s", 3},
                             {".logic_ms", 1},         {".frame_ms", 33},
                             {".scope_frame_ms", 33},  {".bullet_frame_ms", 33},
                             {".draw_calls", 300},     {"solver.shot_ms", 0.4},
                             {"peak_rss_mb", 400},     {"switches.growth_mb", kSwitchGrowthMb},
                             {".play_new_shaders", 0}, {".play_new_meshes", 0},
                             {".play_new_sounds", 0}};

const Limit* LimitOf(const std::string& name) {
  for (const Limit& l : kLimits) {
    const std::string suffix = l.suffix;
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return &l;
  }
  return nullptr;
}

// Runs this program again with `arguments`, passing its figures through; false when it failed.
bool Child(const std::string& arguments, std::vector<std::pair<std::string, std::string>>& figures) {
  char self[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (length <= 0) return false;
  const std::string command = "'" + std::string(self, std::size_t(length)) + "' " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char line[1024];
  while (std::fgets(line, sizeof(line), pipe) != nullptr) {
    std::fputs(line, stdout);
    std::fflush(stdout);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // A figure is a line "name value"; whatever else a play prints passes through.
    const std::size_t space = text.find(' ');
    if (space == std::string::npos || space + 1 >= text.size()) continue;
    const std::string name = text.substr(0, space);
    const bool named = std::all_of(name.begin(), name.end(),
                                   [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.'; });
    const char first = text[space + 1];
    if (!named || name.find('_') == std::string::npos || !(std::isdigit((unsigned char)first) || first == '-'))
      continue;
    figures.emplace_back(name, text.substr(space + 1));
  }
  return pclose(pipe) == 0;
}

int All() {
  std::vector<std::pair<std::string, std::string>> figures;
  std::vector<std::string> failed;
  auto run = [&](const std::string& arguments) {
    if (!Child(arguments, figures)) failed.push_back(arguments);
  };
  run("solver");
  run("start");
  for (const char* scene : kGameplayScenes) {
    std::vector<std::pair<std::string, std::string>> own;
    if (!Child(std::string("scene ") + scene, own)) failed.push_back(std::string("scene ") + scene);
    for (auto& [name, value] : own) {
      // Each scene's process gives its own peak.
      if (name == "peak_rss_mb") name = std::string(scene) + ".peak_rss_mb";
      figures.emplace_back(name, value);
    }
  }
  for (const char* scene : kPlayedScenes) run(std::string("play ") + scene + " 20");
  run("bullet");
  run("switches 30");

  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  std::printf("\n| figure | value | at most |\n|---|---|---|\n");
  for (const auto& [name, value] : figures) {
    const Limit* limit = LimitOf(name);
    const double number = std::atof(value.c_str());
    const char* mark = limit != nullptr && number > limit->most ? " **over**" : "";
    std::printf("| %s | %s%s | %s |\n", name.c_str(), value.c_str(), mark,
                limit != nullptr ? ostov::FormatShortest(limit->most).c_str() : "");
  }
  std::printf("\nload average at the end: %s on %ld cores\n", ostov::FormatFixed(load, 1).c_str(),
              sysconf(_SC_NPROCESSORS_ONLN));
  for (const std::string& f : failed) std::fprintf(stderr, "bench: %s failed\n", f.c_str());
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  if (which == "all") return All();
  // The open map asks the internet first: a server on loopback answers it.
  ostov::LoopbackHttpServer internet;
  internet.SetRoute("/", {200, "ok"});
  ostov::HttpClient::Install(std::make_unique<ostov::CurlHttpClient>(internet.Url("")));
  if (which == "start") return Start() ? 0 : 1;
  if (which == "bullet") return BulletRide() ? 0 : 1;
  if (which == "play") {
    if (argc < 3) {
      std::fprintf(stderr, "bench: play takes the scene's name and seconds of play, e.g. bench play Training 30\n");
      return 2;
    }
    return PlayScene(argv[2], argc > 3 ? std::atof(argv[3]) : 30) ? 0 : 1;
  }
  if (which == "logic") {
    if (argc < 3) {
      std::fprintf(stderr,
                   "bench: logic takes the scene's name and a count of frames, e.g. bench logic Kelmor0 1000\n");
      return 2;
    }
    return Logic(argv[2], argc > 3 ? std::max(std::atoi(argv[3]), 1) : 1000) ? 0 : 1;
  }
  if (which == "passes") {
    if (argc < 3) {
      std::fprintf(stderr,
                   "bench: passes takes the scene's name and a count of frames, e.g. bench passes Kelmor0 30\n");
      return 2;
    }
    bool detailed = false;
    std::string shots;
    for (int i = 4; i < argc; ++i) {
      const std::string option = argv[i];
      if (option == "materials") detailed = true;
      if (option.rfind("shots=", 0) == 0) shots = option.substr(6);
    }
    return Passes(argv[2], argc > 3 ? std::max(std::atoi(argv[3]), 1) : 30, detailed, shots) ? 0 : 1;
  }
  if (which == "switches") return Switches(argc > 2 ? std::max(std::atoi(argv[2]), 2) : 30) ? 0 : 1;
  if (which == "scene") {
    if (argc < 3) {
      std::fprintf(stderr, "bench: scene takes the scene's name, e.g. bench scene Training\n");
      return 2;
    }
    if (!Scene(argv[2])) return 1;
    PeakMemory();
    return 0;
  }
  if (which != "solver") {
    std::fprintf(
        stderr,
        "bench: unknown benchmark %s (known: all, start, solver, play, bullet, logic, passes, switches, scene NAME)\n",
        which.c_str());
    return 2;
  }
  Solver();
  return 0;
}

// Times the game's hot paths and prints one "name value" a line.
//   bench           every benchmark
//   bench solver    solver.shot_ms: the median time of one aimed ORSIS338 shot, all its points

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/ballistic.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"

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

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "all";
  if (which != "all" && which != "solver") {
    std::fprintf(stderr, "bench: unknown benchmark %s (known: solver)\n", which.c_str());
    return 2;
  }
  Solver();
  return 0;
}

#pragma once
// The exercises of the three practice courses: what each asks, where and how it is shot.

#include <array>
#include <string>

namespace talvorek::practice {

enum class Wind { Calm, AlongX, AlongZ, Random };
enum class Stance { Standing, Crouching, Lying };

// The fifteen zones of the range, in the controller's order.
enum Zone : int {
  Z50,
  Z100,
  Z150,
  Z200,
  Z300,
  Z400,
  ZHouse,
  ZMove,
  ZGong,
  Z500,
  ZMove2,
  Z550_700,
  ZBuild,
  ZLong,
  ZLong2,
};

struct Exercise {
  std::array<int, 6> Zones;  // -1 past the last
  int Mask;                  // the kinds of figure taking part
  int TargetCount;           // hits needed
  int MinimalPoints;         // points needed instead; 0: hits
  int Cartridges;
  float Time;  // s
  int Position;
  practice::Stance Stance;
  bool Walking;
  practice::Wind Wind;
  bool Last;  // the last of its course
  const char* Text;
};

// The exercise at `index`, 0..22; null outside.
const Exercise* ExerciseAt(int index);

}  // namespace talvorek::practice

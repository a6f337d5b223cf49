#pragma once
// The exercises of the three practice courses: what each asks, where and how it is shot.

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
  ZoneCount,
};

struct Exercise {
  unsigned Zones;     // bit 1 << Zone for each zone taking part
  int Mask;           // the kinds of figure taking part
  int TargetCount;    // hits needed
  int MinimalPoints;  // points needed instead; 0: hits
  int Cartridges;
  float Time;    // s
  int Position;  // the firing point's start position
  practice::Stance Stance;
  bool Walking;
  practice::Wind Wind;
  bool Last;  // the last of its course
  const char* Text;

  bool Has(Zone zone) const { return (Zones >> zone & 1U) != 0; }
};

// The exercise at `index`, 0..22; null outside.
const Exercise* ExerciseAt(int index);

}  // namespace talvorek::practice

#pragma once
// One sampled point of a computed trajectory, or one row of a rifle's drop table.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ballistics/bullets/bullet.h"
#include "ballistics/rifles/rifle_kinds.h"
#include "engine/base/math.h"

namespace talvorek {

struct BulletSegementPath {
  // Only the members' own initialisers: a trajectory makes two thousand of these, and value
  // initialisation would first clear each whole point and then write it again.
  BulletSegementPath() {}
  std::shared_ptr<IBullet> Bullet;      // first point of a shot: the bullet fired
  ostov::Vec3 Point{0, 0, 0};           // world position, m
  float localTime = 0;                  // engine time, s, at which the flying bullet passed here
  double Speed = 0;                     // m/s
  std::chrono::milliseconds Time{0};    // time of flight from the muzzle
  double Energy = 0;                    // J
  double VMil = 0;                      // drop below the line of sight, mrad
  double HMil = 0;                      // lateral offset, mrad, right positive
  double DistancAccurate = 0;           // distance along the line of sight, m
  double Drop = 0;                      // below the line of sight, m, down positive
  double HorizontalOffset = 0;          // lateral offset, m, right positive
  double HorizontalDeflection = 0;      // lead for a target crossing at 5 km/h, cm
  double HorizontalDeflectionMill = 0;  // that lead, mrad
  float Distance = 0;                   // row label: (index + 1) x step - 1
  int VClick = 0;                       // elevation correction, clicks, dial-up positive
  int HClick = 0;                       // windage correction, clicks, right positive
  int HorizontalDeflectionClick = 0;    // that lead, windage clicks
  bool IsAudio = false;                 // first point of a remote shot: the flying bullet is heard
  bool IsVerifyTarget = false;          // the flying bullet has passed and tested this point
  bool IsSurpriseAttack = false;        // first point of a remote shot: it belongs to a surprise attack
  std::chrono::milliseconds LowTime{0};
  // Who fired, on the first point of a remote shooter's shot; empty for the player's own.
  std::array<uint8_t, 16> ConnectionID{};
  std::string GlobalID;
  int ShotID = 0;
  RiflesEnum RifleType = RiflesEnum::None;
};

using Trajectory = std::vector<BulletSegementPath>;

}  // namespace talvorek

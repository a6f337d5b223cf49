#pragma once
// Every trajectory of the game: drop tables, wind tables, aimed shots and shots from the hip.
// A run zeroes the rifle, splits the wind along and across the shot, integrates the flight in
// 1 ms steps and samples it every `step` metres along the line of sight.

#include <optional>

#include "ballistics/bullets/bullet.h"
#include "ballistics/solver/environment.h"
#include "ballistics/solver/integrator.h"
#include "ballistics/solver/trajectory_point.h"
#include "engine/base/math.h"

namespace talvorek {

class IWeapon;

// One run: its inputs and the integrator it flies. Made per call.
class BallisticCalculator {
 public:
  explicit BallisticCalculator(int distance) : Distance(distance) {}

  double Bar = 0;   // hPa
  talvorek::Bc Bc;  // serves the zeroing pass, then the run
  double Bk = 0;
  bool IsUseExtendedBk = false;
  double Bk910 = 0, Bk830_900 = 0, Bk600_830 = 0, Bk380_600 = 0, Bk300_380 = 0, Bk300 = 0;
  double BulletSpeed = 0;  // m/s
  double BulletUgol = 0;   // launch angle above the line of sight, degrees
  std::string Drag;
  double Mass = 0;                                // g
  double Pricel = 0;                              // line of sight above the bore, mm
  double TabSpeedWind = 0;                        // cross wind, m/s, where there is no wind vector
  std::optional<ostov::Vec3> TabSpeedWindVector;  // world wind of a real shot
  double Termometer = 0;                          // degrees C
  double Tvist = 0;                               // m per turn; 0: no spin drift
  int Distance = 0;                               // the sampling index stays below it
  double TargetAngle = 0;                         // degrees
  double Psi = 0;                                 // %
  ostov::Vec3 BulletStartPosition{0, 0, 0};
  ostov::Vec3 BulletShotDirection{0, 0, 1};
  double RifleDistanceShot = 0;     // zero range, m
  double HorizontalClickPrice = 0;  // mrad
  double VerticalClickPrice = 0;    // mrad
  int Step = 1;                     // sampling step, m

  // The fall (negative) at `dist` metres of a flat launch at the shot's temperature in standard,
  // still, level air, without spin: one pass, no refinement.
  double PoiskUgol(double dist);
  // Flies the run and samples it.
  Trajectory Calc();

 private:
  void LoadBullet();
};

class Ballistic {
 public:
  // Drop table: sight height, zeroing and spin drift, no wind.
  static Trajectory CalculateDownTable(const IBullet& bullet, const IWeapon& rifle, const IShotEnvironment& weather,
                                       const ostov::Vec3& start, const ostov::Vec3& direction, int step);
  // Wind table: no sight height, no zeroing, no spin drift, the weather's SpeedWind across.
  static Trajectory CalculateDownTableWithoutDerivation(const IBullet& bullet, const IWeapon& rifle,
                                                        const IShotEnvironment& weather, const ostov::Vec3& start,
                                                        const ostov::Vec3& direction, int step);
  // Aimed shot: sight height, zeroing, spin drift and the wind vector.
  static Trajectory CalculateBallisticForShot(const IBullet& bullet, const IWeapon& rifle,
                                              const IShotEnvironment& weather, const ostov::Vec3& start,
                                              const ostov::Vec3& direction, int step);
  // Shot without the scope: no sight height, no zeroing; spin drift and the wind vector.
  static Trajectory CalculateBallisticForHipShot(const IBullet& bullet, const IWeapon& rifle,
                                                 const IShotEnvironment& weather, const ostov::Vec3& start,
                                                 const ostov::Vec3& direction, int step);
  // The common body. `step` below 1 is taken as 1.
  static Trajectory Calculate(const IBullet& bullet, const IWeapon& rifle, const IShotEnvironment& weather,
                              const ostov::Vec3& start, const ostov::Vec3& direction, bool isDropTable,
                              bool isDerivation, bool isRealShot, int step);
};

}  // namespace talvorek

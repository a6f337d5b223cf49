#pragma once
// The state of one bullet in flight and the step that advances it by Dt. It works in the frame
// of the line of sight: x along it (tilted by the inclination), y up across it, z to the right.

#include <array>
#include <string>

#include "ballistics/solver/drag.h"

namespace talvorek {

class Bc {
 public:
  double Air = 0;          // air density, kg/m^3
  double Psi = 55;         // relative humidity, %
  double Bar = 1013.2472;  // pressure, hPa
  double Be = 100;         // kinetic energy, J
  double Bk = 0.37;        // single ballistic coefficient
  bool IsMultiBK = false;  // use the six band coefficients
  double Bk910 = 0.37;
  double Bk830_900 = 0.37;
  double Bk600_830 = 0.37;
  double Bk380_600 = 0.37;
  double Bk300_380 = 0.37;
  double Bk300 = 0.37;
  double Bm = 9;                     // bullet mass, g
  double BulletSpeed = 800;          // muzzle speed, m/s
  double BulletUgol = 1;             // launch angle above the line of sight, degrees
  double TargetAngle = 0;            // inclination of the line of sight, degrees, up positive
  double Dt = 0.001;                 // integration step, s
  double K = 0.005;                  // spin-drift factor
  double Sspeed = 0;                 // speed of sound, m/s
  double T = 0;                      // time of flight, s
  double Temper = 15;                // degrees C
  double Tvist = 0;                  // barrel twist, m per turn; 0 switches spin drift off
  double V = 0;                      // air speed during a step, ground speed after it, m/s
  double Vd_s = 0;                   // spin-drift scale of the last step
  double vdX = 0, vdY = 0, vdZ = 0;  // spin-drift velocity increment of the last step, m/s
  double vpX = 0, vpY = 0, vpZ = 0;  // air velocity relative to the bullet, m/s
  double vvX = 0, vvY = 0, vvZ = 0;  // wind along the line of sight, up, to the right, m/s
  double vX = 0, vY = 0, vZ = 0;     // bullet velocity, m/s
  double w = 0;                      // spin, turns/s
  double X = 0, Y = 0, Z = 0;        // position, m

  const std::string& Drag() const { return _drag; }
  // Picks the drag law by name, once for the whole flight.
  void SetDrag(const std::string& name);

  // Speed of sound from the temperature, and the launch velocity.
  void SoundSpeed();
  // Density of humid air.
  void AirMass();
  // Ground speed and kinetic energy.
  void Energy();
  // One step of Dt, then Energy().
  void Integral() {
    Advance();
    Energy();
  }
  // One step of Dt without the ground speed and energy, for loops that read them only now and then:
  // call Energy() before reading V or Be.
  void Advance();
  double R_funktion(double mach) const { return _dragFunction(mach); }

 private:
  std::string _drag = "G1";
  DragFunction _dragFunction = &G1_funktion;
  // Gravity's share along and across the line of sight, kept for the inclination it was made for.
  double _inclination = 0;
  double _gravitySin = 0;
  double _gravityCos = 1;
  double _airSpeed = 0;  // |vp| of the last step
  double _dragAir = -1;
  double _dragSoundSpeed = -1;
  double _dragScale = 0;
  double _inverseSoundSpeed = 0;
};

}  // namespace talvorek

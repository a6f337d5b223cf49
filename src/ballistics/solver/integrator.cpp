#include "ballistics/solver/integrator.h"

#include <cmath>
#include <numbers>

namespace talvorek {

namespace {

// 1.2249779 kg/m^3 times 341.5^2: the drag laws are given for that air.
constexpr double kReferenceAir = 142859.6748596518;
constexpr double kGravity = 9.81;
// The inclination is turned to radians with pi in single precision.
constexpr double kSinglePi = 3.1415927410125732;

}  // namespace

void Bc::SetDrag(const std::string& name) {
  _drag = name;
  _dragFunction = DragFunctionOf(DragLawByName(name));
}

void Bc::SoundSpeed() {
  Sspeed = 20.11784 * std::sqrt(Temper + 273.15);
  vX = BulletSpeed * std::cos(BulletUgol * std::numbers::pi / 180);
  vY = BulletSpeed * std::sin(BulletUgol * std::numbers::pi / 180);
}

void Bc::AirMass() {
  const double tk = Temper + 273.15;
  const double saturation = 6.1078 * std::pow(10.0, (7.5 * tk - 2048.625) / (tk - 35.85)) / 10;
  const double vapour = Psi / 100 * saturation;
  Air = (vapour / (461.495 * tk) + (Bar / 10 - vapour) / (287.058 * tk)) * 1000;
}

void Bc::Energy() {
  V = std::sqrt(vX * vX + vY * vY + vZ * vZ);
  Be = V * V * Bm / 2000;
}

void Bc::Advance() {
  const bool first = T == 0;
  if (first && Tvist != 0) w = vX / Tvist;
  const double pX = first ? -vX : vpX;
  const double pY = first ? -vY : vpY;
  const double pZ = first ? -vZ : vpZ;

  vpX = vvX - vX;
  vpY = vvY - vY;
  vpZ = vvZ - vZ;
  V = std::sqrt(vpX * vpX + vpY * vpY + vpZ * vpZ);
  // |p| is the last step's air speed, the same sum of the same squares.
  const double previous = first ? std::sqrt(pX * pX + pY * pY + pZ * pZ) : _airSpeed;
  _airSpeed = V;

  double c = Bk;
  if (IsMultiBK) {
    if (V >= 910) {
      c = Bk910;
    } else if (V >= 830) {
      c = Bk830_900;
    } else if (V >= 600) {
      c = Bk600_830;
    } else if (V >= 380) {
      c = Bk380_600;
    } else if (V >= 300) {
      c = Bk300_380;
    } else {
      c = Bk300;
    }
  }
  // The air's share of the drag, Air x Sspeed^2 / the reference, stays for the whole pass.
  if (Air != _dragAir || Sspeed != _dragSoundSpeed) {
    _dragAir = Air;
    _dragSoundSpeed = Sspeed;
    _dragScale = Air * (Sspeed * Sspeed) / kReferenceAir;
    _inverseSoundSpeed = 1 / Sspeed;
  }
  // Each step waits on the last, so the divisions along the way from the air speed to the drag are
  // multiplications here: the inverses are made beside the drag law, not after it.
  const double inverseV = 1 / V;
  const double a = _dragFunction(V * _inverseSoundSpeed) * (_dragScale / c);

  if (TargetAngle != _inclination) {
    _inclination = TargetAngle;
    const double angle = -TargetAngle * kSinglePi / 180;
    _gravitySin = std::sin(angle);
    _gravityCos = std::cos(angle);
  }
  const double aPerV = a * inverseV;
  const double ax = aPerV * vpX + kGravity * _gravitySin;
  const double ay = aPerV * vpY - kGravity * _gravityCos;
  const double az = aPerV * vpZ;

  if (Tvist != 0) {
    const double qX = vpY * pZ - vpZ * pY;
    const double qY = vpZ * pX - vpX * pZ;
    const double qZ = vpX * pY - vpY * pX;
    Vd_s = K * w / (previous * V);
    vdX = Vd_s * qX;
    vdY = Vd_s * qY;
    vdZ = Vd_s * qZ;
    vX += vdX;
    vY += vdY;
    vZ += vdZ;
  }

  vX += ax * Dt;
  vY += ay * Dt;
  vZ += az * Dt;
  X += Dt * vX;
  Y += Dt * vY;
  Z += Dt * vZ;
  T += Dt;
}

}  // namespace talvorek

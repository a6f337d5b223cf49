/*
 * Turns a bullet, a rifle and the weather into a list of sampled trajectory points. The four named
 * entry points differ only in the flags they pass to Calculate, which fills a fresh
 * BallisticCalculator, finds the launch angle with PoiskUgol if the rifle is to be zeroed, and
 * then flies the run with Calc. Both passes use the same integrator, so each reloads the bullet
 * and resets the motion first. The zeroing pass has to come before the twist, wind and incline are
 * set, because it relies on their absence.
 */
#include "ballistics/solver/ballistic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ballistics/rifles/weapon.h"
#include "engine/base/format.h"

namespace talvorek {

namespace {

// Ends both flight loops even when a slow bullet never reaches the distance asked for.
constexpr double kMaxFlight = 10;  // s
// The lead of a target crossing at 5 km/h, cm/s, as a single-precision constant.
constexpr double kLeadPerSecond = static_cast<double>(138.888885F);

// The unit vector of v, or zero when v is too short to have a direction.
ostov::Vec3 Normalized(const ostov::Vec3& v) {
  // The threshold avoids a division by zero. Still air thus gets a zero direction, and its speed
  // of 0 makes both wind parts 0.
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length > 1e-5F ? v / length : ostov::Vec3(0, 0, 0);
}

// The price is a divisor and must not be zero. For example, 1.26 mrad at 0.1 mrad per click is
// 12.6, which gives 13 clicks.
int Clicks(double mil, double clickPrice) { return ostov::RoundToInt(mil / clickPrice); }

// The integrator's state at a sampling index.
struct Sample {
  // Metres and seconds, with drop counted positive below the line of sight, the opposite sign to
  // the integrator's Y.
  double x, drop, z, t;
  double vX, vY, vZ;
};

}  // namespace

// Puts the bullet back at the muzzle, since the zeroing pass leaves the integrator at the far end
// of its flight. Launch angle, time and side speeds are left to the caller.
void BallisticCalculator::LoadBullet() {
  Bc.BulletSpeed = BulletSpeed;
  Bc.Bk = Bk;
  Bc.IsMultiBK = IsUseExtendedBk;
  if (IsUseExtendedBk) {
    Bc.Bk910 = Bk910;
    Bc.Bk830_900 = Bk830_900;
    Bc.Bk600_830 = Bk600_830;
    Bc.Bk380_600 = Bk380_600;
    Bc.Bk300_380 = Bk300_380;
    Bc.Bk300 = Bk300;
  }
  Bc.SetDrag(Drag);
  Bc.X = 0;
  Bc.Z = 0;
  // Y = 0 is the line of sight, so with a sight height of 68 mm the bullet starts at -0.068 m.
  Bc.Y = -Pricel / 1000;
}

double BallisticCalculator::PoiskUgol(double dist) {
  LoadBullet();
  Bc.BulletUgol = 0;
  Bc.T = 0;
  Bc.vY = 0;
  Bc.vZ = 0;
  Bc.Dt = 0.001;
  Bc.Temper = Termometer;
  // Still 0 when Calculate calls this, as the rifle's twist is copied only afterwards; that keeps
  // spin drift out of the zero.
  Bc.Tvist = Tvist;
  // A fixed pressure, not the weather's: of the weather, only the temperature affects the zero.
  Bc.Bar = 1000.05;
  Bc.SoundSpeed();
  Bc.AirMass();
  while (!(Bc.T > kMaxFlight || Bc.X > dist)) Bc.Advance();
  // Includes the sight height the bullet started below the line, so the angle made from it covers
  // both the fall and the sight offset.
  return Bc.Y;
}

Trajectory BallisticCalculator::Calc() {
  LoadBullet();
  Bc.BulletUgol = BulletUgol;
  Bc.TargetAngle = TargetAngle;

  const ostov::Vec3 direction = BulletShotDirection;
  // Splits the world wind into a part along the shot, positive when it blows downrange, and a part
  // across it. A wind of (3, 0, 4) on a shot along (0, 0, 1) has speed 5 and c = 0.8, giving 4
  // along and 3 across.
  if (TabSpeedWindVector) {
    const ostov::Vec3 wind = *TabSpeedWindVector;
    const float speed = std::sqrt(wind.x * wind.x + wind.y * wind.y + wind.z * wind.z);
    const ostov::Vec3 n = Normalized(wind);
    const float c = n.x * direction.x + n.y * direction.y + n.z * direction.z;
    float along = std::abs(c) * speed;
    if (!(c > 0)) along = -along;
    // Rounding can put c^2 a hair above 1 for a wind along the shot.
    float cross = std::sqrt(std::max(0.0F, 1 - c * c)) * speed;
    // The square root loses the side, so the sign is restored here: positive blows towards
    // `right`, which is +x for a shot along +z.
    if (n.x * direction.z - n.z * direction.x < 0) cross = -cross;
    Bc.vvX = along;
    Bc.vvY = 0;
    Bc.vvZ = cross;
  } else {
    Bc.vvZ = TabSpeedWind;
  }

  Bc.T = 0;
  Bc.vY = 0;
  Bc.vZ = 0;
  Bc.Dt = 0.001;
  Bc.Bm = Mass;
  Bc.Temper = Termometer;
  Bc.Tvist = Tvist;
  Bc.Bar = Bar;
  Bc.Psi = Psi;
  Bc.SoundSpeed();
  Bc.AirMass();
  Bc.Energy();

  // The horizontal to the right of the shot; none for a vertical shot.
  const ostov::Vec3 down(0, -1, 0);
  const ostov::Vec3 right = Normalized(glm::cross(direction, down));

  // First the flight, keeping the state at every sampling index; then the points. Keeping the
  // two apart lets the flight run without waiting on the bookkeeping of each point.
  std::vector<Sample> samples;
  // The loop below takes at most (Distance - 1) / Step samples, 2000 for a Distance of 2001 and a
  // Step of 1. Without the test, a Distance of 0 would turn into a huge unsigned size.
  if (Distance > Step) samples.reserve(static_cast<size_t>((Distance - 1) / Step));
  for (int i = Step; i < Distance; i += Step) {
    // Stored before flying on to i, so the first row is the muzzle. With Step 1, row 99 holds the
    // first state at or beyond 99 m.
    samples.push_back({Bc.X, -Bc.Y, Bc.Z, Bc.T, Bc.vX, Bc.vY, Bc.vZ});
    while (Bc.X < i) {
      Bc.Advance();
      if (Bc.T > kMaxFlight) break;
    }
    // The inner break leaves only the flight loop. Stopping here makes the result shorter than the
    // distance asked for, so readers must check the row count, as FillVerticalCorrectionMap does.
    if (Bc.T > kMaxFlight) break;
  }

  // The points are built in place: a temporary of this size, moved in and destroyed, costs more
  // than the arithmetic of the point.
  Trajectory points(samples.size());
  for (size_t k = 0; k < samples.size(); ++k) {
    const Sample& s = samples[k];
    BulletSegementPath& p = points[k];
    // Metres of drop over metres of range, in mrad: 0.5 m at 500 m is 1 mrad, or 10 clicks of 0.1.
    // The muzzle row has x = 0 and takes 0 instead of dividing by it.
    const double vMil = s.x > 0 ? s.drop * 1000 / s.x : 0;
    const double hMil = s.x > 0 ? s.z * 1000 / s.x : 0;
    const double lead = s.t * kLeadPerSecond;
    // The lead is in centimetres, hence the factor 10: 0.8 s gives about 111 cm, which at 500 m is
    // 2.2 mrad.
    const double leadMil = s.x > 0 ? lead * 10 / s.x : 0;
    const double speed = std::sqrt(s.vX * s.vX + s.vY * s.vY + s.vZ * s.vZ);
    ostov::Vec3 point = BulletStartPosition + direction * static_cast<float>(s.x);
    // Drop is applied straight down in the world, not at right angles to the shot, also when the
    // shot is inclined.
    point = point + down * static_cast<float>(s.drop);
    p.Point = point + right * static_cast<float>(s.z);
    p.Speed = speed;
    p.Time = std::chrono::milliseconds(ostov::RoundToInt(s.t * 1000));
    // Grams and m/s to joules: 10 g at 800 m/s is 3200 J.
    p.Energy = speed * speed * Mass / 2000;
    p.VMil = vMil;
    p.HMil = hMil;
    p.DistancAccurate = s.x;
    p.Drop = s.drop;
    p.HorizontalOffset = s.z;
    p.HorizontalDeflection = lead;
    p.HorizontalDeflectionMill = leadMil;
    p.Distance = static_cast<float>(static_cast<int>(k + 1) * Step - 1);
    p.VClick = Clicks(vMil, VerticalClickPrice);
    p.HClick = Clicks(hMil, HorizontalClickPrice);
    p.HorizontalDeflectionClick = Clicks(leadMil, HorizontalClickPrice);
  }
  return points;
}

Trajectory Ballistic::Calculate(const IBullet& bullet, const IWeapon& rifle, const IShotEnvironment& weather,
                                const ostov::Vec3& start, const ostov::Vec3& direction, bool isDropTable,
                                bool isDerivation, bool isRealShot, int step) {
  BallisticCalculator run(rifle.BallisticTableLength);
  run.Step = std::max(step, 1);
  run.BulletUgol = 0;

  run.BulletSpeed = bullet.BulletSpeed();
  run.Mass = bullet.BulletMass();
  run.Bk = bullet.BulletBallisticFactor();
  run.Drag = bullet.BulletDrag();
  const auto& bands = bullet.BulletBallisticFactorSpeed();
  // The bands replace the single factor only as a full set of six; with fewer, at() would throw on
  // a missing key, so Bk serves alone.
  if (bands && bands->size() == 6) {
    run.IsUseExtendedBk = true;
    run.Bk910 = bands->at(SpeedPeriod::Bk910);
    run.Bk830_900 = bands->at(SpeedPeriod::Bk830_900);
    run.Bk600_830 = bands->at(SpeedPeriod::Bk600_830);
    run.Bk380_600 = bands->at(SpeedPeriod::Bk380_600);
    run.Bk300_380 = bands->at(SpeedPeriod::Bk300_380);
    run.Bk300 = bands->at(SpeedPeriod::Bk300);
  }

  // Despite its name, isDropTable switches off sight height and zeroing. The wind table and the
  // hip shot pass true, while the drop table itself passes false.
  run.Pricel = isDropTable ? 0 : rifle.RiflePricelHeigth;
  run.RifleDistanceShot = rifle.RifleDistanceShot;
  run.HorizontalClickPrice = rifle.HorizontalClickPrice;
  run.VerticalClickPrice = rifle.VerticalClickPrice;
  run.Termometer = weather.Temp();

  if (!isDropTable && run.RifleDistanceShot > 0) {
    const double fall = run.PoiskUgol(run.RifleDistanceShot);
    // A fall of 0.6 m at 300 m gives a launch angle of about 0.115 degrees. A rifle with zero
    // range 0 skips this and keeps the angle at 0.
    run.BulletUgol = std::atan2(std::abs(fall), run.RifleDistanceShot) * 180 / std::numbers::pi;
  }

  if (isDerivation) {
    run.Tvist = rifle.RifleTvist;
    if (!isRealShot) {
      run.TabSpeedWind = 0;
      run.TabSpeedWindVector.reset();
    }
  } else {
    run.Tvist = 0;
  }
  // The wind table and real shots take the weather's wind; the drop table has just had its wind
  // cleared. When the vector is set, Calc uses it and ignores TabSpeedWind.
  if (!isDerivation || isRealShot) {
    run.TabSpeedWind = weather.SpeedWind();
    if (isRealShot) {
      run.TabSpeedWindVector = weather.SpeedWindVector();
    } else {
      run.TabSpeedWindVector.reset();
    }
  }

  run.Bar = weather.Bar();
  run.TargetAngle = weather.TargetAngle();
  run.Psi = weather.Psi();
  run.BulletStartPosition = start;
  run.BulletShotDirection = direction;
  return run.Calc();
}

Trajectory Ballistic::CalculateDownTable(const IBullet& bullet, const IWeapon& rifle, const IShotEnvironment& weather,
                                         const ostov::Vec3& start, const ostov::Vec3& direction, int step) {
  return Calculate(bullet, rifle, weather, start, direction, false, true, false, step);
}

Trajectory Ballistic::CalculateDownTableWithoutDerivation(const IBullet& bullet, const IWeapon& rifle,
                                                          const IShotEnvironment& weather, const ostov::Vec3& start,
                                                          const ostov::Vec3& direction, int step) {
  // With both later flags false, the sideways offset comes from the cross wind alone;
  // FinishConstruction sets that to 5 m/s before calling.
  return Calculate(bullet, rifle, weather, start, direction, true, false, false, step);
}

Trajectory Ballistic::CalculateBallisticForShot(const IBullet& bullet, const IWeapon& rifle,
                                                const IShotEnvironment& weather, const ostov::Vec3& start,
                                                const ostov::Vec3& direction, int step) {
  return Calculate(bullet, rifle, weather, start, direction, false, true, true, step);
}

Trajectory Ballistic::CalculateBallisticForHipShot(const IBullet& bullet, const IWeapon& rifle,
                                                   const IShotEnvironment& weather, const ostov::Vec3& start,
                                                   const ostov::Vec3& direction, int step) {
  return Calculate(bullet, rifle, weather, start, direction, true, true, true, step);
}

}  // namespace talvorek

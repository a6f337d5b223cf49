// Drag laws, the integrator's air and step, the stability factor and the weather record.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/solver/drag.h"
#include "ballistics/solver/environment.h"
#include "ballistics/solver/integrator.h"
#include "ballistics/solver/stability.h"

namespace talvorek {
namespace {

// The tabulated laws' drag coefficient, taken back out of the deceleration.
double Cd(double (*law)(double), double rho, double mach) {
  // Undoes a law of the form coefficient * speed^2 * density * constant, so the density passed in
  // must be the one the law itself assumes. Mach 0 would divide by zero.
  const double speed = mach * 341.5;
  return law(mach) / (speed * speed * rho * 5.648e-4);
}

TEST(DragLaws, PiecewiseBoundsAndTables) {
  // G1 rows include their lower bound; at Mach 3.57013 and above there is no drag.
  const double v = 0.74973 * 1120.4068;
  // The edge itself already belongs to the second row, with exponent 3. A lookup that kept it in
  // the first row would use exponent 1.6 and fail here.
  EXPECT_DOUBLE_EQ(G1_funktion(0.74973), 304.8 * (59.939 / 1e12) * std::pow(v, 3));
  EXPECT_EQ(G1_funktion(3.57013), 0);
  EXPECT_EQ(G1_funktion(5), 0);
  // G7 rows include their upper bound.
  const double at540 = 540 / 1120.4068;
  // Exactly 540 ft/s still takes the slowest row. The next row up gives a result about 1.6 percent
  // lower, some 0.03 on a value near 2.07, so a tolerance of 1e-9 tells the two apart.
  EXPECT_NEAR(G7_funktion(at540), 0.3048 * 1.34504843776525e-5 * std::pow(540.0, 2.08702306738884), 1e-9);
  EXPECT_EQ(G7_funktion(0), 0);

  // The two laws assume densities that differ by about one part in a million. Swapping them would
  // shift a coefficient by roughly 4e-7, far beyond the 1e-12 allowed below.
  constexpr double kGS = 1.2090211742994856;
  constexpr double kRA4 = 1.209019861942227;
  EXPECT_NEAR(Cd(GS_funktion, kGS, 0.05), 0.4689, 1e-12);
  // Between two table entries the law is linear: halfway between 0.4689 and 0.4717 it gives
  // 0.4703.
  EXPECT_NEAR(Cd(GS_funktion, kGS, 0.075), (0.4689 + 0.4717) / 2, 1e-12);
  EXPECT_NEAR(Cd(GS_funktion, kGS, 4.1), 0.925, 1e-9);  // the last segment, extended
  EXPECT_NEAR(Cd(RA4_funktion, kRA4, 1.0125), (0.3975 + 0.453) / 2, 1e-12);
}

// The power laws are evaluated without a pow per call; across every speed a bullet can fly, the
// bands' edges and the whole speeds between them included, they agree with the closed form.
TEST(DragLaws, PowerLawsAgreeWithTheirClosedFormAtEverySpeed) {
  // In both laws a row stands for a * v^n with v in feet per second; only the unit of the edge
  // differs.
  struct Band {
    double edge, a, n;
  };
  // G1 by Mach number, each band up to its edge.
  const Band g1[] = {{0.74973, 74.422e-8, 1.6}, {0.92823, 59.939e-12, 3},  {1.06211, 23.385e-22, 6.45},
                     {1.3031, 95.408e-12, 3},   {1.78507, 59.814e-8, 1.8}, {2.32059, 58.495e-7, 1.5},
                     {3.57013, 15.366e-7, 1.67}};
  // G7 by feet per second, each band above its edge, fastest first.
  const Band g7[] = {{4200, 1.29081656775919e-9, 3.24121295355962}, {3000, 0.0171422231434847, 1.27907168025204},
                     {1470, 0.00233355948302505, 1.52693913274526}, {1260, 0.000797592111627665, 1.67688974440324},
                     {1110, 5.71086414289273e-12, 4.3212826264889}, {960, 3.02865108244904e-17, 5.99074203776707},
                     {670, 7.52285155782535e-6, 2.1738019851075},   {540, 1.31766281225189e-5, 2.08774690257991},
                     {0, 1.34504843776525e-5, 2.08702306738884}};
  // The first row that matches wins, so the table must ascend. The strict comparison sends Mach
  // 0.74973 on to the second row, and Mach 3.57013 or more past the last one, to zero.
  auto closedG1 = [&](double mach) {
    for (const Band& b : g1)
      if (mach < b.edge) return 304.8 * b.a * std::pow(mach * 1120.4068, b.n);
    return 0.0;
  };
  // Here the rows descend and an edge belongs to the slower row: 540 ft/s fails the test against
  // 540 and falls through to the last. That row's zero edge matches unconditionally, which also
  // covers a speed of 0, so the return after the loop is not reached.
  auto closedG7 = [&](double mach) {
    const double v = mach * 1120.4068;
    for (const Band& b : g7)
      if (v > b.edge || b.edge == 0) return 0.3048 * b.a * std::pow(v, b.n);
    return 0.0;
  };
  std::vector<double> machs;
  for (double mach = 0.001; mach < 6; mach += 0.000137) machs.push_back(mach);
  // The offsets of 1e-9 land just below and just above each G7 edge, while 256 and 6000 ft/s lie
  // inside the slowest and the fastest band.
  for (double feet : {256.0, 540.0, 670.0, 960.0, 1110.0, 1260.0, 1470.0, 3000.0, 4200.0, 6000.0}) {
    for (double d : {-1e-9, 0.0, 1e-9, 0.5}) machs.push_back((feet + d) / 1120.4068);
  }
  for (double edge : {0.74973, 0.92823, 1.06211, 1.3031, 1.78507, 2.32059, 3.57013}) {
    // The largest double below the edge must still use the lower band, and the edge itself the
    // next one, so a comparison of the wrong strictness shows up.
    machs.push_back(std::nextafter(edge, 0.0));
    machs.push_back(edge);
  }
  for (double mach : machs) {
    SCOPED_TRACE(mach);
    const double g1Expected = closedG1(mach);
    const double g7Expected = closedG7(mach);
    // The tolerance is relative, a few units in the last place of a double. Where the expected
    // drag is 0, from Mach 3.57013 up, it shrinks to 0 and the result must be exactly zero.
    EXPECT_NEAR(G1_funktion(mach), g1Expected, 1e-15 * g1Expected);
    EXPECT_NEAR(G7_funktion(mach), g7Expected, 1e-15 * g7Expected);
  }
}

TEST(DragLaws, NamesAreExact) {
  EXPECT_EQ(DragLawByName("G1"), DragLaw::G1);
  EXPECT_EQ(DragLawByName("G7"), DragLaw::G7);
  EXPECT_EQ(DragLawByName("GS"), DragLaw::GS);
  EXPECT_EQ(DragLawByName("RA"), DragLaw::RA4);
  EXPECT_EQ(DragLawByName("RA4"), DragLaw::RA4);
  // Case counts, and an unknown or empty name is no error: it selects a law that gives no drag at
  // all.
  for (const char* name : {"g1", "", "G2"}) {
    EXPECT_EQ(DragLawByName(name), DragLaw::None) << name;
    EXPECT_EQ(R_funktion(DragLawByName(name), 1.5), 0) << name;
  }
}

TEST(Integrator, SoundAndAir) {
  Bc bc;
  bc.Temper = 15;
  // Sound speed and air density are stored results, so each has to be computed again after an
  // input changes.
  bc.SoundSpeed();
  EXPECT_NEAR(bc.Sspeed, 341.50, 0.005);
  bc.Temper = 0;
  bc.SoundSpeed();
  EXPECT_NEAR(bc.Sspeed, 332.49, 0.005);

  bc.Temper = 15;
  bc.Bar = 1013.2472;
  bc.Psi = 0;
  bc.AirMass();
  EXPECT_NEAR(bc.Air, 1.2250, 5e-5);
  bc.Psi = 100;
  bc.AirMass();
  // Saturated air is lighter than dry air at the same pressure, because water vapour weighs less
  // than the air it displaces.
  EXPECT_NEAR(bc.Air, 1.2172, 5e-5);
}

// A bullet launched flat at `speed`, one step taken.
Bc OneStep(double speed, double targetAngle, const char* drag) {
  Bc bc;
  bc.SetDrag(drag);
  bc.BulletSpeed = speed;
  bc.BulletUgol = 0;
  bc.TargetAngle = targetAngle;
  bc.SoundSpeed();
  bc.AirMass();
  bc.Integral();
  return bc;
}

TEST(Integrator, GravityFollowsTheInclination) {
  const Bc level = OneStep(800, 0, "none");
  // One step lasts a millisecond, so gravity takes 9.81 * 0.001 = 0.00981 m/s off the vertical
  // speed.
  EXPECT_NEAR(level.vY, -9.81 * 0.001, 1e-12);
  EXPECT_DOUBLE_EQ(level.vX, 800);
  const Bc up = OneStep(800, 90, "none");
  // The axes follow the line to the target, not the horizon: aimed straight up, gravity works
  // wholly against the forward speed.
  EXPECT_NEAR(up.vX, 800 - 9.81 * 0.001, 1e-9);
  EXPECT_NEAR(up.vY, 0, 1e-9);
}

TEST(Integrator, StillAirWithoutSpinStaysInThePlane) {
  Bc bc;
  bc.BulletSpeed = 800;
  bc.BulletUgol = 0.1;
  bc.SoundSpeed();
  bc.AirMass();
  while (bc.T < 2) bc.Integral();
  // Exact equality is meant: not even rounding may leak into the sideways motion over two seconds
  // of flight.
  EXPECT_EQ(bc.Z, 0);
  EXPECT_EQ(bc.vZ, 0);

  // No twist, no spin drift, whatever the wind.
  Bc windy;
  windy.vvZ = 5;
  windy.SoundSpeed();
  windy.AirMass();
  for (int i = 0; i < 100; ++i) windy.Integral();
  EXPECT_EQ(windy.vdX, 0);
  EXPECT_EQ(windy.vdY, 0);
  EXPECT_EQ(windy.vdZ, 0);
  EXPECT_GT(windy.Z, 0);
}

TEST(Integrator, BandCoefficientFollowsTheAirSpeed) {
  // Each band gets a coefficient of its own; the one in use shows in the deceleration.
  auto decelerationWith = [](double speed, bool bands) {
    Bc bc;
    bc.SetDrag("G7");
    bc.IsMultiBK = bands;
    bc.Bk = 0.3;
    bc.Bk910 = 0.1;
    bc.Bk830_900 = 0.3;
    bc.Bk600_830 = 0.2;
    bc.Bk380_600 = 0.25;
    bc.Bk300_380 = 0.15;
    bc.Bk300 = 0.12;
    bc.BulletSpeed = speed;
    bc.BulletUgol = 0;
    bc.SoundSpeed();
    bc.AirMass();
    bc.Integral();
    // The speed lost in a single step, which is inversely proportional to the coefficient in use.
    return speed - bc.vX;
  };
  EXPECT_DOUBLE_EQ(decelerationWith(850, true), decelerationWith(850, false));  // Bk830_900 = Bk
  // At 500 the band's 0.25 replaces the general 0.3, so the loss grows by 0.3 / 0.25 = 1.2. The
  // neighbouring bands would give 1.5 or 2.
  EXPECT_NEAR(decelerationWith(500, true), decelerationWith(500, false) * 0.3 / 0.25, 1e-9);
}

TEST(Stability, MillersRuleWithItsCorrections) {
  EXPECT_NEAR(GetSG(0.308, 31.2, 11.34, 11, 800, 760, 15, false, false), 2.0895, 5e-5);
  // The velocity correction, the cube root of 2624.67 / 2800 ft/s or about 0.979, accounts for
  // nearly all of the drop from 2.0895. Pressure 760 and 15 degrees are practically Miller's
  // standard weather.
  EXPECT_NEAR(GetSG(0.308, 31.2, 11.34, 11, 800, 760, 15, true, true), 2.0448, 5e-5);
  EXPECT_EQ(TWIST::Orsis338AllowingTwists.size(), 11u);
  EXPECT_EQ(TWIST::Orsis308AllowingTwists[3], 9.5);
}

TEST(Stability, ExtraDispersionBySG) {
  // Below 1 the expected values follow 10 * (1 - sg), so 0.8 gives 2, and from 0.5 down 20 * (1 -
  // sg), so 0.25 gives 15. Zero stands apart and gives 0, not 20.
  const struct {
    double sg, moa;
  } cases[] = {{1.35, -0.05}, {1.4, -0.05},    {1.45, 0},     {1.6, 0}, {1.7, 0.01}, {2.5, 0.0556},
               {3.5, 0.0714}, {3.999, 0.1427}, {4.01, 0.202}, {5, 0.4}, {1.2, 0.01}, {0.8, 2},
               {0.51, 4.9},   {0.5, 10},       {0.25, 15},    {0, 0}};
  BaseAmmo ammo;
  for (const auto& c : cases) {
    ammo.SetSG(c.sg);
    EXPECT_NEAR(ammo.AddRifleAccuracy(), c.moa, 1e-4) << c.sg;
  }
  // A value set by hand holds only until the next SetSG, which works it out afresh.
  ammo.SetAddRifleAccuracy(3);
  EXPECT_EQ(ammo.AddRifleAccuracy(), 3);
  ammo.SetSG(1.0);
  EXPECT_EQ(ammo.AddRifleAccuracy(), 0);
}

TEST(ShotEnvironment, NewRecordPressureAndClones) {
  BaseEnvironment weather;
  EXPECT_EQ(weather.Alt(), 750.1);
  // Alt holds a pressure in millimetres of mercury, not a height: 750.1 * 1.33322 = 1000.048322
  // hectopascals.
  EXPECT_EQ(weather.Bar(), 1000.048322);
  EXPECT_EQ(weather.Psi(), 55);
  EXPECT_EQ(weather.Temp(), 15);
  EXPECT_EQ(weather.SpeedWind(), 0);
  EXPECT_EQ(weather.SpeedWindVector(), ostov::Vec3(0, 0, 0));
  EXPECT_EQ(weather.TargetAngle(), 0);
  EXPECT_EQ(weather.Time(), 12);

  weather.SetAlt(760);
  EXPECT_DOUBLE_EQ(weather.Bar(), 1013.2472);
  weather.SetTemp(-5);
  weather.SetPsi(10);
  EXPECT_DOUBLE_EQ(weather.Bar(), 1013.2472);
  weather.SetAlt(0);
  EXPECT_EQ(weather.Bar(), 0);

  // Independence is checked both ways: a change to the clone does not reach the source, nor a
  // later change to the source the clone, which keeps the copied -5 degrees.
  auto clone = weather.DeepClone();
  clone->SetSpeedWind(5);
  EXPECT_EQ(weather.SpeedWind(), 0);
  weather.SetSpeedWindVector(ostov::Vec3(1, 0, 0));
  EXPECT_EQ(clone->SpeedWindVector(), ostov::Vec3(0, 0, 0));
  EXPECT_EQ(clone->Temp(), -5);
}

}  // namespace
}  // namespace talvorek

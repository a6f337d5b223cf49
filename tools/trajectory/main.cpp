// Prints a rifle's computed trajectory as CSV, for checking the solver against other calculations.
//   trajectory --rifle ORSIS338 --mode wind --temp -10
// The rifle is built from the kit's first-use defaults in the weather given; every point runs from
// the origin along +z at 1 m steps.

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "ballistics/bullets/catalogue.h"
#include "ballistics/cartridges/cartridges.h"
#include "ballistics/rifles/catalogue.h"
#include "ballistics/solver/ballistic.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"

namespace {

using namespace talvorek;

// M118LRBullet is matched by name ahead of the catalogue search. Names must match exactly, each
// call makes a new bullet, and an unknown name gives null, which main turns into an error.
std::shared_ptr<IBullet> BulletByClass(const std::string& name) {
  if (name == "M118LRBullet") return std::make_shared<M118LRBullet>();
  for (const auto& entry : BulletCatalogue()) {
    if (entry.ClassName == name) return entry.Make();
  }
  return nullptr;
}

// The kit's chosen bullet of the tunable rifle's calibre; null for the other rifles.
std::shared_ptr<IBullet>* ChosenBullet(RiflesEnum kind) {
  // What comes back is the address of the slot in WeaponState, not the bullet in it, so main can
  // put another bullet there.
  switch (kind) {
    case RiflesEnum::ORSIS338:
      return &WeaponState::Current338LapuaMagBullet;
    case RiflesEnum::ORSIS300:
      return &WeaponState::Current300WinMagBullet;
    case RiflesEnum::ORSIS308:
      return &WeaponState::Current308WinBullet;
    case RiflesEnum::ORSIS264:
      return &WeaponState::Current264LapuaBullet;
    default:
      return nullptr;
  }
}

// Messages go to stderr so that stdout carries nothing but CSV; the 2 is the exit code, which lets
// main write "return Fail(...)".
int Fail(const std::string& message) {
  std::cerr << "trajectory: " << message << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prints the solver's points of a rifle's shot or table as CSV."};
  std::string rifleName;
  std::string bulletName;
  std::string mode = "table";
  double temp = 15;
  double pressure = 750.1;
  double humidity = 55;
  double angle = 0;
  float windX = 0;
  float windZ = 0;
  app.add_option("--rifle", rifleName, "rifle kind, for example SVD or ORSIS338")->required();
  app.add_option("--bullet", bulletName, "catalogue bullet class, the chosen bullet of an ORSIS rifle");
  app.add_option("--mode", mode, "table, wind, shot or hip")->check(CLI::IsMember({"table", "wind", "shot", "hip"}));
  app.add_option("--temp", temp, "air temperature, degrees C");
  app.add_option("--pressure", pressure, "air pressure, mm of mercury");
  app.add_option("--humidity", humidity, "relative humidity, %");
  app.add_option("--angle", angle, "inclination of the shot, degrees, up positive");
  app.add_option("--wind-x", windX, "wind to the right, m/s");
  app.add_option("--wind-z", windZ, "wind along the shot, m/s");
  // On a parse error or --help this macro returns from main with CLI11's own exit code.
  CLI11_PARSE(app, argc, argv);

  const auto kind = ParseRiflesEnum(rifleName);
  if (!kind || *kind == RiflesEnum::None) return Fail("no rifle kind named " + rifleName);
  // This comes before the range checks because NaN would slip through them: "NaN <= 0" and "NaN >
  // 90" are both false. It is also the only check the two wind values get.
  for (double value : {temp, pressure, humidity, angle, double(windX), double(windZ)}) {
    if (!std::isfinite(value)) return Fail("every number must be finite");
  }
  if (temp <= -273.15) return Fail("--temp must be above absolute zero");
  if (pressure <= 0) return Fail("--pressure must be above 0");
  if (humidity < 0 || humidity > 100) return Fail("--humidity must lie between 0 and 100");
  if (std::abs(angle) > 90) return Fail("--angle must lie between -90 and 90");

  // The bullet, like the weather below, has to be in WeaponState before MakeRifle runs, since the
  // rifle is built from that state.
  if (!bulletName.empty()) {
    auto* chosen = ChosenBullet(*kind);
    if (!chosen) return Fail("--bullet chooses the bullet of an ORSIS rifle only");
    auto bullet = BulletByClass(bulletName);
    if (!bullet) return Fail("no catalogue bullet class named " + bulletName);
    *chosen = bullet;
  }

  auto weather = std::make_shared<BaseEnvironment>();
  weather->SetTemp(temp);
  // SetAlt is given the pressure in mm of mercury and SetPsi the relative humidity in percent,
  // whatever their names suggest.
  weather->SetAlt(pressure);
  weather->SetPsi(humidity);
  weather->SetTargetAngle(angle);
  const ostov::Vec3 wind(windX, 0, windZ);
  weather->SetSpeedWindVector(wind);
  // The speed is stored apart from the vector, so the two must be set together: --wind-x 3
  // --wind-z 4 gives the vector (3, 0, 4) and the speed 5.
  weather->SetSpeedWind(glm::length(wind));
  WeaponState::Environment = weather;

  auto rifle = MakeRifle(*kind, false);
  const ostov::Vec3 origin(0, 0, 0);
  // The direction stays level whatever --angle says; the inclination is passed only through the
  // weather's SetTargetAngle.
  const ostov::Vec3 forward(0, 0, 1);
  Trajectory points;
  // The table and wind modes copy points the rifle already holds, while shot and hip call the
  // solver here. The option's check admits four names, so the last branch can only be hip.
  if (mode == "table") {
    points = rifle->DropDownTable;
  } else if (mode == "wind") {
    points = rifle->DropDownTableWind;
  } else if (mode == "shot") {
    points = Ballistic::CalculateBallisticForShot(*rifle->Bullet, *rifle, *weather, origin, forward, 1);
  } else {
    points = Ballistic::CalculateBallisticForHipShot(*rifle->Bullet, *rifle, *weather, origin, forward, 1);
  }

  // The column names must keep the order in which the loop joins the fields. With no points, this
  // header is the whole output.
  std::string out = "DistancAccurate,Drop,HorizontalOffset,Speed,TimeMs,VClick,HClick\n";
  for (const auto& p : points) {
    out += ostov::FormatShortest(p.DistancAccurate) + "," + ostov::FormatShortest(p.Drop) + "," +
           ostov::FormatShortest(p.HorizontalOffset) + "," + ostov::FormatShortest(p.Speed) + "," +
           std::to_string(p.Time.count()) + "," + std::to_string(p.VClick) + "," + std::to_string(p.HClick) + "\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

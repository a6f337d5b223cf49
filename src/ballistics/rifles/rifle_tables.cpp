// What every rifle does once its constants are set: its drop and wind tables, the range drum's
// elevation map, the turrets' start and the recoil figure.
#include <array>

#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/ballistic.h"

namespace talvorek {

namespace {

// Drop-table rows the 100 m drum's marks 1 to 17 read: 100, 200, 300 m, then every 50 m to 1000 m.
constexpr std::array<int, 17> kDrum100Rows = {99,  199, 299, 349, 399, 449, 499, 549, 599,
                                              649, 699, 749, 799, 849, 899, 949, 999};

}  // namespace

void RifleBase::FinishConstruction(bool isOnlyParametersInit, bool takesChosenScope) {
  CurrentIncreaseRate = IncreaseRate.empty() ? static_cast<float>(MinZoom) : IncreaseRate.front();
  if (takesChosenScope) WeaponState::DropDownTableRecrete = true;

  if (!isOnlyParametersInit && Bullet) {
    // Both tables are for level fire, whatever inclination the last shot left in the weather.
    std::shared_ptr<IShotEnvironment> level =
        WeaponState::Environment ? WeaponState::Environment->DeepClone() : std::make_shared<BaseEnvironment>();
    level->SetTargetAngle(0);
    const ostov::Vec3 origin(0, 0, 0);
    const ostov::Vec3 forward(0, 0, 1);
    DropDownTable = Ballistic::CalculateDownTable(*Bullet, *this, *level, origin, forward, 1);
    std::shared_ptr<IShotEnvironment> windy = level->DeepClone();
    windy->SetSpeedWind(5);
    DropDownTableWind = Ballistic::CalculateDownTableWithoutDerivation(*Bullet, *this, *windy, origin, forward, 1);
    DropDownTableEnvironment = level;
    if (IsMapedVerticalCorrection) FillVerticalCorrectionMap();
    HorizontalClick(0);
    VerticalClick(0);
  }

  if (Bullet) {
    const double speed = Bullet->BulletSpeed() / 100;
    const double mass = Bullet->BulletMass();
    const auto rifleGrams = static_cast<double>(Mass * 1000.0F);
    Recoil = static_cast<float>((speed * speed * 0.5 * mass) / (rifleGrams / mass)) * 100;
  }
}

void RifleBase::FillVerticalCorrectionMap() {
  std::map<int, double> map;
  map[0] = 0;
  for (size_t mark = 1; mark <= kDrum100Rows.size(); ++mark) {
    const auto row = static_cast<size_t>(kDrum100Rows[mark - 1]);
    map[static_cast<int>(mark)] = row < DropDownTable.size() ? DropDownTable[row].VClick : 0;
  }
  VerticalCorrectionMap = std::move(map);
}

}  // namespace talvorek

#include "ballistics/bullets/bullet.h"

namespace talvorek {

BaseBullet::BaseBullet(const BulletRow& row)
    : name_(row.Name),
      drag_(row.Drag),
      bc_(row.Bc),
      speed_(row.Speed),
      speedMin_(row.SpeedMin),
      speedMax_(row.SpeedMax),
      mass_(row.Mass),
      length_(row.Length),
      radius_(row.Radius),
      type_(row.Type),
      image_(row.Image) {
  auto bands = std::make_shared<BandMap>();
  if (row.Bands) {
    for (int i = 0; i < 6; ++i) (*bands)[static_cast<SpeedPeriod>(i)] = (*row.Bands)[i];
  }
  bands_ = std::move(bands);
}

void BaseBullet::ToBullet(const IBullet& from) {
  speed_ = from.BulletSpeed();
  drag_ = from.BulletDrag();
  length_ = from.BulletLength();
  radius_ = from.BulletRadius();
  mass_ = from.BulletMass();
  bc_ = from.BulletBallisticFactor();
  name_ = from.Name();
  bands_ = from.BulletBallisticFactorSpeed();
  image_ = from.ImageResource();
}

}  // namespace talvorek

/*
 * Copies bullet data into BaseBullet, either from a BulletRow at construction or from another
 * bullet in ToBullet.
 */
#include "ballistics/bullets/bullet.h"

namespace talvorek {

BaseBullet::BaseBullet(const BulletRow& row)
    : _name(row.Name),
      _drag(row.Drag),
      _bc(row.Bc),
      _speed(row.Speed),
      _speedMin(row.SpeedMin),
      _speedMax(row.SpeedMax),
      _mass(row.Mass),
      _length(row.Length),
      _radius(row.Radius),
      _type(row.Type),
      _image(row.Image) {
  // Filled while still mutable, then stored as a pointer to const. Without row.Bands the map stays
  // empty but the pointer is not null.
  auto bands = std::make_shared<BandMap>();
  if (row.Bands) {
    for (int i = 0; i < 6; ++i) (*bands)[static_cast<SpeedPeriod>(i)] = (*row.Bands)[i];
  }
  _bands = std::move(bands);
}

// The band map is shared by pointer, not cloned; being const, neither bullet can alter it for the
// other.
void BaseBullet::ToBullet(const IBullet& convert) {
  _speed = convert.BulletSpeed();
  _drag = convert.BulletDrag();
  _length = convert.BulletLength();
  _radius = convert.BulletRadius();
  _mass = convert.BulletMass();
  _bc = convert.BulletBallisticFactor();
  _name = convert.Name();
  _bands = convert.BulletBallisticFactorSpeed();
  _image = convert.ImageResource();
}

}  // namespace talvorek

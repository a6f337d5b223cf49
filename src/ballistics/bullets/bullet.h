#pragma once
// A cartridge or bullet type: what the solver flies and the menus show.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace talvorek {

// Bullet families, as flags: the bullet chooser offers a bullet whose flags share a bit with its filter.
enum class BulletType : int32_t { None = 0, Matched = 1, Tactical = 2, Hunter = 4 };
constexpr BulletType operator|(BulletType a, BulletType b) {
  return static_cast<BulletType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr BulletType operator&(BulletType a, BulletType b) {
  return static_cast<BulletType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool SharesFamily(BulletType a, BulletType b) { return (a & b) != BulletType::None; }

// Speed bands of a banded ballistic coefficient (m/s): 910 and above, 830 up to 910, 600 up to 830,
// 380 up to 600, 300 up to 380, below 300.
enum class SpeedPeriod : int32_t { Bk910 = 0, Bk830_900 = 1, Bk600_830 = 2, Bk380_600 = 3, Bk300_380 = 4, Bk300 = 5 };

// Tracer pattern of loaded magazines.
enum class CartridgesOrderType : int32_t { Sniper = 0, SniperAndThirdTracing = 1, Tracing = 2 };

// Band coefficients by speed band; either empty or all six bands.
using BandMap = std::map<SpeedPeriod, double>;
// The six band coefficients in SpeedPeriod order.
using BandValues = std::array<double, 6>;

inline constexpr const char* kDefaultBulletPicture = "Bullets/BulletScenar";

// One row of bullet data: what a bullet class sets in its constructor.
struct BulletRow {
  std::string Name;
  std::string Drag;     // drag-law name: "G1", "G7", "GS", "RA" or "RA4"
  double Bc = 0;        // ballistic coefficient for Drag
  double Speed = 0;     // muzzle speed, m/s
  double SpeedMin = 0;  // lowest speed the menus' slider offers, m/s; 0 when none
  double SpeedMax = 0;  // highest speed the menus' slider offers, m/s; 0 when none
  double Mass = 0;      // grams
  float Length = 0;     // millimetres (a few fixed cartridges store metres)
  float Radius = 0;     // metres
  BulletType Type = BulletType::Matched;
  std::optional<BandValues> Bands;
  std::string Image = kDefaultBulletPicture;  // resource path of the picture
};

class IBullet {
 public:
  virtual ~IBullet() = default;

  // Tracer cartridge; only a bullet of exactly the Tactical family keeps the flag.
  virtual bool IsTracing() const = 0;
  virtual void SetIsTracing(bool value) = 0;
  virtual double BulletSpeed() const = 0;  // m/s
  virtual void SetBulletSpeed(double value) = 0;
  virtual double BulletSpeedMin() const = 0;  // m/s
  virtual void SetBulletSpeedMin(double value) = 0;
  virtual double BulletSpeedMax() const = 0;  // m/s
  virtual void SetBulletSpeedMax(double value) = 0;
  virtual double BulletMass() const = 0;  // grams
  virtual double BulletBallisticFactor() const = 0;
  // Band coefficients; an empty map means the single coefficient applies. Shared with copies.
  virtual const std::shared_ptr<const BandMap>& BulletBallisticFactorSpeed() const = 0;
  virtual const std::string& BulletDrag() const = 0;
  virtual float BulletRadius() const = 0;  // metres
  virtual float BulletLength() const = 0;  // millimetres for the catalogue
  virtual const std::string& Name() const = 0;
  virtual talvorek::BulletType BulletType() const = 0;
  virtual const std::string& ImageResource() const = 0;
  // Stability-factor text written by the bullet chooser.
  virtual const std::string& FSG() const = 0;
  virtual void SetFSG(const std::string& value) = 0;
};

// The base of every bullet class: a row of data and the tracer rule.
class BaseBullet : public IBullet {
 public:
  bool IsTracing() const override { return _isTracing; }
  void SetIsTracing(bool value) override { _isTracing = value && BulletType() == talvorek::BulletType::Tactical; }
  double BulletSpeed() const override { return _speed; }
  void SetBulletSpeed(double value) override { _speed = value; }
  double BulletSpeedMin() const override { return _speedMin; }
  void SetBulletSpeedMin(double value) override { _speedMin = value; }
  double BulletSpeedMax() const override { return _speedMax; }
  void SetBulletSpeedMax(double value) override { _speedMax = value; }
  double BulletMass() const override { return _mass; }
  double BulletBallisticFactor() const override { return _bc; }
  const std::shared_ptr<const BandMap>& BulletBallisticFactorSpeed() const override { return _bands; }
  const std::string& BulletDrag() const override { return _drag; }
  float BulletRadius() const override { return _radius; }
  float BulletLength() const override { return _length; }
  const std::string& Name() const override { return _name; }
  talvorek::BulletType BulletType() const override { return _type; }
  const std::string& ImageResource() const override { return _image; }
  const std::string& FSG() const override { return _fsg; }
  void SetFSG(const std::string& value) override { _fsg = value; }

 protected:
  explicit BaseBullet(const BulletRow& row);
  // Takes over another bullet's flight data and looks (the player's choice for a calibre):
  // speed, drag law, length, radius, mass, coefficient, name, the very same band map and
  // the picture. Tracer flag, slider limits, family and stability text stay this bullet's.
  void ToBullet(const IBullet& convert);

 private:
  bool _isTracing = false;
  std::string _name;
  std::string _drag;
  double _bc = 0;
  double _speed = 0;
  double _speedMin = 0;
  double _speedMax = 0;
  double _mass = 0;
  float _length = 0;
  float _radius = 0;
  talvorek::BulletType _type = talvorek::BulletType::Matched;
  std::shared_ptr<const BandMap> _bands;
  std::string _image;
  std::string _fsg;
};

}  // namespace talvorek

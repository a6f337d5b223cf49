/*
 * Keeps the conditions of a shot behind an abstract interface, with one plain in-memory
 * implementation. Callers write values through the setters and read them back as given, since no
 * setter checks a range. Pressure is the one linked pair: setting it in mm of mercury also
 * refreshes the hPa figure, which has no setter of its own. A deep clone detaches a set of
 * conditions, so later changes to either one leave the other as it was.
 */
#pragma once
// The weather of a shot: wind, pressure, humidity, temperature and the inclination of the line of fire.

#include <memory>

#include "engine/base/math.h"

namespace talvorek {

class IShotEnvironment {
 public:
  virtual ~IShotEnvironment() = default;
  virtual double SpeedWind() const = 0;  // m/s; a pure cross wind where no wind vector is used
  virtual void SetSpeedWind(double value) = 0;
  virtual ostov::Vec3 SpeedWindVector() const = 0;  // world wind, m/s, the way the air moves
  virtual void SetSpeedWindVector(const ostov::Vec3& value) = 0;
  virtual double Alt() const = 0;        // pressure, mm of mercury
  virtual void SetAlt(double mmHg) = 0;  // also sets Bar
  virtual double Bar() const = 0;        // pressure, hPa
  virtual double Psi() const = 0;        // relative humidity, %
  virtual void SetPsi(double value) = 0;
  virtual double TargetAngle() const = 0;  // inclination of the line of fire, degrees, up positive
  virtual void SetTargetAngle(double value) = 0;
  virtual double Temp() const = 0;  // degrees C
  virtual void SetTemp(double value) = 0;
  virtual float MaxUpCameraDegress() const = 0;
  virtual void SetMaxUpCameraDegress(float value) = 0;
  virtual float MaxDownCameraDegress() const = 0;
  virtual void SetMaxDownCameraDegress(float value) = 0;
  virtual float MaxLeftCameraDegress() const = 0;
  virtual void SetMaxLeftCameraDegress(float value) = 0;
  virtual float MaxRigthCameraDegress() const = 0;
  virtual void SetMaxRigthCameraDegress(float value) = 0;
  virtual ostov::Vec3 MainCameraDirection() const = 0;
  virtual void SetMainCameraDirection(const ostov::Vec3& value) = 0;
  virtual int Time() const = 0;  // hour of the day
  virtual void SetTime(int hour) = 0;
  // An independent copy.
  virtual std::shared_ptr<IShotEnvironment> DeepClone() const = 0;
};

class BaseEnvironment final : public IShotEnvironment {
 public:
  double SpeedWind() const override { return _speedWind; }
  // The scalar wind and the wind vector are separate values: setting one does not update the
  // other, so a caller must set the one that its reader uses.
  void SetSpeedWind(double value) override { _speedWind = value; }
  ostov::Vec3 SpeedWindVector() const override { return _speedWindVector; }
  void SetSpeedWindVector(const ostov::Vec3& value) override { _speedWindVector = value; }
  double Alt() const override { return _alt; }
  // The only place where pressure changes after construction, which keeps both units in step. 760
  // mm gives 1013.2472 hPa, and 380 mm gives half of that, 506.6236.
  void SetAlt(double mmHg) override {
    _alt = mmHg;
    _bar = mmHg * 1013.2472 / 760;
  }
  double Bar() const override { return _bar; }
  double Psi() const override { return _psi; }
  void SetPsi(double value) override { _psi = value; }
  double TargetAngle() const override { return _targetAngle; }
  void SetTargetAngle(double value) override { _targetAngle = value; }
  double Temp() const override { return _temp; }
  void SetTemp(double value) override { _temp = value; }
  float MaxUpCameraDegress() const override { return _maxUp; }
  void SetMaxUpCameraDegress(float value) override { _maxUp = value; }
  float MaxDownCameraDegress() const override { return _maxDown; }
  void SetMaxDownCameraDegress(float value) override { _maxDown = value; }
  float MaxLeftCameraDegress() const override { return _maxLeft; }
  void SetMaxLeftCameraDegress(float value) override { _maxLeft = value; }
  float MaxRigthCameraDegress() const override { return _maxRigth; }
  void SetMaxRigthCameraDegress(float value) override { _maxRigth = value; }
  ostov::Vec3 MainCameraDirection() const override { return _mainCameraDirection; }
  void SetMainCameraDirection(const ostov::Vec3& value) override { _mainCameraDirection = value; }
  int Time() const override { return _time; }
  void SetTime(int hour) override { _time = hour; }
  // The copy constructor carries every field over by value, and the class is final, so no derived
  // part can be cut off. A raw or shared pointer added as a member would still be shared between
  // the copies.
  std::shared_ptr<IShotEnvironment> DeepClone() const override { return std::make_shared<BaseEnvironment>(*this); }

 private:
  double _speedWind = 0;
  // Initialisers bypass SetAlt, so the result of 750.1 * 1013.2472 / 760 is written out here.
  // Change it together with _alt, or the two units disagree until the first SetAlt.
  double _bar = 1000.048322;  // what Alt 750.1 gives
  double _psi = 55;
  double _targetAngle = 0;
  double _temp = 15;
  double _alt = 750.1;
  int _time = 12;
  float _maxUp = 0;
  float _maxDown = 0;
  float _maxLeft = 0;
  float _maxRigth = 0;
  ostov::Vec3 _mainCameraDirection{0, 0, 0};
  ostov::Vec3 _speedWindVector{0, 0, 0};
};

}  // namespace talvorek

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
  double SpeedWind() const override { return speedWind_; }
  void SetSpeedWind(double value) override { speedWind_ = value; }
  ostov::Vec3 SpeedWindVector() const override { return speedWindVector_; }
  void SetSpeedWindVector(const ostov::Vec3& value) override { speedWindVector_ = value; }
  double Alt() const override { return alt_; }
  void SetAlt(double mmHg) override {
    alt_ = mmHg;
    bar_ = mmHg * 1013.2472 / 760;
  }
  double Bar() const override { return bar_; }
  double Psi() const override { return psi_; }
  void SetPsi(double value) override { psi_ = value; }
  double TargetAngle() const override { return targetAngle_; }
  void SetTargetAngle(double value) override { targetAngle_ = value; }
  double Temp() const override { return temp_; }
  void SetTemp(double value) override { temp_ = value; }
  float MaxUpCameraDegress() const override { return maxUp_; }
  void SetMaxUpCameraDegress(float value) override { maxUp_ = value; }
  float MaxDownCameraDegress() const override { return maxDown_; }
  void SetMaxDownCameraDegress(float value) override { maxDown_ = value; }
  float MaxLeftCameraDegress() const override { return maxLeft_; }
  void SetMaxLeftCameraDegress(float value) override { maxLeft_ = value; }
  float MaxRigthCameraDegress() const override { return maxRigth_; }
  void SetMaxRigthCameraDegress(float value) override { maxRigth_ = value; }
  ostov::Vec3 MainCameraDirection() const override { return mainCameraDirection_; }
  void SetMainCameraDirection(const ostov::Vec3& value) override { mainCameraDirection_ = value; }
  int Time() const override { return time_; }
  void SetTime(int hour) override { time_ = hour; }
  std::shared_ptr<IShotEnvironment> DeepClone() const override { return std::make_shared<BaseEnvironment>(*this); }

 private:
  double speedWind_ = 0;
  double bar_ = 1000.048322;  // what Alt 750.1 gives
  double psi_ = 55;
  double targetAngle_ = 0;
  double temp_ = 15;
  double alt_ = 750.1;
  int time_ = 12;
  float maxUp_ = 0;
  float maxDown_ = 0;
  float maxLeft_ = 0;
  float maxRigth_ = 0;
  ostov::Vec3 mainCameraDirection_{0, 0, 0};
  ostov::Vec3 speedWindVector_{0, 0, 0};
};

}  // namespace talvorek

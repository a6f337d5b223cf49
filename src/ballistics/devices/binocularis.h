#pragma once
// The player's binoculars: magnification steps, range and speed finding, night vision.

#include <vector>

namespace talvorek {

class IConcreteBinocularis {
 public:
  virtual ~IConcreteBinocularis() = default;
  virtual bool IsZoomedScope() const = 0;                      // magnification can change
  virtual const std::vector<float>& IncreaseRate() const = 0;  // magnification steps, ascending
  virtual float CurrentIncreaseRate() const = 0;
  virtual void SetCurrentIncreaseRate(float value) = 0;
  virtual bool IsRangeDetector() const = 0;
  virtual void SetIsRangeDetector(bool value) = 0;
  virtual bool IsSpeedDetector() const = 0;
  virtual void SetIsSpeedDetector(bool value) = 0;
  virtual bool IsNightVisionEnable() const = 0;
  virtual void SetIsNightVisionEnable(bool value) = 0;
  virtual bool IsNightVisionOn() const = 0;
  virtual void SetIsNightVisionOn(bool value) = 0;
  // Applies the night-vision state to the binocular camera's effect.
  virtual void NightVision() = 0;
  virtual int MinZoom() const = 0;
  virtual int MaxZoom() const = 0;
};

}  // namespace talvorek

namespace talvorek {

class BaseBinocularis : public IConcreteBinocularis {
 public:
  BaseBinocularis() = default;
  bool IsZoomedScope() const override { return _isZoomedScope; }
  const std::vector<float>& IncreaseRate() const override { return _increaseRate; }
  float CurrentIncreaseRate() const override { return _currentIncreaseRate; }
  void SetCurrentIncreaseRate(float value) override { _currentIncreaseRate = value; }
  bool IsRangeDetector() const override { return _isRangeDetector; }
  void SetIsRangeDetector(bool value) override { _isRangeDetector = value; }
  bool IsSpeedDetector() const override { return _isSpeedDetector; }
  void SetIsSpeedDetector(bool value) override { _isSpeedDetector = value; }
  bool IsNightVisionEnable() const override { return _isNightVisionEnable; }
  void SetIsNightVisionEnable(bool value) override { _isNightVisionEnable = value; }
  bool IsNightVisionOn() const override { return _isNightVisionOn; }
  void SetIsNightVisionOn(bool value) override { _isNightVisionOn = value; }
  // Night vision shows while aiming with it switched on; without the binocular camera or its
  // effect nothing happens.
  void NightVision() override;
  int MinZoom() const override { return _minZoom; }
  int MaxZoom() const override { return _maxZoom; }

 protected:
  // Magnification steps from..to (inclusive) every 0.5, and the zoom range.
  void InitIncrease(float from, float to, int minZoom, int maxZoom);

 private:
  float _currentIncreaseRate = 7;
  std::vector<float> _increaseRate;
  bool _isZoomedScope = false;
  bool _isRangeDetector = false;
  bool _isSpeedDetector = false;
  bool _isNightVisionEnable = true;
  bool _isNightVisionOn = false;
  int _minZoom = 7;
  int _maxZoom = 7;
};

class x7_Binocularis : public BaseBinocularis {};

// Steps 8 to 12; finds range.
class x8_Binoclularis : public BaseBinocularis {
 public:
  x8_Binoclularis();
};

// Steps 8 to 20, while the continuous zoom and the maximum reach 24; finds range and speed.
class x8_Binocularis_Speed : public BaseBinocularis {
 public:
  x8_Binocularis_Speed();
};

// Zoom controls; each acts only on binoculars whose magnification can change.
// Next step up, wrapping from the last to the first; a magnification off the steps stays.
void ZoomStepUp(IConcreteBinocularis& binoculars);
// Previous step, wrapping from the first to the last; a magnification off the steps stays.
void ZoomStepDown(IConcreteBinocularis& binoculars);
void ZoomToMinimum(IConcreteBinocularis& binoculars);  // the first step
void ZoomToMaximum(IConcreteBinocularis& binoculars);  // MaxZoom
// Adds `amount` and keeps the result within MinZoom..MaxZoom.
void ZoomBy(IConcreteBinocularis& binoculars, float amount);

}  // namespace talvorek

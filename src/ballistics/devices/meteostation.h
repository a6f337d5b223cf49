#pragma once
// The weather station: with or without the built-in ballistic calculator.

namespace talvorek {

class IConcreteMeteo {
 public:
  virtual ~IConcreteMeteo() = default;
  virtual bool IsEnableBallisticCalculator() const = 0;
  virtual void SetIsEnableBallisticCalculator(bool value) = 0;
};

class Meteostation final : public IConcreteMeteo {
 public:
  bool IsEnableBallisticCalculator() const override { return _isEnableBallisticCalculator; }
  void SetIsEnableBallisticCalculator(bool value) override { _isEnableBallisticCalculator = value; }

 private:
  bool _isEnableBallisticCalculator = false;
};

}  // namespace talvorek

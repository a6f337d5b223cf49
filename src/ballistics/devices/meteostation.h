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
  bool IsEnableBallisticCalculator() const override { return isEnableBallisticCalculator_; }
  void SetIsEnableBallisticCalculator(bool value) override { isEnableBallisticCalculator_ = value; }

 private:
  bool isEnableBallisticCalculator_ = false;
};

}  // namespace talvorek

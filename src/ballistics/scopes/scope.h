#pragma once
// A riflescope: sight height, zero range, turret limits and click values, magnification and reticle.

#include <cstdint>
#include <optional>
#include <string>

namespace talvorek {

// Scope kinds; the saved loadout stores them by name.
enum class ScopeEnum : int32_t {
  None = 0,
  DedalDH_3_12 = 1,
  DedalDH_5_20 = 2,
  DedalDH_7_28 = 3,
  DedalDHF_3_12 = 4,
  DedalDHF_5_20 = 5,
  DedalDH_7_28_2 = 6,
};

// First plane: the reticle grows with the magnification; second plane: it keeps its size.
enum class FocalPlane : int32_t { First = 0, Second = 1 };

// One row of scope data.
struct ScopeRow {
  std::string Name;
  std::string ReticleName;
  double Heigth = 0;        // sight height above the bore, mm
  double ZeroDistance = 0;  // zero range, m
  int MaxVerticalClick = 0;
  int MinVerticalClick = 0;           // negative
  int MaxHorizontalClick = 0;         // each side
  double VerticalClickPrice = 0.1;    // mrad per click
  double HorizontalClickPrice = 0.1;  // mrad per click
  int MinZoom = 0;
  int MaxZoom = 0;
  float StepZoom = 0.1F;
  talvorek::FocalPlane FocalPlane = talvorek::FocalPlane::First;
  std::optional<std::string> SigthReticleResource;  // reticle material, or none
  float SigthReticlePosition = -1;  // local depth of the reticle in the scope model; -1 keeps the model's
  talvorek::ScopeEnum ScopeType = talvorek::ScopeEnum::None;
};

class IScope {
 public:
  virtual ~IScope() = default;
  virtual const std::string& Name() const = 0;
  virtual double Heigth() const = 0;        // mm
  virtual double ZeroDistance() const = 0;  // m
  virtual void SetZeroDistance(double metres) = 0;
  virtual bool IsVerticalClickRevers() const = 0;
  virtual void SetIsVerticalClickRevers(bool value) = 0;
  virtual bool IsSetZero() const = 0;  // the elevation turret stops at 0 clicks
  virtual void SetIsSetZero(bool value) = 0;
  virtual int MaxHorizontalClick() const = 0;
  virtual int MaxVerticalClick() const = 0;
  virtual int MinVerticalClick() const = 0;
  virtual double HorizontalClickPrice() const = 0;  // mrad
  virtual double VerticalClickPrice() const = 0;    // mrad
  virtual int MinZoom() const = 0;
  virtual int MaxZoom() const = 0;
  virtual float StepZoom() const = 0;
  virtual talvorek::FocalPlane FocalPlane() const = 0;
  virtual const std::optional<std::string>& SigthReticleResource() const = 0;
  virtual float SigthReticlePosition() const = 0;
  virtual const std::string& ReticleName() const = 0;
  virtual talvorek::ScopeEnum ScopeType() const = 0;
};

// A scope made from a row of data; the scope classes are rows over it.
class ScopeModel : public IScope {
 public:
  const std::string& Name() const override { return _row.Name; }
  double Heigth() const override { return _row.Heigth; }
  double ZeroDistance() const override { return _row.ZeroDistance; }
  void SetZeroDistance(double metres) override { _row.ZeroDistance = metres; }
  bool IsVerticalClickRevers() const override { return _isVerticalClickRevers; }
  void SetIsVerticalClickRevers(bool value) override { _isVerticalClickRevers = value; }
  bool IsSetZero() const override { return _isSetZero; }
  void SetIsSetZero(bool value) override { _isSetZero = value; }
  int MaxHorizontalClick() const override { return _row.MaxHorizontalClick; }
  int MaxVerticalClick() const override { return _row.MaxVerticalClick; }
  int MinVerticalClick() const override { return _row.MinVerticalClick; }
  double HorizontalClickPrice() const override { return _row.HorizontalClickPrice; }
  double VerticalClickPrice() const override { return _row.VerticalClickPrice; }
  int MinZoom() const override { return _row.MinZoom; }
  int MaxZoom() const override { return _row.MaxZoom; }
  float StepZoom() const override { return _row.StepZoom; }
  talvorek::FocalPlane FocalPlane() const override { return _row.FocalPlane; }
  const std::optional<std::string>& SigthReticleResource() const override { return _row.SigthReticleResource; }
  float SigthReticlePosition() const override { return _row.SigthReticlePosition; }
  const std::string& ReticleName() const override { return _row.ReticleName; }
  talvorek::ScopeEnum ScopeType() const override { return _row.ScopeType; }

 protected:
  explicit ScopeModel(ScopeRow row) : _row(std::move(row)) {}

 private:
  ScopeRow _row;
  bool _isVerticalClickRevers = true;
  bool _isSetZero = true;
};

}  // namespace talvorek

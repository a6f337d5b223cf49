#pragma once
// The rifle in the player's hands: its fixed data, the state of its turrets and magnification,
// its sights, its drop tables and the trajectories fired but not yet flown.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ballistics/rifles/weapon.h"
#include "ballistics/solver/environment.h"
#include "ballistics/solver/trajectory_point.h"
#include "core/weapon_state.h"
#include "engine/base/math.h"

namespace talvorek {

class IGetShooting;

// The rifle in play.
class IConcreteRifle : public IWeapon {
 public:
  float Recoil = 0;                                     // recoil figure the look controller applies
  std::shared_ptr<IGetShooting> NetorkShootinProvider;  // told of every shot
  std::vector<Trajectory> LastShoting;                  // fired, not yet taken over by the bullet flight
  int HorizontalClickCount = 0;                         // windage turret position
  int VerticalClickCount = 0;                           // elevation turret position
  int HorizontalClickCountReal = 0;                     // effective windage clicks
  int VerticalClickCountReal = 0;                       // effective elevation clicks, or the drum mark
  std::map<int, double> VerticalCorrectionMap;          // drum mark -> elevation clicks
  bool IsMapedVerticalCorrection = false;               // a shot's elevation goes through the drum map
  bool IsAutoCorrectionEnable = false;                  // magnification-coupled elevation is available
  bool IsNightVisionEnable = false;
  bool IsThermoVisionEnable = false;
  bool IsAutoCorrectionOn = false;
  bool IsNightVisionOn = false;
  bool IsThermoVisionOn = false;
  int DropDownTableStep = 0;  // row step of the printed drop table, m
  std::string SniperNote;
  int DropDownTableBeginRange = 0;  // first range of the printed drop table, m
  Trajectory DropDownTable;         // one row a metre; empty on a rifle built for its data only
  Trajectory DropDownTableWind;     // the same with a 5 m/s cross wind
  std::shared_ptr<IShotEnvironment> DropDownTableEnvironment;
  bool IsBigCaliber = false;  // the bullet flies on after a hit

  virtual void Aim() = 0;
  virtual int GetVerticalClick(int currentClick, int click) = 0;
  virtual int GetHorizontalClick(int currentClick, int click) = 0;
  virtual int GetVerticalClickReal(int currentClick) = 0;
  virtual int GetHorizontalClickReal(int currentClick) = 0;
  // Turns a turret by `click` clicks (negative the other way); 0 re-applies the position.
  virtual void VerticalClick(int click) = 0;
  virtual void HorizontalClick(int click) = 0;
  // The clicks by which VerticalClick(click) really moves the elevation count, before its limits:
  // -click on a scope whose elevation counts the other way.
  virtual int VerticalClickTurn(int click) const { return click; }
  virtual void NightVision() = 0;
  virtual void ThermoVision() = 0;
  virtual void ThermoVisionForce() = 0;
  virtual void TriggerClick(float handle) = 0;
  // Fires one round; returns the state of the action afterwards.
  virtual talvorek::RifleState Shot() = 0;
  virtual void FillVerticalCorrectionMap() = 0;
  // Elevation clicks for the current magnification (row magnification x 100 - 1 of the drop table).
  virtual int GetAutoCorrectClick() = 0;
};

// The common base of the rifle classes.
class RifleBase : public IConcreteRifle {
 public:
  bool IsVerticalClickRevers = false;

  void Aim() override {}
  void VerticalClick(int click) override;
  void HorizontalClick(int click) override;
  void NightVision() override;
  void ThermoVision() override { ThermoVisionUpdate(); }
  void ThermoVisionForce() override;
  void TriggerClick(float /*handle*/) override {}
  talvorek::RifleState Shot() override;
  // Windage runs to MaxHorizontalClick either side; the effective clicks are the positions.
  int GetHorizontalClick(int currentClick, int click) override;
  int GetHorizontalClickReal(int currentClick) override { return currentClick; }
  int GetVerticalClickReal(int currentClick) override { return currentClick; }
  // The 100 m range drum.
  void FillVerticalCorrectionMap() override;
  int GetAutoCorrectClick() override;

  // Turns the scope camera by the turret angles.
  void RotateSkopeReticle();
  // Turret angles in degrees: clicks x click value (mrad) x 0.001 x 57.29578.
  float GetVerticalCoorrectAngle(int click, double clickPrice, bool isForReticle) const;
  float GetHorizontalCorrectAngle(int click, double clickPrice) const;
  // The launch direction from the aim direction `norm`, turned by the turrets.
  ostov::Vec3 GetVerticalAndHorizontalCorretDirection(const ostov::Vec3& norm, int verticalClickCountReal,
                                                      int horizontalClickCountReal);
  // Applies the thermal switch; returns whether the scope view has a thermal effect.
  bool ThermoVisionUpdate();

 protected:
  // How the turret models turn with the clicks.
  enum class WheelStyle {
    Side,  // ("WheelVertical" 270, u V - 90, 0), ("WheelHorizontal" r H - 90, 0, -90)
    Top,   // ("WheelVertical" 270, u V, 0), ("WheelHorizontal" r H + 270, 0, 0)
  };

  // A rifle's constants, as its class sets them.
  struct Row {
    std::shared_ptr<IBullet> Bullet;
    double Caliber = 0;  // mm
    std::string CaliberText;
    float Mass = 0;    // kg
    float Length = 0;  // m
    double TwistMetres = 0;
    double TwistInches = 0;
    double SightHeight = 0;  // mm
    double Zero = 0;         // m
    double Accuracy = 0;     // MOA
    std::string RangeText;
    int MaxRange = 0;                 // m
    double VerticalClickPrice = 0;    // mrad
    double HorizontalClickPrice = 0;  // mrad
    int MaxVerticalClick = 0;
    int MinVerticalClick = 0;
    int MaxHorizontalClick = 0;
    std::vector<float> Magnifications;
    float MinZoom = 0;
    float MaxZoom = 0;
    bool Variable = false;
    int Magazine = 0;
    int FireRate = 0;      // ms
    int AutoFireRate = 0;  // ms; 0: no automatic mode
    bool Silenced = false;
    bool BigCaliber = false;
    int TableBegin = 100;  // m
    int TableStep = 50;    // m
    bool Drum = false;
    bool AutoCorrection = false;
    int TableLength = 2001;
    WheelStyle Wheels = WheelStyle::Top;
    float ClickUpRad = 0;
    float ClickRigthRad = 0;
  };

  RifleBase() = default;
  void Apply(const Row& row);
  // The construction steps every rifle shares once its constants are set: magnification,
  // tables, drum map, turret start and recoil.
  void FinishConstruction(bool isOnlyParametersInit, bool takesChosenScope);
  // Copies the sight and turret data of the fitted scope.
  void TakeScope(const IScope& scope);
  // The elevation count the turret model shows.
  virtual int VerticalWheelCount() const { return VerticalClickCount; }

  WheelStyle _wheelStyle = WheelStyle::Top;
  float _clickUpRad = 0;     // CLICK_UP_RAD, radians of the elevation wheel per click
  float _clickRigthRad = 0;  // CLICK_RIGTH_RAD, radians of the windage wheel per click
};

}  // namespace talvorek

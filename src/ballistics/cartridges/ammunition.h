#pragma once
// The cartridges carried into a scene: numbered packs (magazines), the pack in use, and the
// stability factor of the loaded bullet with the dispersion it adds.

#include <map>
#include <memory>
#include <stack>

#include "ballistics/bullets/bullet.h"

namespace talvorek {

using BulletStack = std::stack<std::shared_ptr<IBullet>>;
// Pack number (1, 2, ... n) -> its cartridges; the top of a stack is fired first.
using AmmoPacks = std::map<int, BulletStack>;

class IAmmunition {
 public:
  virtual ~IAmmunition() = default;
  virtual int CurrentPack() const = 0;  // pack in use; 0: none inserted yet
  virtual void SetCurrentPack(int pack) = 0;
  virtual AmmoPacks& Ammo() = 0;
  virtual double SG() const = 0;                // gyroscopic stability factor of the loaded bullet
  virtual void SetSG(double value) = 0;         // also sets AddRifleAccuracy
  virtual double AddRifleAccuracy() const = 0;  // extra dispersion, minutes of angle
  virtual void SetAddRifleAccuracy(double moa) = 0;
  // Extra dispersion for the stored SG.
  virtual double GetSgAccurasy() const = 0;
};

class BaseAmmo final : public IAmmunition {
 public:
  int CurrentPack() const override { return _currentPack; }
  void SetCurrentPack(int pack) override { _currentPack = pack; }
  AmmoPacks& Ammo() override { return _ammo; }
  double SG() const override { return _sg; }
  void SetSG(double value) override {
    _sg = value;
    _addRifleAccuracy = GetSgAccurasy();
  }
  double AddRifleAccuracy() const override { return _addRifleAccuracy; }
  void SetAddRifleAccuracy(double moa) override { _addRifleAccuracy = moa; }
  double GetSgAccurasy() const override;

 private:
  AmmoPacks _ammo;
  double _sg = 0;
  int _currentPack = 0;
  double _addRifleAccuracy = 0;
};

// A pack number with its cartridges: the first pack that still holds any. Key 0: none found.
struct AmmoInfo {
  int Key = 0;
  BulletStack* Bullets = nullptr;
};

}  // namespace talvorek

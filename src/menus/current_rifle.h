#pragma once
// The card beside the loadout list: the current rifle in 3D, its name and a table of its
// figures, with lines about the bullet and the barrel twist. The same card in its
// binocular and weather-station forms names the current device.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ballistics/bullets/bullet.h"
#include "ballistics/rifles/rifle_kinds.h"
#include "core/prefs/preference_helper.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Button;
class Label;
class Object;
}  // namespace ostov

namespace talvorek {

class IConcreteRifle;
class SelectTwist;
class SellectBullets;

class CurrentRifle : public PreferenceHelper {
 public:
  OSTOV_COMPONENT(CurrentRifle)

  enum class TypeWindow : int32_t { Binoculars = 0, Meteo = 1, Rifle = 2 };
  static void RegisterEnums(ostov::TypeRegistry& registry);

  ostov::Handle<ostov::Label> Text;
  ostov::Handle<ostov::Object> Image;
  TypeWindow CurrentWindow = TypeWindow::Rifle;
  bool IsReloadRifleModel = true;  // the rifle form keeps a 3D model of the rifle
  ostov::Handle<ostov::Label> TextRifle1, TextRifle2, TextRifle3, TextRifle4, TextRifle5, TextRifle6, TextRifle7,
      TextRifle8, TextRifle9, TextRifle10, TextRifle11, TextRifle21, TextRifle31, TextRifle41, TextRifle51, TextRifle61,
      TextRifle71, TextRifle81, TextRifle91, TextRifle101;
  std::shared_ptr<IConcreteRifle> rifle;  // parameters only, rebuilt at every refresh
  ostov::Handle<ostov::Label> BulletInfo, TwistInfo;
  ostov::Handle<talvorek::SelectTwist> SelectTwist;
  ostov::Handle<talvorek::SellectBullets> SellectBullets;
  ostov::Handle<ostov::Object> SellectBulletsBn, SelectTwistBn;
  ostov::Handle<ostov::Object> RiflePosition;  // the 3D model is placed under it

  void Reload();
  void ReloadText();
  void ReloadBulletInfo();
  void ReloadTwistInfo();
  void UpdateBulletInfo(const std::shared_ptr<IBullet>& bullet);
  void UpdateTwist(double RifleTwistInch, const std::string& RifleCaliberString);
  void AllowBulletAndTwist(bool allow);
  void SellectBulletsBnClick();
  void SelectTwistBnClick();

  // The two lines of the turrets' click values.
  static std::string GetWeaponInfoRu(RiflesEnum kind);
  static std::string GetWeaponInfo(RiflesEnum kind);

  // The twists of the prize-shop barrels owned for the current rifle (in per turn); empty when
  // none is owned or the rifle takes no bought barrel.
  std::vector<double> GetAllowSelectTwistContcrete();
  const std::vector<double>& IsGoldORSIS300Twist();
  const std::vector<double>& IsGoldORSIS308Twist();
  const std::vector<double>& IsGoldORSIS65Twist();

 protected:
  void Start() override;

 private:
  ostov::Object* CreateRifle(const std::string& path, const std::string& system);
  void ShowItem(const std::string& picture, const std::string& name);
  void EnableStart();

  bool _isInit = true;           // the headers are not written yet
  bool _isHoldingStart = false;  // the refresh at scene start leaves the start button off
  ostov::Handle<ostov::Button> _buttonTap;
  ostov::Handle<ostov::Object> _unavailableSprite;
  ostov::Handle<ostov::Object> _model;
  // The owned barrels' twists by rifle, read once per card.
  std::optional<std::vector<double>> _300TwistList, _308TwistList, _65TwistList;
};

}  // namespace talvorek

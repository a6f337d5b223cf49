#pragma once
// The prize shop: a row of cards, one per item that prize money buys (a sixth rifle, two
// scopes, barrels of other twists for the tunable rifles). A bought item is stored as owned,
// and the loadout offers it from then on.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class Object;
class UiImage;
}  // namespace ostov

namespace talvorek {

// The catalogue; the rifle tuning asks it which owned barrels add which twist.
struct GoldPurschaseNames {
  // Item name to twist, inches per turn.
  static const std::map<std::string, double>& DevicesTwotOrsis308();
  static const std::map<std::string, double>& DevicesTwotOrsis300();
  static const std::map<std::string, double>& DevicesTwotOrsis65();
  static const std::vector<std::string>& DevicesScopes();
  static const std::vector<std::string>& Devices();
  // Every item once, in the shop's order: the rifle, the scopes, then the barrels.
  static std::vector<std::string> All();
};

class Device;

class GoldPurschase : public ostov::Component {
 public:
  OSTOV_COMPONENT(GoldPurschase)

  static constexpr float CardWidth = 481;   // reference units a card takes in the row, spacing included
  static constexpr float CardHeight = 230;  // reference units

  std::string Name;
  std::string Prefab;                    // the card template
  ostov::Handle<ostov::Object> Content;  // the cards go under it
  ostov::Handle<ostov::Label> GoldText;  // may be absent

  struct Entry {
    std::string Header;
    int Price = 0;  // prize money
    bool IsVisibleHelpButton = false;
    std::string SourceTextures;
  };
  static Entry GetHeader(const std::string& deviceName);

  void Init();
  void UpdateGoldText();
  // Every card again from the stored balance and ownership: after a purchase what is no longer
  // affordable loses its button.
  void UpdateCards();
  void Info() {}
  const std::vector<ostov::Handle<ostov::Object>>& Cards() const { return _devices; }

 protected:
  void Start() override;

 private:
  std::vector<ostov::Handle<ostov::Object>> _devices;
};

class Device : public ostov::Component {
 public:
  OSTOV_COMPONENT(Device)

  ostov::Handle<GoldPurschase> Parent;
  ostov::Handle<ostov::Object> InfoBn;
  ostov::Handle<ostov::Object> BuyBn;
  ostov::Handle<ostov::UiImage> Image;
  int Price = 0;  // prize money
  std::string Header;
  ostov::Handle<ostov::Label> HeaderText;
  ostov::Handle<ostov::Label> PriceText;
  ostov::Handle<ostov::Label> StatusText;  // what stands in the button's place: owned, or short of money
  bool IsVisibleHelpButton = false;
  bool IsCanBuy = false;  // the balance covers the price
  std::string DeviceName;
  bool IsBay = false;  // owned
  std::string ImageSource = "Textures/Orsis";

  void Init();
  void UpdateBuyBns();
  void Select();
  void Info() {}
  // The purchase once the player agreed; false when nothing was bought.
  bool Buy();

 protected:
  void Start() override;
};

}  // namespace talvorek

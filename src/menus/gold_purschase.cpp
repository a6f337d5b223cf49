/*
 * Fills a row with one card per shop item and carries out the purchases made on them.
 * GoldPurschase::Init joins the catalogue with the stored balance and ownership and gives each
 * card its data, which the card draws in its own Init. Device::Select asks the player first, then
 * Buy spends the money through the preferences and has the shop refresh its cards through Parent.
 * Balance and ownership live in the preferences; the flags on a card are copies, correct only
 * until the next purchase, so UpdateCards must follow one.
 */
#include "menus/gold_purschase.h"

#include <algorithm>

#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widget.h"

namespace talvorek {

namespace {

constexpr int MessageTextSize = 24;
const ostov::Color kOwned{0, 1, 0, 1};

// Starts with one empty part, so the result is never empty: "twist_6.5_10" gives "twist", "6.5"
// and "10", and an empty text gives one empty string.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

const std::map<std::string, double>& GoldPurschaseNames::DevicesTwotOrsis308() {
  static const std::map<std::string, double> twists{{"twist_308_15", 15}, {"twist_308_16", 16}};
  return twists;
}

const std::map<std::string, double>& GoldPurschaseNames::DevicesTwotOrsis300() {
  static const std::map<std::string, double> twists{{"twist_300_15", 15}, {"twist_300_16", 16}};
  return twists;
}

// The keys sort as text, so "twist_6.5_10" comes before "twist_6.5_7"; All puts them back in
// numeric order.
const std::map<std::string, double>& GoldPurschaseNames::DevicesTwotOrsis65() {
  static const std::map<std::string, double> twists{
      {"twist_6.5_7", 7},       {"twist_6.5_7.5", 7.5}, {"twist_6.5_8.5", 8.5},   {"twist_6.5_9", 9},
      {"twist_6.5_9.5", 9.5},   {"twist_6.5_10", 10},   {"twist_6.5_10.5", 10.5}, {"twist_6.5_11", 11},
      {"twist_6.5_11.5", 11.5}, {"twist_6.5_12", 12}};
  return twists;
}

const std::vector<std::string>& GoldPurschaseNames::DevicesScopes() {
  static const std::vector<std::string> scopes{"dedal5x20DHF", "dedal5x20DH"};
  return scopes;
}

const std::vector<std::string>& GoldPurschaseNames::Devices() {
  static const std::vector<std::string> devices{"orsis6.5х47Lapua"};  // the х is Cyrillic
  return devices;
}

std::vector<std::string> GoldPurschaseNames::All() {
  std::vector<std::string> all;
  // Keeps the first place of a repeated name, so one item cannot get two cards.
  auto add = [&all](const std::string& name) {
    if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
  };
  for (const auto& name : Devices()) add(name);
  for (const auto& name : DevicesScopes()) add(name);
  // The barrels by twist, as a player reads them, not in the order of their names.
  for (const auto* table : {&DevicesTwotOrsis308(), &DevicesTwotOrsis300(), &DevicesTwotOrsis65()}) {
    // A map cannot be reordered by value, so its pairs are copied out. The 6.5 barrels then run 7,
    // 7.5, 8.5 and on to 12.
    std::vector<std::pair<std::string, double>> barrels(table->begin(), table->end());
    std::stable_sort(barrels.begin(), barrels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [name, twist] : barrels) add(name);
  }
  return all;
}

// Matches whole names byte for byte, so the rifle's name here needs the same Cyrillic letter as in
// Devices. A name that fits nothing gets an empty header and price 0.
GoldPurschase::Entry GoldPurschase::GetHeader(const std::string& deviceName) {
  if (deviceName == "orsis6.5х47Lapua")
    return {"Высокоточная винтовка ОРСИС SE T-5000 в калибре 6.5х47 Lapua", 2500, false, "Textures/orsis"};
  if (deviceName == "dedal5x20DHF")
    return {"Прицел Dedal DH 5_20x56 с прицельной сеткой MRH-L3. Тип MIL. Первая фокальная плоскость.", 2000, false,
            "Textures/Scope"};
  if (deviceName == "dedal5x20DH")
    return {"Прицел Dedal DH 5_20x56 с прицельной сеткой MRH-L5. Тип MIL. Вторая фокальная плоскость.", 2000, false,
            "Textures/Scope"};
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (deviceName.rfind("twist", 0) == 0) {
    const auto parts = SplitAt(deviceName, '_');
    const std::string calibre = parts.size() > 1 ? parts[1] : std::string();
    const std::string twist = parts.size() > 2 ? parts[2] : std::string();
    // Any calibre other than 6.5 and 308 is captioned .300 Win Mag, so a further barrel table
    // needs its own branch here.
    const std::string calibreText = calibre == "6.5" ? "6.5х47 Lapua" : calibre == "308" ? ".308 Win" : ".300 Win Mag";
    return {"Ствол для винтовки ОРСИС T-5000 калибра " + calibreText + " с твистом " + twist + "\"", 250, false,
            "Textures/Stvol"};
  }
  return {"", 0, false, "Textures/Scope"};
}

void GoldPurschase::Start() { Init(); }

// Can run again at any time: the cards of the previous run are destroyed and forgotten before new
// ones are made.
void GoldPurschase::Init() {
  const GoldDevicePrefs owned;
  const int balance = GoldPrefs().Load();
  for (const auto& card : _devices)
    if (ostov::Object* object = card.Get()) GetWorld().Destroy(*object);
  _devices.clear();
  const auto items = GoldPurschaseNames::All();
  // A failure stops the building but not the method: cards made so far stay, and the panel is
  // still shown and the row sized below.
  try {
    ostov::Content* content = ostov::Content::For(GetWorld());
    if (content == nullptr) throw std::runtime_error("the shop has no content to make its cards from");
    for (const std::string& name : items) {
      ostov::Object& card = content->Instantiate(Prefab, Content.Get());
      card.Name = "Card " + name;
      // Recorded before the Device check, so that a card without that component is also destroyed
      // on the next run.
      _devices.emplace_back(&card);
      auto* device = card.GetComponent<Device>();
      if (device == nullptr) continue;
      const Entry entry = GetHeader(name);
      device->Header = entry.Header;
      device->Price = entry.Price;
      device->ImageSource = entry.SourceTextures;
      device->IsVisibleHelpButton = entry.IsVisibleHelpButton;
      device->IsBay = owned.Load(name);
      device->IsCanBuy = entry.Price <= balance;
      device->DeviceName = name;
      // Through this handle a purchase on one card reaches the others.
      device->Parent = ostov::Handle<GoldPurschase>(this);
      // The buy button answers to the item's name, so that each can be told from the others.
      if (ostov::Object* buy = device->BuyBn.Get()) buy->Name = name;
    }
  } catch (const std::exception& e) {
    ostov::Log::Error("The prize shop could not be built: {}", e.what());
  }
  // Sized by the catalogue, not by the cards made: 17 items give 17 * 481 + 30 = 8207 units.
  if (ostov::Object* panel = GetObject().Parent()) panel->SetActive(true);
  if (ostov::Object* row = Content.Get())
    if (auto* rect = row->GetComponent<ostov::UiRect>())
      rect->Size = {CardWidth * static_cast<float>(items.size()) + 30, CardHeight};
}

void GoldPurschase::UpdateGoldText() {
  try {
    if (auto* text = GoldText.Get()) text->SetText("Призовые: " + std::to_string(GoldPrefs().Load()));
  } catch (const std::exception&) {
    // The balance line is a courtesy; the purchase stands without it.
  }
}

// With 500 left after a purchase, a scope at 2000 loses its button while a barrel at 250 keeps it.
void GoldPurschase::UpdateCards() {
  const GoldDevicePrefs owned;
  const int balance = GoldPrefs().Load();
  for (const auto& card : _devices) {
    ostov::Object* object = card.Get();
    auto* device = object != nullptr ? object->GetComponent<Device>() : nullptr;
    if (device == nullptr) continue;
    device->IsBay = owned.Load(device->DeviceName);
    device->IsCanBuy = device->Price <= balance;
    device->UpdateBuyBns();
  }
}

void Device::Start() { Init(); }

void Device::Init() {
  if (auto* header = HeaderText.Get()) header->SetText(Header);
  if (auto* price = PriceText.Get()) price->SetText(std::to_string(Price));
  if (auto* image = Image.Get()) image->Picture = ImageSource;
  if (ostov::Object* info = InfoBn.Get()) info->SetActive(IsVisibleHelpButton);
  UpdateBuyBns();
}

// Button and status text exclude each other. Ownership is tested first, so an owned item reads as
// bought even when the balance would not cover it.
void Device::UpdateBuyBns() {
  const bool canBuy = !IsBay && IsCanBuy;
  if (ostov::Object* buy = BuyBn.Get()) buy->SetActive(canBuy);
  if (auto* status = StatusText.Get()) {
    status->GetObject().SetActive(!canBuy);
    status->SetText(IsBay ? "Куплено" : "Не хватает призовых");
    status->Color = IsBay ? kOwned : ostov::Color{1, 1, 1, 1};
  }
  if (IsBay)
    if (auto* card = GetObject().GetComponent<ostov::UiImage>()) card->Color = kOwned;
}

// The answer comes later, when Init may already have destroyed this card, so the callback holds a
// handle and tests it instead of keeping a bare pointer.
void Device::Select() {
  const ostov::Handle<Device> self(this);
  SniperWindwosMessage::ShowYesCancel(
      "Предупреждение", "Действительно хотите потратить призовые на покупку?",
      [self] {
        if (self) self->Buy();
      },
      [] {}, SniperWindwosMessage::InSceneOf(*this), "Messages/Message", MessageTextSize);
}

// The preferences decide whether the purchase goes through; IsCanBuy is not consulted, as it may
// be out of date.
bool Device::Buy() {
  if (!GoldDevicePrefs().Buy(DeviceName, Price)) {
    // Owned already, or an earlier purchase took the money: the card tells which.
    if (auto* shop = Parent.Get()) shop->UpdateCards();
    return false;
  }
  // Needed for the branch without a shop, where UpdateBuyBns draws from this flag; UpdateCards
  // would load it again from the store.
  IsBay = true;
  if (auto* shop = Parent.Get()) {
    shop->UpdateGoldText();
    shop->UpdateCards();
  } else {
    UpdateBuyBns();
  }
  return true;
}

OSTOV_DESCRIBE(GoldPurschase) {
  using S = GoldPurschase;
  type.Field("Name", &S::Name)
      .Field("Prefab", &S::Prefab)
      .Field("Content", &S::Content)
      .Field("GoldText", &S::GoldText);
  type.Method("Init", &S::Init).Method("UpdateGoldText", &S::UpdateGoldText).Method("Info", &S::Info);
}

// Just the widget handles are described here; price, header and ownership are filled in by
// GoldPurschase::Init.
OSTOV_DESCRIBE(Device) {
  using S = Device;
  type.Field("InfoBn", &S::InfoBn)
      .Field("BuyBn", &S::BuyBn)
      .Field("Image", &S::Image)
      .Field("HeaderText", &S::HeaderText)
      .Field("PriceText", &S::PriceText)
      .Field("StatusText", &S::StatusText);
  type.Method("Init", &S::Init)
      .Method("UpdateBuyBns", &S::UpdateBuyBns)
      .Method("Select", &S::Select)
      .Method("Info", &S::Info);
}

}  // namespace talvorek

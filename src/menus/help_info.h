#pragma once
// The help of the menu screens: an information button beside a value or a mode that explains
// it in a window, and a mode tile's fold-out description.

#include <functional>
#include <optional>
#include <string>

#include "core/messages/sniper_windwos_message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
class Object;
}  // namespace ostov

namespace talvorek {

class HelpInfo : public ostov::Component {
 public:
  OSTOV_COMPONENT(HelpInfo)

  enum class InfoType : int32_t {
    Clicks = 0,
    Accuracy = 1,
    Cartridges = 2,
    Compaign = 3,
    FlagCapture = 4,
    PreventFlagCapture = 5,
    Duel = 6,
    Tournament = 7,
    SilhouetteLong = 8,
    SilhouetteShort = 9,
    SilhouetteLongMonth = 10,
    SilhouetteShortMonth = 11,
    FClassTrening = 12,
    FClass = 13,
    FClassMatch700 = 14,
    FClassMatch800 = 15,
    FClassMatch900 = 16,
    Benchrest500 = 17,
    Benchrest700 = 18,
    Benchrest1000 = 19,
    Benchrest1600 = 20,
    BenchrestMatch500 = 21,
    BenchrestMatch700 = 22,
    FClass1200 = 23,
    InfoMessage = 24,
    PracticeShoting = 25,
  };

  InfoType Info = InfoType::Clicks;
  std::string InfoMessage;  // the text of the InfoMessage kind

  // The explanation of a kind; empty for a value outside the enumeration.
  static std::string TextOf(InfoType kind, const std::string& infoMessage);
  const std::string& Text() const { return _info; }
  bool IsWindowOpen() const { return _isMessWind; }

  void Click();
  // The window from "Messages/HelpInformation"; nothing when it or `instanciate` is missing.
  static ostov::Object* ShowОк(const std::string& header, const std::string& content, std::function<void()> ok,
                               const SniperWindwosMessage::Instanciate& instanciate);

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;

 private:
  bool _isMessWind = false;
  std::string _info;
};

class SelectGameHelp : public ostov::Component {
 public:
  OSTOV_COMPONENT(SelectGameHelp)

  enum class SelType : int32_t { Arcade = 0, Realistic = 1, Exercises = 2, Multiplayer = 3, Tir = 4, Trening = 5 };

  SelType Type = SelType::Arcade;
  ostov::Handle<ostov::Object> Panel;
  ostov::Handle<ostov::Label> Help;

  // The description of a type; nothing for a value outside the enumeration.
  static std::optional<std::string> TextOf(SelType type);
  bool IsShowHelp() const { return _isShowHelp; }

  void Click();

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;

 private:
  bool _isShowHelp = false;
};

}  // namespace talvorek

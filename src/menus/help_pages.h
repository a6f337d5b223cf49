#pragma once
// The help pages: buttons that lead from page to page, and the pages of the devices (the rifle's
// controls, the binoculars, the ballistic calculator, the rifle's figures).

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Label;
}

namespace talvorek {

class BaseNextBack : public ostov::Component {
 public:
  OSTOV_COMPONENT(BaseNextBack)

  enum class BackNextType : int32_t {
    Wiki = 0,
    Wiki1 = 1,
    Control1 = 2,
    Help = 3,
    Control2 = 4,
    Control3 = 5,
    Control4 = 6
  };

  BackNextType TypeButton = BackNextType::Wiki;

  // The page a button type leads to; empty for a value outside the enumeration.
  static std::string SceneOf(BackNextType type);
  void Click();

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
};

// The two page buttons: the help pages are written in Russian only, so other languages lose them.
class BackButton : public BaseNextBack {
 public:
  OSTOV_COMPONENT(BackButton)
  ostov::Handle<ostov::Label> TextButton;
};

class NextButton : public BaseNextBack {
 public:
  OSTOV_COMPONENT(NextButton)
  ostov::Handle<ostov::Label> TextButton;
};

class Help : public ostov::Component {
 public:
  OSTOV_COMPONENT(Help)

  enum class TypeHelp : int32_t { Rifle = 0, Binoculars = 1, Meteo = 2, Ammunition = 3 };

  ostov::Handle<ostov::Label> TextHeader;
  TypeHelp HelpType = TypeHelp::Rifle;
  ostov::Handle<ostov::Label> Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11;

  static void RegisterEnums(ostov::TypeRegistry& registry);

 protected:
  void Start() override;
};

}  // namespace talvorek

/*
 * Runs the help pages: buttons that load another scene, and pages that caption their labels by
 * device. Both depend on whether the current localization table is the Russian one. With it, a
 * page sets just its header and leaves the numbered labels as they are; with another table it
 * fills those from English texts held here, and the back and next buttons hide themselves. The
 * choice is made once, in Start, so a later change of language has no effect on a page already
 * started.
 */
#include "menus/help_pages.h"

#include <array>
#include <utility>

#include "core/localization/localization.h"
#include "core/scenes/scene_helper.h"
#include "engine/scene/object.h"
#include "menus/label_text.h"

namespace talvorek {

namespace {

using B = BaseNextBack::BackNextType;
using H = Help::TypeHelp;

// Tells the language by the class of the table. The cast is done on a pointer, so a different
// class gives null instead of throwing, and a class derived from RuLocalization would count as
// Russian too.
bool RussianTable() {
  return dynamic_cast<const RuLocalization*>(&LocalizationManager::Instance().LocalizationCollection()) != nullptr;
}

// The device pages in other languages, label by label from Text1.
struct EnglishPage {
  H Type;
  // Index 0 belongs to Text1 and index 10 to Text11. A null entry leaves its label untouched,
  // while an empty string, as in the sixth place of the rifle page, blanks it.
  std::array<const char*, 11> Texts;
};

const EnglishPage kEnglish[] = {
    {H::Rifle,
     {"Vertical amendment (click in meters, in thousandths or MOA depending on the weapon). Move your finger to the "
      "left or to the right.",
      "Horizontal amendments (click in meters, in thousandths or MOA depending on the weapon). Move your finger to the "
      "up or to the down.",
      "Clicks of flywheels amendments.", "Moving control.", "Aiming.", "", "Ballistic table.", "Fire (shoot).",
      "Standing or sitting mode.", "Turning control camera: up - down, right - left (while aiming much slower).",
      "Switching between weapons, binoculars or weather station. Highlighting of the sight reticle."}},
    {H::Binoculars,
     {"The distance to the target in meters.", "Reticle of  the binoculars with rangefinder.",
      "Speed in meters per second for a moving target.", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr}},
    {H::Meteo,
     {"Vertical clicks (not for metric wheels: CVD, VSS, VSK-94, SVU).",
      "Horizontal clicks (arrow shows the direction).", "Delete characters from the input field.",
      "Switching between the weather station and calculator.", "Calculation of the corrections in the distance.",
      "Distance input field.", nullptr, nullptr, nullptr, nullptr, nullptr}},
    {H::Ammunition,
     {"Caliber", "The button information about sight reticle",
      "Price corrections clicks. If no meters (as here), it means the angular value which deviates sight. 1 mil. ≈ 1 "
      "thousand, 1 thousand = 10 cm. If clicks in meters, it is sufficient to assume that the click - is the range "
      "which will offset the hit point.",
      "The number of cartridges of this caliber are available for use. There is a 390 rounds of 9 mm",
      "The accuracy hit. On the one hundred meters 1 MOA = 2,9089sm. For this weapon 7.5 cm at 100 meters, or 22.5 cm "
      "at 300 meters.",
      "The effective range of weapons (limit of the use)", nullptr, nullptr, nullptr, nullptr, nullptr}},
};

}  // namespace

// Scene names need not equal the enumerators: Wiki1 leads to "Wiki1Ru". A value outside the
// enumeration gives an empty name, which Click takes as nowhere to go.
std::string BaseNextBack::SceneOf(BackNextType type) {
  switch (type) {
    case B::Wiki:
      return "Wiki";
    case B::Wiki1:
      return "Wiki1Ru";
    case B::Control1:
      return "Control1";
    case B::Help:
      return "Help";
    case B::Control2:
      return "Control2";
    case B::Control3:
      return "Control3";
    case B::Control4:
      return "Control4";
  }
  return {};
}

// The test looks at the object's actual class, so a plain BaseNextBack stays visible in any
// language and can still lead to its scene.
void BaseNextBack::Start() {
  // Only the page buttons hide: the help is not translated.
  if ((dynamic_cast<const BackButton*>(this) != nullptr || dynamic_cast<const NextButton*>(this) != nullptr) &&
      !RussianTable())
    GetObject().SetActive(false);
}

void BaseNextBack::Click() {
  const std::string scene = SceneOf(TypeButton);
  if (!scene.empty()) SceneHelper::LoadLevel(scene, false);
}

void Help::Start() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // The header starts from the same table entry that heads the controls page.
  std::string header = texts.Text(159);
  if (RussianTable()) {
    // Three devices append to that text, hence the leading space in their endings; Ammunition
    // replaces it entirely.
    switch (HelpType) {
      case H::Rifle:
        header += " оружием.";
        break;
      case H::Binoculars:
        header += " биноклем с дальномером.";
        break;
      case H::Meteo:
        header += " баллистическим калькулятором.";
        break;
      case H::Ammunition:
        header = "Характеристики оружия";
        break;
    }
    SetLabel(TextHeader, header);
    return;
  }
  SetLabel(TextHeader, HelpType == H::Ammunition ? "Information about the weapon" : header);
  // The order must match Texts, since label and text are paired by index alone. Pointers to the
  // handles are kept, so nothing is copied.
  const std::array<ostov::Handle<ostov::Label>*, 11> labels{&Text1, &Text2, &Text3, &Text4,  &Text5, &Text6,
                                                            &Text7, &Text8, &Text9, &Text10, &Text11};
  for (const EnglishPage& page : kEnglish) {
    if (page.Type != HelpType) continue;
    for (size_t i = 0; i < labels.size(); ++i)
      if (page.Texts[i] != nullptr) SetLabel(*labels[i], page.Texts[i]);
  }
}

// Registers names for the enumerators, not scene names; those come from SceneOf, which needs a
// case for any value added here.
void BaseNextBack::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<BackNextType>({{"Wiki", B::Wiki},
                                  {"Wiki1", B::Wiki1},
                                  {"Control1", B::Control1},
                                  {"Help", B::Help},
                                  {"Control2", B::Control2},
                                  {"Control3", B::Control3},
                                  {"Control4", B::Control4}});
}

void Help::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<TypeHelp>(
      {{"Rifle", H::Rifle}, {"Binoculars", H::Binoculars}, {"Meteo", H::Meteo}, {"Ammunition", H::Ammunition}});
}

OSTOV_DESCRIBE(BaseNextBack) {
  type.Field("TypeButton", &BaseNextBack::TypeButton);
  type.Method("Click", &BaseNextBack::Click);
}

// TypeButton and Click come from the base description, so just the button's own label is added.
OSTOV_DESCRIBE(BackButton) {
  type.Extends<BaseNextBack>();
  type.Field("TextButton", &BackButton::TextButton);
}

OSTOV_DESCRIBE(NextButton) {
  type.Extends<BaseNextBack>();
  type.Field("TextButton", &NextButton::TextButton);
}

// Each numbered label is a separate field, so a twelfth would need a row here, a place in the
// label array of Start and a longer Texts.
OSTOV_DESCRIBE(Help) {
  using S = Help;
  type.Field("TextHeader", &S::TextHeader)
      .Field("HelpType", &S::HelpType)
      .Field("Text1", &S::Text1)
      .Field("Text2", &S::Text2)
      .Field("Text3", &S::Text3)
      .Field("Text4", &S::Text4)
      .Field("Text5", &S::Text5)
      .Field("Text6", &S::Text6)
      .Field("Text7", &S::Text7)
      .Field("Text8", &S::Text8)
      .Field("Text9", &S::Text9)
      .Field("Text10", &S::Text10)
      .Field("Text11", &S::Text11);
}

}  // namespace talvorek

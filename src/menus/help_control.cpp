/*
 * Fills the labels of the controls page once, at Start, from the current localization table. A
 * table of label and text number pairs drives it, so a new label needs a row there and a field in
 * the description below.
 */
#include "menus/help_control.h"

#include <utility>

#include "core/localization/localization.h"
#include "menus/label_text.h"

namespace talvorek {

void HelpControl::Start() {
  const auto& texts = LocalizationManager::Instance().LocalizationCollection();
  // The numbers run from 159 to 171 and then jump to 179, and the labels are not in declaration
  // order, so a number cannot be worked out from a label's position.
  const std::pair<ostov::Handle<ostov::Label>*, int> rows[] = {
      {&TextHeader, 159},   {&TextControl, 160},   {&TextFire, 161},  {&TextZoom, 162},   {&TextCorrect, 163},
      {&TextAuto, 164},     {&TextMenu, 165},      {&TextScope, 166}, {&TextWeapon, 167}, {&TextMode, 168},
      {&TextDropDown, 169}, {&TextCorrector, 170}, {&TextColor, 171}, {&TextWheel, 179}};
  for (const auto& [label, number] : rows) SetLabel(*label, texts.Text(number));
}

OSTOV_DESCRIBE(HelpControl) {
  type.Field("TextHeader", &HelpControl::TextHeader)
      .Field("TextControl", &HelpControl::TextControl)
      .Field("TextFire", &HelpControl::TextFire)
      .Field("TextMenu", &HelpControl::TextMenu)
      .Field("TextAuto", &HelpControl::TextAuto)
      .Field("TextCorrect", &HelpControl::TextCorrect)
      .Field("TextZoom", &HelpControl::TextZoom)
      .Field("TextScope", &HelpControl::TextScope)
      .Field("TextWeapon", &HelpControl::TextWeapon)
      .Field("TextMode", &HelpControl::TextMode)
      .Field("TextDropDown", &HelpControl::TextDropDown)
      .Field("TextCorrector", &HelpControl::TextCorrector)
      .Field("TextColor", &HelpControl::TextColor)
      .Field("TextWheel", &HelpControl::TextWheel);
}

}  // namespace talvorek

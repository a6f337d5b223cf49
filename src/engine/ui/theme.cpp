/*
 * Answers the questions widgets ask of a theme: which box and text colour fit a state, and which
 * style goes by a name. The lookups read the public maps, which start empty except for two font
 * entries, and they differ on a miss: text styles fall back, boxes and widget styles give null,
 * and colours give the caller's fallback. Shared() holds the one instance that the interface draws
 * with, and LoadFonts passes its font files on to a FontLibrary.
 */
#include "engine/ui/theme.h"

#include "engine/ui/font.h"

namespace ostov {

const BoxLook& WidgetLook::For(WidgetState state) const {
  switch (state) {
    case WidgetState::Highlighted:
      return Highlighted;
    case WidgetState::Pressed:
      return Pressed;
    case WidgetState::Selected:
      return Selected;
    case WidgetState::Disabled:
      return Disabled;
    case WidgetState::Normal:
      break;
  }
  return Normal;
}

const Color& WidgetLook::TextFor(WidgetState state) const {
  // Highlighted and Pressed have no text colour of their own and use the normal one.
  if (state == WidgetState::Disabled) return TextDisabled;
  if (state == WidgetState::Selected) return TextSelected;
  return TextNormal;
}

Theme::Theme() {
  Fonts["Regular"] = "DejaVuSans.ttf";
  Fonts["Bold"] = "DejaVuSans-Bold.ttf";
}

Theme& Theme::Shared() {
  static Theme theme;
  return theme;
}

const TextLook& Theme::Text(const std::string& name) const {
  auto it = Texts.find(name.empty() ? "Body" : name);
  if (it == Texts.end()) it = Texts.find("Body");
  return it == Texts.end() ? _defaultText : it->second;
}

// The pointer leads into the map, so it must not be kept across a Load, which replaces the maps.
const BoxLook* Theme::Box(const std::string& name) const {
  auto it = Boxes.find(name);
  return it == Boxes.end() ? nullptr : &it->second;
}

const WidgetLook* Theme::Widget(const std::string& name) const {
  auto it = Widgets.find(name);
  return it == Widgets.end() ? nullptr : &it->second;
}

Color Theme::NamedColor(const std::string& name, const Color& fallback) const {
  auto it = Colors.find(name);
  return it == Colors.end() ? fallback : it->second;
}

bool Theme::LoadFonts(FontLibrary& library) const {
  bool ok = true;
  // "Regular" first: the library falls back to its first face.
  if (auto it = Fonts.find("Regular"); it != Fonts.end()) ok &= library.Add(it->first, it->second);
  // A font that fails does not stop the others from being added; it only turns the result false.
  for (const auto& [name, file] : Fonts) {
    if (name != "Regular") ok &= library.Add(name, file);
  }
  return ok;
}

}  // namespace ostov

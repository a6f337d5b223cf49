#pragma once
// The look of every screen in one place: named colours, fonts, text styles, box styles
// (fills, corners, borders, pictures) and widget styles with their normal, highlighted,
// pressed, selected and disabled looks. content/ui/theme.yaml fills it; widgets name a style
// and tint it.

#include <map>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/ui/text_layout.h"

namespace ostov {

class DataNode;
class FontLibrary;

struct TextLook {
  std::string Font = "Regular";  // a font name of the theme
  float Size = 24;               // reference units
  ostov::Color Color{0.92F, 0.93F, 0.94F, 1};
  float LineSpacing = 1;  // 0.5 .. 3
  bool Upper = false;     // drawn in capitals
  // A copy drawn below and to the right first, so text stays readable over the 3D view;
  // alpha 0: none.
  ostov::Color Shadow{0, 0, 0, 0};
  float ShadowOffset = 1.5F;  // reference units
};

struct BoxLook {
  ostov::Color Fill{0, 0, 0, 0};
  ostov::Color FillBottom{0, 0, 0, 0};  // a vertical gradient toward this; alpha 0: flat
  float Radius = 0;                     // reference units
  ostov::Color Border{0, 0, 0, 0};
  float BorderWidth = 0;  // reference units
  std::string Picture;    // a picture drawn instead of the fill, sliced by Slice
  Vec4 Slice{0, 0, 0, 0};
};

enum class WidgetState { Normal, Highlighted, Pressed, Selected, Disabled };

struct WidgetLook {
  BoxLook Normal, Highlighted, Pressed, Selected, Disabled;
  std::string Text = "Button";  // the text style of its label
  ostov::Color TextNormal{1, 1, 1, 1};
  ostov::Color TextSelected{1, 1, 1, 1};
  ostov::Color TextDisabled{1, 1, 1, 0.4F};
  const BoxLook& For(WidgetState state) const;
  const ostov::Color& TextFor(WidgetState state) const;
};

class Theme {
 public:
  Theme();

  std::map<std::string, ostov::Color> Colors;
  std::map<std::string, std::string> Fonts;  // name -> font file
  std::map<std::string, TextLook> Texts;
  std::map<std::string, BoxLook> Boxes;
  std::map<std::string, WidgetLook> Widgets;
  ostov::Color Backdrop{0, 0, 0, 0.6F};  // behind a modal window
  // px: on a screen smaller than the reference a text is drawn no smaller than this, nor larger
  // than at the reference size; 0: texts shrink with the screen.
  float MinTextPixels = 0;

  // The style of that name, or the default ("Body", no box, "Button").
  const TextLook& Text(const std::string& name) const;
  const BoxLook* Box(const std::string& name) const;
  const WidgetLook* Widget(const std::string& name) const;
  ostov::Color NamedColor(const std::string& name, const ostov::Color& fallback) const;

  // Replaces the whole theme with the one in a theme file's data; throws ContentError (with
  // file and line) on anything it does not know, leaving the theme as it was.
  void Load(const DataNode& root);
  // Reads a theme file; false, with the error logged, when it is missing or wrong.
  bool LoadFile(const std::string& path);
  bool Loaded() const { return _loaded; }

  // Loads the theme's fonts into the library; false when one failed.
  bool LoadFonts(FontLibrary& library) const;

  static Theme& Shared();

 private:
  bool _loaded = false;
  TextLook _defaultText;
  WidgetLook _defaultWidget;
};

}  // namespace ostov

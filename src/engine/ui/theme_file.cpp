// Reading the theme from its YAML file (content/ui/theme.yaml).

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/content/data.h"
#include "engine/ui/theme.h"

namespace ostov {

namespace {

// Rejects a node that is not a map or has a key outside the list, so a misspelt key in the theme
// is reported instead of being silently ignored.
void OnlyKeys(const DataNode& node, std::initializer_list<std::string_view> keys) {
  if (!node.IsMap()) throw ContentError(node, "expected a map");
  for (const auto& [key, value] : node.Entries) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) throw ContentError(value, "unknown key " + key);
  }
}

// "#RRGGBB", "#RRGGBBAA" or the name of a colour the theme already has.
Color ReadColor(const DataNode& node, const Theme& theme) {
  const std::string& text = node.String();
  // Text without a leading # is looked up in the colours read so far, so a name must be defined
  // before it is used.
  if (text.empty() || text[0] != '#') {
    auto it = theme.Colors.find(text);
    if (it == theme.Colors.end()) throw ContentError(node, "no colour named " + text);
    return it->second;
  }
  // The size test comes first because a lone "#" has nothing after it for the search to object to.
  const bool hex = text.size() > 1 && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex || (text.size() != 7 && text.size() != 9)) throw ContentError(node, "a colour is #RRGGBB or #RRGGBBAA");
  // At most eight hex digits get this far, which fit an unsigned long, so stoul can neither fail
  // nor overflow here. "#33669980" gives bits 0x33669980: the shift leaves rgb 0x336699, and the
  // low byte 0x80 becomes alpha 128/255, about 0.5. With six digits nothing is shifted and alpha
  // is 1.
  const unsigned long bits = std::stoul(text.substr(1), nullptr, 16);
  const bool alpha = text.size() == 9;
  const unsigned long rgb = alpha ? bits >> 8 : bits;
  return Color::Hex(static_cast<uint32_t>(rgb), alpha ? static_cast<float>(bits & 0xFF) / 255.0F : 1.0F);
}

// Reads a box on top of the one passed in: a key left out keeps the value of that box. ReadWidget
// passes the Normal look here, so a Pressed look that gives only Fill still has Normal's radius,
// border and picture. For a plain box the base is an empty BoxLook.
BoxLook ReadBox(const DataNode& node, const Theme& theme, BoxLook box = {}) {
  OnlyKeys(node, {"Fill", "FillBottom", "Radius", "Border", "BorderWidth", "Picture", "Slice"});
  if (node.Has("Fill")) box.Fill = ReadColor(node["Fill"], theme);
  if (node.Has("FillBottom")) box.FillBottom = ReadColor(node["FillBottom"], theme);
  box.Radius = static_cast<float>(node["Radius"].Double(box.Radius));
  if (node.Has("Border")) box.Border = ReadColor(node["Border"], theme);
  box.BorderWidth = static_cast<float>(node["BorderWidth"].Double(box.BorderWidth));
  box.Picture = node["Picture"].String(box.Picture);
  if (const DataNode* s = node.Find("Slice")) {
    if (!s->IsList() || s->Items.size() != 4) throw ContentError(*s, "a slice is [left, top, right, bottom]");
    box.Slice = Vec4(s->Items[0].Float(), s->Items[1].Float(), s->Items[2].Float(), s->Items[3].Float());
  }
  return box;
}

TextLook ReadText(const DataNode& node, const Theme& theme) {
  OnlyKeys(node, {"Font", "Size", "Color", "LineSpacing", "Upper", "Shadow", "ShadowOffset"});
  TextLook look;
  look.Font = node["Font"].String(look.Font);
  // Checked even when Font is left out, because the default name must exist in the theme as well.
  if (theme.Fonts.count(look.Font) == 0) throw ContentError(node["Font"], "no font named " + look.Font);
  look.Size = static_cast<float>(node["Size"].Double(look.Size));
  if (node.Has("Color")) look.Color = ReadColor(node["Color"], theme);
  look.LineSpacing = static_cast<float>(node["LineSpacing"].Double(look.LineSpacing));
  look.Upper = node["Upper"].Bool(look.Upper);
  if (node.Has("Shadow")) look.Shadow = ReadColor(node["Shadow"], theme);
  look.ShadowOffset = static_cast<float>(node["ShadowOffset"].Double(look.ShadowOffset));
  return look;
}

// Reads a widget style whose missing parts are derived from others: text colours from the label's
// text style, state looks from Normal. The text style and Normal must therefore be read before the
// rest.
WidgetLook ReadWidget(const DataNode& node, const Theme& theme) {
  OnlyKeys(node, {"Text", "TextNormal", "TextSelected", "TextDisabled", "Normal", "Highlighted", "Pressed", "Selected",
                  "Disabled"});
  WidgetLook w;
  w.Text = node["Text"].String(w.Text);
  if (theme.Texts.count(w.Text) == 0) throw ContentError(node["Text"], "no text style named " + w.Text);
  // The label's text style gives the first value, TextNormal may override it, and the selected and
  // disabled colours then follow the result. Setting only TextNormal thus recolours all three,
  // with disabled at alpha 0.4.
  w.TextNormal = theme.Texts.at(w.Text).Color;
  if (node.Has("TextNormal")) w.TextNormal = ReadColor(node["TextNormal"], theme);
  w.TextSelected = node.Has("TextSelected") ? ReadColor(node["TextSelected"], theme) : w.TextNormal;
  w.TextDisabled = node.Has("TextDisabled") ? ReadColor(node["TextDisabled"], theme) : w.TextNormal.WithAlpha(0.4F);
  if (!node.Has("Normal")) throw ContentError(node, "a widget style needs its Normal look");
  w.Normal = ReadBox(node["Normal"], theme);
  // A state left out looks like the normal one.
  w.Highlighted = node.Has("Highlighted") ? ReadBox(node["Highlighted"], theme, w.Normal) : w.Normal;
  w.Pressed = node.Has("Pressed") ? ReadBox(node["Pressed"], theme, w.Normal) : w.Normal;
  // Each state builds on Normal, not on the state before it, so a change to Highlighted does not
  // carry over to Selected.
  w.Selected = node.Has("Selected") ? ReadBox(node["Selected"], theme, w.Normal) : w.Normal;
  w.Disabled = node.Has("Disabled") ? ReadBox(node["Disabled"], theme, w.Normal) : w.Normal;
  return w;
}

}  // namespace

// Fills a local theme and moves it into place as the last step, so an error thrown halfway leaves
// the current theme untouched.
void Theme::Load(const DataNode& root) {
  OnlyKeys(root, {"Colors", "Fonts", "Backdrop", "MinTextPixels", "Texts", "Boxes", "Widgets"});
  Theme t;
  // Colours may name colours defined above them.
  for (const auto& [name, value] : root["Colors"].Entries) t.Colors[name] = ReadColor(value, t);
  for (const auto& [name, value] : root["Fonts"].Entries) t.Fonts[name] = value.String();
  if (t.Fonts.count("Regular") == 0) throw ContentError(root["Fonts"], "the theme needs a Regular font");
  if (root.Has("Backdrop")) t.Backdrop = ReadColor(root["Backdrop"], t);
  if (root.Has("MinTextPixels")) {
    t.MinTextPixels = root["MinTextPixels"].Float();
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!(t.MinTextPixels >= 0 && t.MinTextPixels <= 64))
      throw ContentError(root["MinTextPixels"], "MinTextPixels is 0 to 64 px");
  }
  // The order of these sections matters, whatever their order in the file: text styles check their
  // font against t.Fonts, widget styles check their label against t.Texts, and all of them may
  // name colours.
  for (const auto& [name, value] : root["Texts"].Entries) t.Texts[name] = ReadText(value, t);
  if (t.Texts.count("Body") == 0) throw ContentError(root["Texts"], "the theme needs a Body text style");
  for (const auto& [name, value] : root["Boxes"].Entries) t.Boxes[name] = ReadBox(value, t);
  for (const auto& [name, value] : root["Widgets"].Entries) t.Widgets[name] = ReadWidget(value, t);
  *this = std::move(t);
  // The local theme never had its flag set, and the move copied that false over, so this has to
  // come after it.
  _loaded = true;
}

// Turns a ContentError into a log line and false. The theme in use stays as it was, so the
// interface can go on with it.
bool Theme::LoadFile(const std::string& path) {
  try {
    Load(LoadData(path, "ui/theme.yaml"));
    return true;
  } catch (const ContentError& e) {
    Log::Error("{}", e.what());
    return false;
  }
}

}  // namespace ostov

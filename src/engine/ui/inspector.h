#pragma once
// What a scripted play needs to see of the interface: the visible texts with their boxes,
// the widgets that can be tapped (by object name and by label) with their rectangles and
// whether each is hidden, covered or interactable, and the texts that overflow their boxes
// or use characters the font lacks.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/rect.h"

namespace ostov {

class Object;
class UiSystem;

struct VisibleText {
  std::string Text;   // as written (a style may draw it in capitals)
  std::string Drawn;  // as drawn
  Rect Screen;        // px, the label's box
  std::string Path;
};

struct TappableWidget {
  std::string Name;   // the object's name
  std::string Label;  // the text of its first label as written, if any
  Rect Screen;        // px
  Rect Visible;       // px, the part inside its clip and the screen
  bool Hidden = false;
  bool Covered = false;
  bool Interactable = false;
  std::string Path;
  Handle<Object> Target;
  // Where a tap lands: the middle of the visible part.
  Vec2 TapPoint() const { return Visible.Center(); }
};

struct TextProblem {
  std::string Path;
  std::string Text;
  bool Overflow = false;
  std::u32string Missing;  // characters the font lacks
  std::string Describe() const;
};

class UiInspector {
 public:
  explicit UiInspector(UiSystem& ui) : _ui(ui) {}

  std::vector<VisibleText> Texts() const;
  std::vector<TappableWidget> Tappables() const;
  // By object name first, then by a label equal to `nameOrLabel` (as written or as drawn);
  // the topmost visible one when several match.
  std::optional<TappableWidget> Find(const std::string& nameOrLabel) const;
  // A widget that takes only swipes (no taps), by object name: the topmost visible one.
  std::optional<TappableWidget> FindSwipeArea(const std::string& name) const;
  // Scrolls every scroll view above the object so that it shows; then lays out again.
  void BringIntoView(Object& target) const;
  std::vector<TextProblem> Problems() const;
  // Visible texts and tappable widgets, one a line, for a failing play's report.
  std::string Dump() const;

 private:
  // The widgets that take any of these pointer kinds.
  std::vector<TappableWidget> Touchables(uint32_t kinds) const;

  UiSystem& _ui;
};

}  // namespace ostov

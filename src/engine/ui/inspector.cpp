/*
 * Reports the interface as plain data: it walks the UI system's entries and joins their rectangles
 * with the labels, graphics and pointer handlers of the objects they stand for. Touchables builds
 * the widget list behind both tap and swipe lookups, and Dump prints what Texts and Tappables
 * return. Entries whose object is gone, and backdrops, are skipped. BringIntoView is the method
 * that changes state: it scrolls and lays out again.
 */
#include "engine/ui/inspector.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/utf8.h"
#include "engine/ui/widget.h"

namespace ostov {

namespace {

bool Shown(const Object& o, const Graphic& g) { return o.ActiveInHierarchy() && g.Enabled() && g.Color.a > 0.01F; }

std::string FirstLabel(const Object& o) {
  // Empty labels are passed over, so a widget whose first label is blank goes by the next one's
  // text.
  for (Label* l : o.GetComponentsInChildren<Label>())
    if (!l->Text().empty()) return l->Text();
  return {};
}

}  // namespace

std::string TextProblem::Describe() const {
  std::string out;
  if (Overflow) out = fmt::format("{}: the text \"{}\" does not fit its box", Path, Text);
  // Both problems can hold at once and are then joined by a semicolon; with neither, the result
  // stays empty. Characters are written with at least four hex digits, so 0x416 gives U+0416.
  if (!Missing.empty()) {
    std::string chars;
    for (char32_t c : Missing) chars += fmt::format("{}U+{:04X}", chars.empty() ? "" : " ", static_cast<uint32_t>(c));
    if (!out.empty()) out += "; ";
    out += fmt::format("{}: the font lacks {} in \"{}\"", Path, chars, Text);
  }
  return out;
}

std::vector<VisibleText> UiInspector::Texts() const {
  std::vector<VisibleText> out;
  const Rect screen{0, 0, _ui.ScreenSize().x, _ui.ScreenSize().y};
  for (const UiEntry& e : _ui.Entries()) {
    const Object* o = e.Target.Get();
    if (o == nullptr || e.Backdrop) continue;
    for (Label* l : o->GetComponents<Label>()) {
      if (!Shown(*o, *l) || l->Text().empty()) continue;
      if (e.Clip.Intersect(e.Screen).Intersect(screen).Empty()) continue;
      out.push_back({l->Text(), l->DisplayText(), e.Screen, o->Path()});
    }
  }
  return out;
}

std::vector<TappableWidget> UiInspector::Tappables() const {
  return Touchables(PointerKind::Click | PointerKind::Down);
}

std::optional<TappableWidget> UiInspector::FindSwipeArea(const std::string& name) const {
  std::optional<TappableWidget> best;
  // A later match replaces the best so far unless that would trade a visible one for a hidden one;
  // when all are hidden, the last is returned.
  for (auto& t : Touchables(PointerKind::BeginDrag))
    if (t.Name == name && (!best || best->Hidden || !t.Hidden)) best = std::move(t);
  return best;
}

std::vector<TappableWidget> UiInspector::Touchables(uint32_t kinds) const {
  std::vector<TappableWidget> out;
  const Rect screen{0, 0, _ui.ScreenSize().x, _ui.ScreenSize().y};
  for (const UiEntry& e : _ui.Entries()) {
    Object* o = e.Target.Get();
    if (o == nullptr || e.Backdrop) continue;
    uint32_t mask = 0;
    bool interactable = true;
    for (int i = 0; i < o->ComponentCount(); ++i) {
      Component& c = o->ComponentAt(i);
      auto* h = dynamic_cast<PointerHandler*>(&c);
      if (h == nullptr || !c.Enabled()) continue;
      // The kinds of all enabled handlers on the object are joined, while a single
      // non-interactable Selectable among them marks the whole widget so; with no Selectable it
      // counts as interactable.
      mask |= h->PointerMask();
      if (auto* s = dynamic_cast<Selectable*>(&c)) interactable = interactable && s->IsInteractable();
    }
    if ((mask & kinds) == 0) continue;
    TappableWidget t;
    t.Name = o->Name;
    t.Label = FirstLabel(*o);
    t.Screen = e.Screen;
    t.Visible = e.Screen.Intersect(e.Clip).Intersect(screen);
    t.Path = o->Path();
    t.Target = Handle<Object>(o);
    t.Interactable = interactable;
    bool drawn = false;
    for (Graphic* g : o->GetComponents<Graphic>()) drawn = drawn || Shown(*o, *g);
    // An invisible hit area (alpha 0) still counts as shown when it catches pointers.
    bool catches = false;
    for (Graphic* g : o->GetComponents<Graphic>()) catches = catches || (g->Enabled() && g->RaycastTarget);
    t.Hidden = !o->ActiveInHierarchy() || t.Visible.Empty() || !(drawn || catches);
    if (!t.Hidden) {
      // The test asks what is hit at the very point a tap would use, so a widget overlapped
      // elsewhere does not count as covered. Hidden widgets skip it and keep Covered false.
      const auto chain = _ui.HitChain(t.TapPoint());
      t.Covered = std::find(chain.begin(), chain.end(), o) == chain.end();
    }
    out.push_back(std::move(t));
  }
  return out;
}

std::optional<TappableWidget> UiInspector::Find(const std::string& key) const {
  const auto all = Tappables();
  auto pick = [&](auto match) -> std::optional<TappableWidget> {
    std::optional<TappableWidget> best;
    for (const auto& t : all) {
      if (!match(t)) continue;
      // The topmost visible one wins: later entries draw on top.
      if (!best || best->Hidden || !t.Hidden) best = t;
    }
    return best;
  };
  // Any name match, even a hidden one, ends the search before labels are looked at.
  if (auto byName = pick([&](const TappableWidget& t) { return t.Name == key; })) return byName;
  // Upper-casing both sides lets the key PLAY find a label written Play.
  return pick([&](const TappableWidget& t) { return t.Label == key || ToUpperText(t.Label) == ToUpperText(key); });
}

void UiInspector::BringIntoView(Object& target) const {
  for (Object* o = target.Parent(); o != nullptr; o = o->Parent()) {
    if (auto* s = o->GetComponent<ScrollView>(); s != nullptr && s->Enabled()) {
      // Views are handled from the innermost outward. ScrollIntoView works from screen rectangles,
      // which the previous view's scroll has made stale, so each step needs a fresh layout first.
      _ui.Layout();
      s->ScrollIntoView(target);
    }
  }
  _ui.Layout();
}

std::vector<TextProblem> UiInspector::Problems() const {
  std::vector<TextProblem> out;
  for (const UiEntry& e : _ui.Entries()) {
    const Object* o = e.Target.Get();
    if (o == nullptr || e.Backdrop) continue;
    for (Label* l : o->GetComponents<Label>()) {
      if (!Shown(*o, *l) || l->Text().empty()) continue;
      // There is no clip test here, unlike in Texts, so a label scrolled out of view is still
      // reported, judged by its last layout.
      const TextLayout& layout = l->LastLayout();
      if (!layout.Overflows() && layout.missing.empty()) continue;
      out.push_back({o->Path(), l->Text(), layout.Overflows(), layout.missing});
    }
  }
  return out;
}

std::string UiInspector::Dump() const {
  std::string out = "visible texts:\n";
  for (const auto& t : Texts())
    out += fmt::format("  \"{}\" at {:.0f},{:.0f} {:.0f}x{:.0f}  ({})\n", t.Text, t.Screen.x, t.Screen.y, t.Screen.w,
                       t.Screen.h, t.Path);
  out += "tappable widgets:\n";
  for (const auto& t : Tappables()) {
    // The full box is printed, so its coordinates may lie off the screen.
    out += fmt::format("  {} \"{}\" at {:.0f},{:.0f} {:.0f}x{:.0f}{}{}{}  ({})\n", t.Name, t.Label, t.Screen.x,
                       t.Screen.y, t.Screen.w, t.Screen.h, t.Hidden ? " hidden" : "", t.Covered ? " covered" : "",
                       t.Interactable ? "" : " not interactable", t.Path);
  }
  return out;
}

}  // namespace ostov

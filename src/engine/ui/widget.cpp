/*
 * Places interface rectangles by anchors, notes changes to canvases, and works out the colour a
 * graphic draws with. UiRect turns presets and margins into the plain anchor, pivot, position and
 * size fields, which GetAnchoring hands on. A Graphic's fade writes into its Color on each Update,
 * and Resolved multiplies that tint with the state or theme colour.
 */
#include "engine/ui/widget.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/kept_search.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ostov {

namespace {

// Equal min and max anchors pin the rectangle to a point of the parent; where they differ on an
// axis, it stretches along that axis. The y axis runs down, so "bottom" has y = 1.
struct Preset {
  const char* name;
  Vec2 min, max, pivot;
};
constexpr Preset kPresets[] = {
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}},
    {"top-left", {0, 0}, {0, 0}, {0, 0}},
    {"top", {0.5F, 0}, {0.5F, 0}, {0.5F, 0}},
    {"top-right", {1, 0}, {1, 0}, {1, 0}},
    {"left", {0, 0.5F}, {0, 0.5F}, {0, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}, {1, 0.5F}},
    {"bottom-left", {0, 1}, {0, 1}, {0, 1}},
    {"bottom", {0.5F, 1}, {0.5F, 1}, {0.5F, 1}},
    {"bottom-right", {1, 1}, {1, 1}, {1, 1}},
    {"stretch", {0, 0}, {1, 1}, {0.5F, 0.5F}},
    {"stretch-top", {0, 0}, {1, 0}, {0.5F, 0}},
    {"stretch-bottom", {0, 1}, {1, 1}, {0.5F, 1}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5F}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5F}},
};

float Step(const Component& c, bool unscaled) { return unscaled ? c.Clock().UnscaledDeltaTime : c.Clock().DeltaTime; }

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// The interface's layout looks for the canvases every frame.
UiCanvas::UiCanvas() { ComponentChanges<UiCanvas>::Note(); }

UiCanvas::~UiCanvas() { ComponentChanges<UiCanvas>::Note(); }

void UiCanvas::OnEnable() { ComponentChanges<UiCanvas>::Note(); }

void UiCanvas::OnDisable() { ComponentChanges<UiCanvas>::Note(); }

OSTOV_DESCRIBE(UiCanvas) {
  type.Field("ReferenceSize", &UiCanvas::ReferenceSize);
  type.Field("SortOrder", &UiCanvas::SortOrder);
}

OSTOV_DESCRIBE(UiRect) {
  // The two shorthands come first: a copy sets fields in this order, so the plain anchors,
  // pivot, position and size it takes afterwards have the last word.
  type.Property("Margins", &UiRect::Margins, &UiRect::SetMargins);
  type.Property("Anchor", &UiRect::Anchor, &UiRect::SetAnchor);
  type.Field("AnchorMin", &UiRect::AnchorMin);
  type.Field("AnchorMax", &UiRect::AnchorMax);
  type.Field("Pivot", &UiRect::Pivot);
  type.Field("Position", &UiRect::Position);
  type.Field("Size", &UiRect::Size);
}

// Sets the anchors and pivot but leaves Position and Size alone. An unknown name throws before
// anything is changed.
void UiRect::SetAnchor(const std::string& preset) {
  // A rectangle placed by its own anchors has no preset name; a copy of it keeps those anchors
  // (and forgets the name the margins gave it on the way).
  if (preset.empty()) {
    _anchor.clear();
    return;
  }
  for (const auto& p : kPresets) {
    if (preset != p.name) continue;
    AnchorMin = p.min;
    AnchorMax = p.max;
    Pivot = p.pivot;
    _anchor = preset;
    return;
  }
  throw std::invalid_argument("unknown anchor \"" + preset + "\"");
}

void UiRect::SetMargins(Vec4 m) {
  AnchorMin = Vec2(0, 0);
  AnchorMax = Vec2(1, 1);
  Pivot = Vec2(0.5F, 0.5F);
  // Size is added to the parent's span, so insets make it negative. Margins of 10, 20, 30, 40 give
  // Size (-40, -60) and Position (-10, -10), the shift of the centre.
  Size = Vec2(-(m.x + m.z), -(m.y + m.w));
  Position = Vec2((m.x - m.z) * 0.5F, (m.y - m.w) * 0.5F);
  _anchor = "stretch";
}

// Undoes the sums of SetMargins: Size (-40, -60) and Position (-10, -10) give left -10 + 20 = 10
// and top -10 + 30 = 20, then right 40 - 10 = 30 and bottom 60 - 20 = 40. The result means insets
// only while the anchors stretch and the pivot is central.
Vec4 UiRect::Margins() const {
  const float l = Position.x - Size.x * 0.5F;  // inverse of SetMargins for stretched rectangles
  const float t = Position.y - Size.y * 0.5F;
  return {l, t, -Size.x - l, -Size.y - t};
}

UiCanvas* UiRect::GetCanvas() const { return GetObject().GetComponentInParent<UiCanvas>(); }

void Graphic::CrossFadeColor(const ostov::Color& target, float seconds, bool ignoreTimeScale) {
  // Also keeps a zero duration out of the division in Update.
  if (seconds <= 0) {
    Color = target;
    _fade.reset();
    return;
  }
  // Starts from the colour shown now, so replacing a running fade makes no jump.
  _fade = ColorFade{Color, target, seconds, 0, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  // Takes the running fade's target, so a colour change under way still reaches its end, now over
  // the new duration.
  ostov::Color target = _fade ? _fade->to : Color;
  target.a = alpha;
  CrossFadeColor(target, seconds, ignoreTimeScale);
}

void Graphic::Update() {
  if (!_fade) return;
  _fade->elapsed += Step(*this, _fade->unscaled);
  // Capped so that a long frame cannot overshoot: a 0.5 s fade in steps of 0.2 s passes 0.4 and
  // 0.8, then stops at 1.
  const float t = std::min(1.0F, _fade->elapsed / _fade->duration);
  Color = Lerp(_fade->from, _fade->to, t);
  if (t >= 1) _fade.reset();
}

ostov::Color Graphic::Resolved(const ostov::Color& themeColor) const {
  const ostov::Color base = StateColor.value_or(themeColor);
  return {base.r * Color.r, base.g * Color.g, base.b * Color.b, base.a * Color.a};
}

}  // namespace ostov

#pragma once
// The parts every screen is made of: a UiCanvas at the root of an interface tree, a UiRect on
// every object in it that places the object by anchors, Graphic components that draw.

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/rect.h"

namespace ostov {

class Painter;
class UiSystem;

// The root of an interface tree. Its children are laid out against the reference size,
// scaled so that the whole reference rectangle fits the screen.
class UiCanvas : public Component {
 public:
  OSTOV_COMPONENT(UiCanvas)
  UiCanvas();
  ~UiCanvas() override;
  Vec2 ReferenceSize{1280, 720};  // reference units
  int SortOrder = 0;              // higher canvases draw on top; ties go to the newer one

  // Reference units to screen pixels, and the canvas's extent in reference units.
  float Scale() const { return _scale; }
  Rect Bounds() const { return _bounds; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  float _scale = 1;
  Rect _bounds;
};

class UiRect : public Component {
 public:
  OSTOV_COMPONENT(UiRect)
  Vec2 AnchorMin{0.5F, 0.5F};  // 0..1 of the parent, 0,0 top-left
  Vec2 AnchorMax{0.5F, 0.5F};  // 0..1 of the parent
  Vec2 Pivot{0.5F, 0.5F};      // 0..1 of this rectangle
  Vec2 Position{0, 0};         // reference units from the anchors' pivot point
  Vec2 Size{100, 100};         // reference units; added to the parent's span when stretched

  // A preset that sets the anchors and the pivot at once: "center", "top-left", "top",
  // "top-right", "left", "right", "bottom-left", "bottom", "bottom-right", "stretch",
  // "stretch-top", "stretch-bottom", "stretch-left", "stretch-right". An empty one names no
  // preset and leaves the anchors as they are.
  void SetAnchor(const std::string& preset);
  const std::string& Anchor() const { return _anchor; }
  // Stretches over the parent with these insets (reference units: left, top, right, bottom).
  void SetMargins(Vec4 margins);
  Vec4 Margins() const;

  Anchoring GetAnchoring() const { return {AnchorMin, AnchorMax, Pivot, Position, Size}; }
  // Where the last layout put it: reference units of its canvas, and screen pixels.
  Rect LocalRect() const { return _canvasRect; }
  Rect ScreenRect() const { return _screenRect; }
  // The screen rectangle that clips it (its scroll views'), or the screen.
  Rect ClipRect() const { return _clipRect; }
  UiCanvas* GetCanvas() const;

 private:
  friend class UiSystem;
  std::string _anchor;
  Rect _canvasRect;
  Rect _screenRect;
  Rect _clipRect;
};

// Everything that draws. Its colour is multiplied by the theme's colour for its style.
class Graphic : public Component {
 public:
  ostov::Color Color{1, 1, 1, 1};  // tint, 0..1
  bool RaycastTarget = true;       // catches pointers (and blocks what is below)
  std::string Style;               // a style of the theme; empty: none

  // Fades toward a colour or an alpha over `seconds` of unscaled time (scaled time when
  // `ignoreTimeScale` is false); 0 seconds sets it at once.
  void CrossFadeColor(const ostov::Color& target, float seconds, bool ignoreTimeScale = true);
  void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = true);
  bool CrossFading() const { return _fade.has_value(); }

  // The colour a Selectable chooses for its state, drawn instead of the theme's; empty: none.
  std::optional<ostov::Color> StateColor;

  // Draws into `screen` (px); `scale` is px per reference unit.
  virtual void Paint(Painter& painter, const Rect& screen, float scale) = 0;

 protected:
  void Update() override;
  // The colour to draw: state or theme colour times the tint.
  ostov::Color Resolved(const ostov::Color& themeColor) const;

  template <typename T>
  static void DescribeGraphic(TypeBuilder<T>& type) {
    type.Field("Color", &T::Color);
    type.Field("RaycastTarget", &T::RaycastTarget);
    type.Field("Style", &T::Style);
  }

 private:
  struct ColorFade {
    ostov::Color from;
    ostov::Color to;
    float duration = 0;
    float elapsed = 0;
    bool unscaled = true;
  };
  std::optional<ColorFade> _fade;
};

}  // namespace ostov

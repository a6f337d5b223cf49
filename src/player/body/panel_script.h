#pragma once
// Touch gestures of the shooting screen: the equipment panel slides between its places
// (PanelScript), a vertical swipe opens or closes it (PanelOpen), and on the stance control a
// double tap changes the device in hand and a vertical swipe changes the stance
// (ModeChangeScript). A scene's own controls step aside from the open panel (ClearOfPanel).

#include <optional>
#include <string>
#include <vector>

#include "engine/render/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/kept_search.h"
#include "engine/scene/registry.h"
#include "engine/scene/value.h"
#include "engine/ui/selectable.h"

namespace ostov {
class Object;
class UiImage;
class UiRect;
}  // namespace ostov

namespace talvorek {

class PanelScript : public ostov::Component, public ostov::PointerHandler {
 public:
  OSTOV_COMPONENT(PanelScript)
  PanelScript();
  ~PanelScript() override;

  ostov::Handle<ostov::UiRect> PanelTransform;
  ostov::Handle<ostov::Object> SettingsPanel;  // optional
  float _offset1 = 36;                         // reference units: the panel's height when opened
  float _offset2 = 525;                        // when closed
  float _offset3 = 0;                          // when opened again while open
  bool isClick = false;                        // the panel is open
  // Optional: the handle's picture, which points the way the panel goes next: this picture
  // while the panel is open, its own while it is closed.
  ostov::Handle<ostov::UiImage> HandleIcon;
  std::string OpenIcon;
  // Optional: the panel's columns of buttons (laid out from its top). The panel is then as tall
  // as its longest column needs, with `ColumnsBottom` under it, and shows the same strip of
  // itself when closed whatever its height.
  std::vector<ostov::Handle<ostov::UiRect>> Columns;
  float ColumnsBottom = 0;  // reference units under the longest column: the handle and its margins

  // Opens (true), closes (false) or toggles (none) the panel.
  void Click(std::optional<bool> isUp = std::nullopt);
  void BnClick() { Click(); }
  void BnClick2() { Click(); }
  void CloseSettings();
  float PanelY() const;

  uint32_t PointerMask() const override;
  void OnBeginDrag(const ostov::PointerEvent& e) override;
  void OnDrag(const ostov::PointerEvent& e) override;
  void OnEndDrag(const ostov::PointerEvent& e) override;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MoveTo(float y);
  void ShowHandle();
  void FitColumns();
  float _closedStrip = 0;  // reference units of the panel in view while closed
  std::string _closedIcon;
  float _lastPos = 0;  // screen px, the vertical press place of the drag
  bool top = false;
  bool bottom = false;
};

class PanelOpen : public ostov::Component, public ostov::PointerHandler {
 public:
  OSTOV_COMPONENT(PanelOpen)

  static constexpr float SwipePixels = 80;  // a longer vertical swipe opens or closes the panel

  ostov::Handle<::talvorek::PanelScript> PanelScript;   // the long panel
  ostov::Handle<::talvorek::PanelScript> PanelScript2;  // the short panel

  uint32_t PointerMask() const override;
  void OnBeginDrag(const ostov::PointerEvent& e) override;
  void OnEndDrag(const ostov::PointerEvent& e) override;

 protected:
  void Start() override;

 private:
  ostov::Handle<::talvorek::PanelScript> _panel;
  float _beginPosY = 0;  // screen px
};

// On a canvas of a scene's own that draws over the shooting screen: hides each child of its
// object while an equipment panel, or a window of the panel's, lies under it, and shows it again
// once the panel has gone, so that the panel's controls are never covered by what the scene adds.
class ClearOfPanel : public ostov::Component {
 public:
  OSTOV_COMPONENT(ClearOfPanel)

 protected:
  void LateUpdate() override;

 private:
  void CollectPanelRects();
  bool Covered(const ostov::Rect& screen) const;
  ostov::KeptSearch<::talvorek::PanelScript> _panels;
  std::vector<ostov::Rect> _covers;                   // screen px, what the panels draw this frame
  std::vector<ostov::Handle<ostov::Object>> _hidden;  // the children this has hidden
};

class ModeChangeScript : public ostov::Component, public ostov::PointerHandler {
 public:
  OSTOV_COMPONENT(ModeChangeScript)

  static constexpr float SwipePixels = 10;  // the first movement of a drag beyond this changes the stance

  ostov::Handle<ostov::Object> FirstPersonSniper;  // the player rig
  bool IsScopeTap = false;                         // a double tap aims instead of changing the device

  uint32_t PointerMask() const override;
  void OnPointerClick(const ostov::PointerEvent& e) override;
  void OnBeginDrag(const ostov::PointerEvent& e) override;
  void OnDrag(const ostov::PointerEvent& e) override;
  void OnEndDrag(const ostov::PointerEvent& e) override;

 private:
  void CallRig(const ostov::MemberName& method, std::vector<ostov::Value> args = {});
  float _lastPos = 0;  // screen px
  bool _isIntit = false;
};

}  // namespace talvorek

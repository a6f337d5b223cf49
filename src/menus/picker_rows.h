#pragma once
// What the loadout's pickers share: a row whose toggle acts once switched on, and the chosen
// row brought into view when the rows have been laid out.

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace talvorek {

// Runs `row.Select()` whenever `toggle` becomes on, for as long as the row lives.
template <typename Row>
void SelectWhenOn(ostov::Toggle& toggle, Row& row) {
  const ostov::Handle<Row> self(&row);
  toggle.OnValueChanged.AddListener(row, [self](bool on) {
    if (on && self) self->Select();
  });
}

// Scrolls a list to its chosen row a moment after a fill, once the layout has placed the rows.
class ScrollToChosen {
 public:
  static constexpr float Delay = 0.2F;  // s

  void Arm(bool hasChosen) { _delay = hasChosen ? Delay : 0; }
  void Tick(float deltaTime, ostov::ScrollView* scroll, const ostov::Object* chosen) {
    if (_delay <= 0) return;
    _delay -= deltaTime;
    if (_delay > 0 || scroll == nullptr || chosen == nullptr) return;
    scroll->ScrollIntoView(*chosen);
  }

 private:
  float _delay = 0;  // s until the scroll; 0: none pending
};

}  // namespace talvorek

/*
 * Switches the active state of its own object; Reshow leaves the object active even if it was
 * hidden before.
 */
#include "engine/ui/show_hide.h"

#include "engine/scene/object.h"

namespace ostov {

void ShowHide::Show() { GetObject().SetActive(true); }

void ShowHide::Hide() { GetObject().SetActive(false); }

void ShowHide::Reshow() {
  GetObject().SetActive(false);
  GetObject().SetActive(true);
}

OSTOV_DESCRIBE(ShowHide) {
  type.Method("Show", &ShowHide::Show).Method("Hide", &ShowHide::Hide).Method("Reshow", &ShowHide::Reshow);
}

}  // namespace ostov

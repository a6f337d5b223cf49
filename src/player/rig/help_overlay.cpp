/*
 * Leaves the teardown to the scene's rig, which also clears its own reference to the help; with no
 * rig, the overlay destroys its own object.
 */
#include "player/rig/help_overlay.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

void HelpOverlay::Close() {
  if (auto* rig = GetWorld().FindFirst<FirstPersonSniper>()) {
    rig->HelpExit();
    return;
  }
  GetWorld().Destroy(GetObject());
}

OSTOV_DESCRIBE(HelpOverlay) { type.Method("Close", &HelpOverlay::Close); }

}  // namespace talvorek

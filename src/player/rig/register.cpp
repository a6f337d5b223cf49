/*
 * Adds the rig and its help overlay to the type registry the caller passes in.
 */
#include "player/register.h"

#include "engine/scene/registry.h"
#include "player/rig/first_person_sniper.h"
#include "player/rig/help_overlay.h"

namespace talvorek::player {

void RegisterRig(ostov::TypeRegistry& registry) {
  registry.Add<FirstPersonSniper>();
  registry.Add<HelpOverlay>();
}

}  // namespace talvorek::player

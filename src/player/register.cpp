/*
 * Registers the six component groups of the player rig in turn on one registry.
 */
#include "player/register.h"

namespace talvorek::player {

void Register(ostov::TypeRegistry& registry) {
  RegisterHits(registry);
  RegisterViews(registry);
  RegisterShot(registry);
  RegisterDevices(registry);
  RegisterBody(registry);
  RegisterRig(registry);
}

}  // namespace talvorek::player

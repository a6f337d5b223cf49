/*
 * Looks for the player's body by tag first and then through the rig, and returns null when neither
 * leads to one, so callers must check the result.
 */
#include "missions/player_body.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/body/sniper_first_person_character.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

ostov::Object* FindPlayerBody(const ostov::World& world) {
  const auto tagged = world.FindWithTag("Player", true);
  if (!tagged.empty()) return tagged.front();
  if (auto* rig = world.FindFirst<FirstPersonSniper>(true))
    if (SniperFirstPersonCharacter* body = rig->SniperCharacter.Get()) return &body->GetObject();
  return nullptr;
}

}  // namespace talvorek

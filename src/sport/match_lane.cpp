/*
 * Holds the lane handling that the paper matches share, working from _currentPosition and
 * vectorSee and leaving shooter and flags to the match helpers. Start runs the base start and then
 * SceneStart, the hook where a derived match draws its position, so placing anything earlier would
 * use an undrawn one. The flag methods collect the flags anew on each call.
 */
#include "sport/match_lane.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "player/devices/scene_wind.h"
#include "player/hits/collision_detector_script.h"
#include "sport/match_range.h"

namespace talvorek {

void MatchLane::Start() {
  SniperGameBaseClient::Start();
  SceneStart();
}

std::vector<ostov::Handle<ostov::Object>> MatchLane::Flags() const {
  return match::OrTagged(GetWorld(), WindDetectors, match::FlagTag);
}

void MatchLane::InitPosition() { match::PlaceShooter(Sniper(), _currentPosition); }

void MatchLane::DisableMoveAndOther() { SwitchMoveAndOtherControls(Sniper(), false, true); }

void MatchLane::PrepareWind() { match::PrepareWind(Flags()); }
void MatchLane::EnableWindDirections(bool enable) { match::ShowFlags(Flags(), enable); }
void MatchLane::WindDirectionSetGravity(bool gravity) { match::SetFlagGravity(Flags(), gravity); }

void MatchLane::ClearHitPoint() {
  if (ostov::Object* target = Target.Get())
    for (auto* detector : target->GetComponentsInChildren<CollisionDetectorScript>(true)) detector->ClearHitPoint();
}

// With an empty unrecordedShoot every shot counts.
bool MatchLane::IsRecorded(int number) const {
  return std::find(unrecordedShoot.begin(), unrecordedShoot.end(), number) == unrecordedShoot.end();
}

// Null when the scene has no sky or the sky carries no WindInit, so callers must test it.
WindInit* MatchLane::SceneWind() const {
  auto* sky = GetWorld().FindFirst<ostov::SkySystem>();
  return sky != nullptr ? sky->GetObject().GetComponentInChildren<WindInit>() : nullptr;
}

// vectorSee must have length 1 for distance to be in metres: from (0, 0, 0) at 700 the default
// direction gives (-700, 2, 0).
void MatchLane::PlaceTarget(float distance) {
  if (ostov::Object* target = Target.Get())
    target->SetPosition(_currentPosition + vectorSee * distance + ostov::Vec3{0, 2, 0});
}

OSTOV_DESCRIBE(MatchLane) {
  type.Extends<SniperGameBaseClient>();
  type.Field("Positions", &MatchLane::Positions)
      .Field("WindDetectors", &MatchLane::WindDetectors)
      .Field("Proector", &MatchLane::Proector)
      .Field("Target", &MatchLane::Target)
      .Field("vectorSee", &MatchLane::vectorSee);
}

}  // namespace talvorek

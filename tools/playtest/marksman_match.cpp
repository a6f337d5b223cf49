// The marksman at a target or silhouette match: it shoots the silhouettes of the running series
// from left to right, one shot each, the figures that still stand, or the centre of the ring
// board while it has cartridges.

#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"
#include "playtest/marksman.h"
#include "sport/range_targets.h"
#include "sport/tournament.h"

namespace talvorek::playtest {

namespace {

// A part that will still tell the match of a hit.
bool Standing(const TargetShot& part) {
  const auto* detector = part.GetObject().GetComponent<CollisionDetectorScript>();
  if (detector == nullptr || !part.GetObject().ActiveInHierarchy()) return false;
  const CollisionObjectType type = detector->CollisionType();
  return detector->Enabled() && (type == CollisionObjectType::MetallTarget || type == CollisionObjectType::WoodTarget);
}

}  // namespace

std::optional<std::string> Marksman::PlayMatch() {
  ostov::World& world = _host.GetWorld();
  Tournament* match = world.FindFirst<Tournament>();
  if (match == nullptr || match->isShowFinal || match->_delayGameDuration <= 0) return std::nullopt;
  if (WeaponState::RifleState == RifleState::OutOfAmmo) return std::nullopt;
  _holdOver = true;

  if (match->IsSilhouettes()) {
    // Each series starts again at the left.
    if (_series != match->SilhouetteSerrios) _series = match->SilhouetteSerrios, _lastSilhouette = 0;
    const int first = 5 * _series - 4;
    TargetShot* next = nullptr;
    for (TargetShot* part : world.FindAll<TargetShot>()) {
      const int n = part->Number;
      if (!part->IsSilluet || n < first || n > first + 4 || n <= _lastSilhouette || !Standing(*part)) continue;
      if (next == nullptr || n < next->Number) next = part;
    }
    if (next == nullptr) return std::nullopt;
    const int number = next->Number;
    std::string failure = Fire(next->GetObject());
    if (failure.empty()) _lastSilhouette = number;
    return failure;
  }

  if (match->_curShot >= match->_maxShot) return std::nullopt;
  for (TargetShot* part : world.FindAll<TargetShot>()) {
    if (part->IsSilluet) continue;
    if (part->GetObject().Name == "10" && part->GetObject().ActiveInHierarchy()) return Fire(part->GetObject());
    if (part->Point > 0 && Standing(*part)) return Fire(part->GetObject());
  }
  return std::nullopt;
}

}  // namespace talvorek::playtest

// The marksman in a benchrest or F-class match, or the F-class training: once the cartridges are
// dealt it aims every round at the centre of the paper target, the way a competitor holds on the
// middle and dials for range and wind.

#include <algorithm>

#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "playtest/marksman.h"
#include "sport/benchrest.h"
#include "sport/fclass_open.h"
#include "sport/fclass_train.h"

namespace talvorek::playtest {

std::optional<std::string> Marksman::PlayPaperMatch() {
  ostov::World& world = _host.GetWorld();
  // The rings share one centre: the outermost is held on, so that the aim asks no more than a
  // shooter's hold on the middle of the board.
  const FClassShot* ring = nullptr;
  for (FClassShot* zone : world.FindAll<FClassShot>())
    if (zone->Point > 1 && zone->GetObject().ActiveInHierarchy() && (ring == nullptr || zone->Point < ring->Point))
      ring = zone;
  const ostov::Object* centre = ring != nullptr ? &ring->GetObject() : nullptr;
  if (centre == nullptr) return std::nullopt;
  // A group or series runs while its clock does; the training once the rifle is taken.
  bool running = false;
  if (auto* bench = world.FindFirst<BenchrestLongRange>())
    running = bench->_delayGameDuration > 0;
  else if (auto* open = world.FindFirst<FClassOpen>())
    running = open->_delayGameDuration > 0;
  else if (auto* train = world.FindFirst<FclassTrain>())
    running = !train->Weapon && !train->RangeSelector;
  if (!running || WeaponState::RifleState == RifleState::OutOfAmmo) return std::nullopt;
  // Far off a shooter turns the scope up to its full power before he settles on the mark.
  const auto& rifle = WeaponState::Rifle;
  if (rifle && rifle->IsZoomedScope && !rifle->IncreaseRate.empty()) {
    const float most = *std::max_element(rifle->IncreaseRate.begin(), rifle->IncreaseRate.end());
    if (rifle->CurrentIncreaseRate < most) {
      if (!Aiming(true)) return std::string("could not aim");
      auto& q = ostov::InputQueue::Shared();
      q.PushKey("=", true);
      for (double t = 0; t < 4 && rifle->CurrentIncreaseRate < most; t += 0.1)
        if (!Frames(0.1)) break;
      q.PushKey("=", false);
      if (!Frames(0.2)) return _failure;
    }
  }
  _paperHold = true;
  std::string result = Fire(*centre);
  _paperHold = false;
  return result;
}

}  // namespace talvorek::playtest

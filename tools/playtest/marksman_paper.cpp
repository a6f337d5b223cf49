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
  // The mark is found and the breath centred on it at the scope's lowest power, where the view
  // turns briskly; the power goes up to full for the shot itself (see TurnScope).
  if (!TurnScope(false)) return std::string("could not turn the zoom ring");
  _paperHold = true;
  std::string result = Fire(*centre);
  _paperHold = false;
  return result;
}

bool Marksman::TurnScope(bool up) {
  const auto& rifle = WeaponState::Rifle;
  if (!rifle || !rifle->IsZoomedScope) return true;
  // A ring with marks turns through them; a plain ring from its least to its most power.
  float least = rifle->MinZoom, most = rifle->MaxZoom;
  if (!rifle->IncreaseRate.empty()) {
    least = *std::min_element(rifle->IncreaseRate.begin(), rifle->IncreaseRate.end());
    most = *std::max_element(rifle->IncreaseRate.begin(), rifle->IncreaseRate.end());
  }
  const auto done = [&] { return up ? rifle->CurrentIncreaseRate >= most : rifle->CurrentIncreaseRate <= least; };
  if (done()) return true;
  if (!Aiming(true)) return false;
  // The buttons at the ring's ends jump there; where they cannot be pressed the ring is turned.
  if (Tap(up ? "Max" : "Min") && Frames(0.2) && done()) return true;
  auto& q = ostov::InputQueue::Shared();
  const char* key = up ? "=" : "-";
  q.PushKey(key, true);
  for (double t = 0; t < 8 && !done(); t += 0.05)
    if (!Frames(0.05)) break;
  q.PushKey(key, false);
  return Frames(0.2) && done();
}

}  // namespace talvorek::playtest

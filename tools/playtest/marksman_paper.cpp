// The marksman in a benchrest or F-class match, or the F-class training: once the cartridges are
// dealt it aims every round at the centre of the paper target, the way a competitor holds on the
// middle and dials for range and wind.

#include "core/weapon_state.h"
#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "playtest/marksman.h"
#include "sport/benchrest.h"
#include "sport/fclass_open.h"
#include "sport/fclass_train.h"

namespace talvorek::playtest {

std::optional<std::string> Marksman::PlayPaperMatch() {
  ostov::World& world = _host.GetWorld();
  const ostov::Object* centre = nullptr;
  for (FClassShot* zone : world.FindAll<FClassShot>())
    if (zone->IsVible && zone->GetObject().ActiveInHierarchy()) {
      centre = &zone->GetObject();
      break;
    }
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
  return Fire(*centre);
}

}  // namespace talvorek::playtest

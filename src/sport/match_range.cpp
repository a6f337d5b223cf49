/*
 * Sets up a match range and works out when bullets land. The free functions keep no state: they
 * act on scene objects through handles tested one by one, since any may be empty, and PrepareWind
 * and FlightTime also read the shared WeaponState. PrepareWind leaves the flags hidden until
 * ShowFlags is called. ShotsInFlight alone carries state, and its methods need times in seconds
 * from one clock.
 */
#include "sport/match_range.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/weapon_state.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/world/cloth.h"
#include "player/body/sniper_first_person_character.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/rig/first_person_sniper.h"
#include "sport/task_random.h"

namespace talvorek::match {

std::vector<ostov::Handle<ostov::Object>> OrTagged(const ostov::World& world,
                                                   const std::vector<ostov::Handle<ostov::Object>>& listed,
                                                   const char* tag) {
  // One set handle keeps the whole list, empty entries included; the tag search runs only when
  // none is set.
  for (const auto& o : listed)
    if (o) return listed;
  std::vector<ostov::Handle<ostov::Object>> out;
  for (ostov::Object* o : world.FindWithTag(tag, true)) out.emplace_back(o);
  return out;
}

ostov::Vec3 DrawPosition(const std::vector<ostov::Handle<ostov::Object>>& positions) {
  std::vector<ostov::Object*> live;
  for (const auto& p : positions)
    if (ostov::Object* o = p.Get()) live.push_back(o);
  if (live.empty()) return {0, 0, 0};
  // Relies on Range leaving out its upper bound: with three live positions the index must be 0, 1
  // or 2.
  return live[static_cast<size_t>(TaskRandom().Range(0, static_cast<int>(live.size())))]->Position();
}

void TurnAbout(ostov::Object& object, const ostov::Vec3& pivot, float degrees) {
  const ostov::Quat turn = ostov::QuatFromEuler({0, degrees, 0});
  object.SetPosition(pivot + turn * (object.Position() - pivot));
  object.SetRotation(turn * object.Rotation());
}

void PlaceMonitor(ostov::Object& monitor, const ostov::Vec3& position, const ostov::Vec3& vectorSee) {
  // TurnAbout multiplies onto the rotation it finds, so without this reset each new placement
  // would add to the last.
  monitor.SetRotation(ostov::Quat(1, 0, 0, 0));
  monitor.SetPosition(position + vectorSee + ostov::Vec3{0, 1, 0});
  TurnAbout(monitor, position, 45);
  // About its own position the monitor only rotates: its place has swung 45 degrees, its facing
  // ends at 45 - 90 = -45.
  TurnAbout(monitor, monitor.Position(), -90);
}

void PlaceShooter(FirstPersonSniper* rig, const ostov::Vec3& position, float heading) {
  if (rig == nullptr || !rig->SniperCharacter) return;
  ostov::Object& body = rig->SniperCharacter->GetObject();
  body.SetPosition(position);
  // The look turns the body from the way it stood when the rig came up: it is told the heading,
  // so that placing him again, or rebuilding the rig, keeps it.
  if (auto* look = body.GetComponentInChildren<SniperSimpleMoseRotator>(true))
    look->Look(ostov::QuatFromEuler({0, heading, 0}) * ostov::Vec3{0, 0, 1});
  else
    body.SetRotation(ostov::QuatFromEuler({0, heading, 0}));
}

void SetFlagGravity(const std::vector<ostov::Handle<ostov::Object>>& flags, bool gravity) {
  for (const auto& flag : flags)
    if (ostov::Object* f = flag.Get())
      for (auto* cloth : f->GetComponentsInChildren<ostov::Cloth>(true)) cloth->SetUseGravity(gravity);
}

void ShowFlags(const std::vector<ostov::Handle<ostov::Object>>& flags, bool show) {
  for (const auto& flag : flags)
    if (ostov::Object* f = flag.Get()) f->SetActive(show);
}

void PrepareWind(const std::vector<ostov::Handle<ostov::Object>>& flags) {
  const auto& weather = WeaponState::Environment;
  const ostov::Vec3 wind = weather ? weather->SpeedWindVector() : ostov::Vec3{0, 0, 0};
  const ostov::Vec3 along{wind.x, 0, wind.z};
  // Normalizing a zero vector gives no direction, so in a calm the flags keep the rotation they
  // have.
  for (const auto& flag : flags)
    if (ostov::Object* f = flag.Get(); f != nullptr && glm::length(along) > 1e-5F)
      f->SetRotation(ostov::LookRotation(glm::normalize(along)));
  // Gravity is only switched on here; flags left drooping by an earlier calm stream again after
  // SetFlagGravity(flags, false).
  if (weather && weather->SpeedWind() == 0) SetFlagGravity(flags, true);
  ShowFlags(flags, false);
}

ostov::Label* InfoLabel(const ostov::World& world) {
  for (ostov::Object* panel : world.FindWithTag("InfoPanel", true))
    if (auto* label = panel->GetComponentInChildren<ostov::Label>(true)) {
      panel->SetActive(true);
      return label;
    }
  return nullptr;
}

void HideInfo(ostov::Label* label) {
  if (label == nullptr) return;
  label->SetText("");
  for (ostov::Object* o = &label->GetObject(); o != nullptr; o = o->Parent())
    if (o->HasTag("InfoPanel")) {
      o->SetActive(false);
      return;
    }
}

std::string MinutesSeconds(double seconds) {
  // Fractions are cut and minutes run past an hour: 125.9 gives "02:05", 3700 gives "61:40".
  const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

double FlightTime(int distance) {
  if (distance <= 0) return 0;
  if (const auto& rifle = WeaponState::Rifle) {
    const auto& table = rifle->DropDownTable;
    if (!table.empty()) {
      // Row 0 stands for 1 m, and distances past the end take the last row: with 1000 rows, 1200 m
      // reads row 999.
      const auto row = std::min(static_cast<size_t>(distance - 1), table.size() - 1);
      return static_cast<double>(table[row].Time.count()) / 1000.0;
    }
  }
  return distance / 700.0;  // a match bullet's mean speed over a long range, m/s
}

void ShotsInFlight::Fired(int number, double now, double flight) { _flying.push_back({number, now + flight}); }

// With shots 1 and 2 due at 10 and 11 s, a hit at 10.2 is shot 1, as 11 lies beyond 10.95; a hit
// at 10.6 is shot 2, 0.4 s off against 0.6. Shot 1 then stays listed until it is overdue.
int ShotsInFlight::Landed(double now) {
  // Of the bullets that can have arrived by now, the one due nearest to now; those long overdue
  // missed, and go.
  std::erase_if(_flying, [now](const Flying& f) { return f.Due < now - Overdue; });
  auto best = _flying.end();
  for (auto it = _flying.begin(); it != _flying.end(); ++it)
    if (it->Due <= now + Tolerance && (best == _flying.end() || std::abs(it->Due - now) < std::abs(best->Due - now)))
      best = it;
  if (best == _flying.end()) return 0;
  // Copied first, because erasing invalidates the iterator.
  const int number = best->Number;
  _flying.erase(best);
  return number;
}

double ShotsInFlight::Remaining(double now) const {
  // Starting from 0 keeps overdue bullets, whose difference is negative, from giving a negative
  // wait.
  double remaining = 0;
  for (const Flying& f : _flying) remaining = std::max(remaining, f.Due - now);
  return remaining;
}

}  // namespace talvorek::match

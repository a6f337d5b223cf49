// The marksman on the practice range: it shoots whatever stands up or rings in the exercise's
// zones, leads a moving figure by the drop table's crossing lead, and walks into the next zone
// when the exercise lets it walk.

#include <algorithm>
#include <cmath>

#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"

#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"
#include "playtest/marksman.h"
#include "sport/range_targets.h"
#include "sport/sport_shoting.h"

namespace talvorek::playtest {

// A moving figure is waited for at the middle of its path: the shot goes when the figure is one
// time of flight short of it, the time read from the drop table's lead for a crossing at 5 km/h.
std::string Marksman::FireMoving(TargetManager& figure) {
  const auto& rifle = WeaponState::Rifle;
  ostov::Object* eye = Eye();
  if (!rifle || eye == nullptr) return "no rifle in hand";
  ostov::Vec3 mid = (figure.BeginPosition + figure.EndPosition) * 0.5F;
  mid.y = AimPointOf(figure.GetObject()).y;
  const size_t row = static_cast<size_t>(std::max(1.0F, std::round(glm::distance(mid, eye->Position())))) - 1;
  const double flight =
      row < rifle->DropDownTable.size() ? rifle->DropDownTable[row].HorizontalDeflection / 100 / (5 / 3.6) : 0;
  const ostov::Handle<TargetManager> held(&figure);
  _aimAt = mid;
  _fireWhen = [held, mid, flight] {
    if (!held || !held->IsStanding() || held->IsTargetHit()) return true;
    const ostov::Vec3 v = held->Velocity();
    const float speed = glm::length(v);
    if (speed < 1e-3F) return false;
    ostov::Vec3 to = mid - held->GetObject().Position();
    to.y = 0;
    const float ahead = glm::dot(to, v / speed);
    return ahead > 0 && ahead <= speed * static_cast<float>(flight) + 0.05F;
  };
  std::string result = Fire(figure.GetObject());
  _aimAt.reset();
  _fireWhen = nullptr;
  return result;
}

bool Marksman::OnRange() const { return _host.GetWorld().FindFirst<SportShoting>() != nullptr; }

std::optional<std::string> Marksman::PlayRange() {
  ostov::World& world = _host.GetWorld();
  SportShoting* range = world.FindFirst<SportShoting>();
  if (range == nullptr || !range->isStart || range->isShowFinal) return std::nullopt;

  for (TargetManager* figure : world.FindAll<TargetManager>())
    if (figure->Enabled() && figure->IsStanding() && !figure->IsTargetHit()) {
      if (glm::length(figure->Velocity()) < 1e-3F) return Fire(figure->GetObject());
      return FireMoving(*figure);
    }
  // The zone it stands in still has figures to show, or they are swinging up: they are waited for,
  // as leaving would drop them.
  for (TargetActivator* zone : range->Zones())
    if (zone != nullptr && zone->Enable && zone->Occupied() &&
        std::any_of(zone->Targets.begin(), zone->Targets.end(),
                    [](const auto& t) { return t && t->Enabled() && !t->IsTargetHit(); }))
      return Frames(0.25) ? "" : _failure;

  for (TargetActivator* zone : range->Zones()) {
    if (zone == nullptr || !zone->Enable) continue;
    TargetShot* best = nullptr;
    for (const auto& p : zone->PointsTargets) {
      TargetShot* part = p.Get();
      if (part == nullptr || !part->Live() || !part->GetObject().ActiveInHierarchy()) continue;
      const auto* detector = part->GetObject().GetComponent<CollisionDetectorScript>();
      // A gong tells its first hit only; a ring face scores every hit, the centre best.
      if (detector != nullptr && detector->CollisionType() == CollisionObjectType::MetallGong) {
        if (detector->IsSendHitEnable()) return Fire(part->GetObject());
      } else if (best == nullptr || part->Point > best->Point) {
        best = part;
      }
    }
    if (best != nullptr && range->_curShot < range->_maxShot) return Fire(best->GetObject());
  }

  if (!range->_isDiasableMove)
    if (ostov::Object* body = Body()) {
      TargetActivator* next = nullptr;
      float nearest = 1e9F;
      for (TargetActivator* zone : range->Zones()) {
        if (zone == nullptr || !zone->Enable || zone->Occupied()) continue;
        const bool waiting = std::any_of(zone->Targets.begin(), zone->Targets.end(),
                                         [](const auto& t) { return t && t->Enabled() && !t->IsTargetHit(); });
        const float d = glm::distance(zone->GetObject().Position(), body->Position());
        if (waiting && d < nearest) nearest = d, next = zone;
      }
      if (next != nullptr) {
        if (WeaponState::IsAiming() && !Aiming(false)) return std::string("could not lower the sight");
        const ostov::Handle<TargetActivator> held(next);
        if (Walk(next->GetObject().Position(), 0.8) || !held) return std::string();
        return "could not walk to " + next->GetObject().Name;
      }
    }
  // A hiding figure is still to show itself.
  return Frames(0.25) ? "" : _failure;
}

}  // namespace talvorek::playtest

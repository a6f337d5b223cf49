// How the marksman finds what to shoot: where on a target the shot should land, how wide the mark
// is, and which enemy soldier to take next.

#include <algorithm>
#include <cmath>

#include "engine/host/host.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/soldiers/soldier2_animation_script.h"
#include "playtest/marksman.h"

namespace talvorek::playtest {

using ostov::Vec3;

// Where a shot at the object should land: the middle of the first of its colliders that bullets
// meet (layers 24, 25, 29 and 30), else of its first collider.
Vec3 Marksman::AimPointOf(const ostov::Object& target) {
  // A soldier is shot in the middle of his chest.
  if (const ostov::Object* chest = target.Find("Hips/Spine"))
    if (const auto* box = chest->GetComponent<ostov::Collider>()) {
      Vec3 min, max;
      box->Bounds(min, max);
      return (min + max) * 0.5F;
    }
  const ostov::Collider* aim = nullptr;
  for (const ostov::Collider* c : target.GetComponentsInChildren<ostov::Collider>()) {
    const int layer = c->GetObject().Layer;
    const bool struck = layer == 24 || layer == 25 || layer == 29 || layer == 30;
    if (c->IsTrigger()) continue;
    if (struck) {
      aim = c;
      break;
    }
    if (aim == nullptr) aim = c;
  }
  if (aim == nullptr) return target.Position();
  Vec3 min, max;
  aim->Bounds(min, max);
  return (min + max) * 0.5F;
}

double Marksman::TargetSize(const ostov::Object& target) {
  // The smaller of the aim collider's width and height as seen from the firing line.
  const Vec3 centre = AimPointOf(target);
  for (const ostov::Collider* c : target.GetComponentsInChildren<ostov::Collider>()) {
    if (c->IsTrigger()) continue;
    Vec3 min, max;
    c->Bounds(min, max);
    if (glm::distance((min + max) * 0.5F, centre) > 1e-3F) continue;
    const Vec3 size = max - min;
    return std::min(static_cast<double>(size.y), static_cast<double>(std::max(size.x, size.z)));
  }
  return 0.5;
}

ostov::Object* Marksman::NextEnemy() {
  ostov::Object* eye = Eye();
  if (eye == nullptr) return nullptr;
  std::vector<ostov::Handle<ostov::Object>> living;
  std::vector<Vec3> before;
  for (auto* soldier : _host.GetWorld().FindAll<Soldier2AnimationScript>())
    if (!soldier->StopAnimation() && !soldier->IsNPCEnemy) {
      living.emplace_back(&soldier->GetObject());
      before.push_back(soldier->GetObject().Position());
    }
  if (living.empty()) return nullptr;
  // Who stands still is seen over a moment: the nearest of them. A walker is waited for a while,
  // as he may stop at a point of his route, and then led; a runner is waited for until he stops.
  if (!Frames(0.3)) return nullptr;
  ostov::Object* still = nullptr;
  ostov::Object* walker = nullptr;
  ostov::Object* nearest = nullptr;
  ostov::Object* hidden = nullptr;
  double stillRange = 1e9, walkerRange = 1e9, nearestRange = 1e9, hiddenRange = 1e9;
  for (size_t i = 0; i < living.size(); ++i) {
    ostov::Object* body = living[i].Get();
    auto* soldier = body != nullptr ? body->GetComponent<Soldier2AnimationScript>() : nullptr;
    if (soldier == nullptr || soldier->StopAnimation()) continue;
    // One behind a wall is left until he comes out.
    Vec3 part;
    double across = 0, height = 0;
    const double range = glm::length(AimPointOf(*body) - eye->Position());
    if (!PartInSight(*body, part, across, height)) {
      if (std::fmod(_walkerWait, 15) < 0.29) LogBlocked(*body, AimPointOf(*body));
      // A long wait and nobody in sight: a shot past the cover is tried at the nearest.
      if (range < hiddenRange) hiddenRange = range, hidden = body;
      continue;
    }
    Vec3 moved = body->Position() - before[i];
    moved.y = 0;
    const double speed = glm::length(moved) / 0.3;
    if (range < nearestRange) nearestRange = range, nearest = body;
    if (speed < 0.1 && range < stillRange) stillRange = range, still = body;
    if (speed >= 0.1 && speed < 2.6 && range < walkerRange) walkerRange = range, walker = body;
  }
  ostov::Object* next = still != nullptr ? still : _walkerWait > 6 ? walker : nullptr;
  if (next == nullptr && _walkerWait > 20) next = nearest;
  _pastCover = next == nullptr && _walkerWait > 30 && hidden != nullptr;
  if (_pastCover) next = hidden;
  if (next != nullptr) {
    _walkerWait = 0;
    return next;
  }
  _walkerWait += 0.3;
  return nullptr;
}

}  // namespace talvorek::playtest

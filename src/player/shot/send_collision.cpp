/*
 * Tells a listed object that it was struck when its collider enters this trigger, by sending it a
 * contact record marked as an axe hit.
 */
#include "player/shot/send_collision.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "player/hits/hit_info.h"

namespace talvorek {

namespace {
// Messages and members of other components, by the names their types describe.
const ostov::MemberName kTargetEmptyDestroy{"TargetEmptyDestroy"};
}  // namespace

OSTOV_DESCRIBE(SendCollision) { type.Field("TriggeredObj", &SendCollision::TriggeredObj); }

void SendCollision::OnTriggerEnter(ostov::Collider& other) {
  if (!ActiveAndEnabled()) return;
  ostov::Object& touched = other.GetObject();
  // Only the collider's own object is compared, so a collider on a child of a listed object does
  // not count.
  const bool listed = std::any_of(TriggeredObj.begin(), TriggeredObj.end(),
                                  [&](const ostov::Handle<ostov::Object>& o) { return o.Get() == &touched; });
  if (!listed) return;
  HitInfo2 contact;
  contact.transform = &touched;
  // The hit point is the touched object's position, not where the colliders met.
  contact.Hit = touched.Position();
  contact.HitType = MeleeHitType::Axe;
  ostov::SendMessage(touched, kTargetEmptyDestroy, contact);
}

}  // namespace talvorek

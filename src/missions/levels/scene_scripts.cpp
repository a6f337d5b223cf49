/*
 * Implements the scenes' scripted helpers: jumping a director to a frame, turning the player's
 * look toward a target, placing an object, and killing a player who strays too far. The first
 * three run when called, while KillByRange finds its camera and death collider in Start and then
 * polls them from FixedUpdate. The descriptions at the end bind the names under which fields and
 * methods can be reached.
 */
#include "missions/levels/scene_scripts.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/hits/player_death_collider.h"

namespace talvorek {

void CommonTimeline::GoTo(ostov::Director* director, int frame) {
  if (director == nullptr) return;
  const ostov::TimelineRef& timeline = director->GetTimeline();
  // With no timeline, 60 frames per second is assumed.
  const double rate = timeline ? timeline->FrameRate : 60.0;
  director->RebuildGraph();
  // A stopped director would start over from its initial time: start it first, then jump.
  director->Play();
  // `rate` is a double, so the division keeps its fraction: frame 237 at 60 per second is 3.95 s,
  // not 3.
  director->SetTime(frame / rate);
}

float RotateToTargetObject::Heading(const ostov::Vec3& d) {
  if (glm::length(d) <= 0) return 0;
  // The arguments are x then z, not the usual y then x, which makes +z the zero: (1, 0, 0) gives
  // 90, (-1, 0, 0) gives -90 and (0, 0, -1) gives 180. Height does not enter the angle.
  return static_cast<float>(std::atan2(d.x, d.z) * 180.0 / M_PI);
}

void RotateToTargetObject::UpdateDirection() {
  ostov::Object* target = Target.Get();
  ostov::Object* from = RotateObject.Get();
  // If either object is missing, the difference stays zero and the look is sent to heading 0,
  // along +z.
  const ostov::Vec3 d = target != nullptr && from != nullptr ? target->Position() - from->Position() : ostov::Vec3{0};
  // The rotator found is kept in the field, so later calls skip the search while the handle holds.
  if (!MouseRotator) MouseRotator = GetWorld().FindFirst<SniperSimpleMoseRotator>();
  SniperSimpleMoseRotator* rotator = MouseRotator.Get();
  if (rotator == nullptr) return;
  rotator->IsShake = false;
  // Height is dropped: a target at (3, 5, 3) from the object gives a heading of 45 degrees.
  rotator->RotateToTarget(Heading({d.x, 0, d.z}), 0);
}

void RotateToTargetObject::SetToPosition() {
  if (ostov::Object* o = PositionObject.Get()) o->SetPosition(Position);
}

// --- KillByRange ---

void KillByRange::Start() {
  const auto cameras = GetWorld().FindWithTag("MainCamera");
  if (!cameras.empty()) _playerCamera = cameras.front();
  _playerDeathCollider = GetWorld().FindFirst<PlayerDeathCollider>(true);
}

void KillByRange::FixedUpdate() {
  if (_delay > 0) _delay -= GetWorld().Clock().DeltaTime;
  if (_delay > 0) return;
  // Restarted before the tests below, so a missing camera or a dead player also waits for the next
  // interval. A player who strays and returns between two checks goes unnoticed.
  _delay = CheckInterval;
  ostov::Object* camera = _playerCamera.Get();
  PlayerDeathCollider* death = _playerDeathCollider.Get();
  if (camera == nullptr || death == nullptr || death->IsDead()) return;
  // The distance includes height, and standing exactly at Radius is still inside. The default
  // Radius of 0 makes any offset deadly, so the scene has to set it.
  if (glm::length(camera->Position() - CenterPosition) > Radius) death->Dead(true);
}

OSTOV_DESCRIBE(CommonTimeline) {
  using C = CommonTimeline;
  type.Field("director1", &C::director1).Field("director2", &C::director2).Field("director3", &C::director3);
  // The number in each name is repeated by hand as the template argument, and the director's
  // number by the choice of GoTo1, GoTo2 or GoTo3. Both must agree when a jump is added.
  type.Method("GoToDirector1", &C::GoToDirector1)
      .Method("GoToDirector2", &C::GoToDirector2)
      .Method("GoToDirector3", &C::GoToDirector3)
      .Method("DistributeCatridges", &C::DistributeCatridges)
      .Method("GoTo237ForDirector1", &C::GoTo1<237>)
      .Method("GoTo654ForDirector1", &C::GoTo1<654>)
      .Method("GoTo1079ForDirector1", &C::GoTo1<1079>)
      .Method("GoTo1490ForDirector1", &C::GoTo1<1490>)
      .Method("GoTo1708ForDirector1", &C::GoTo1<1708>)
      .Method("GoTo1808ForDirector2", &C::GoTo2<1808>)
      .Method("GoTo2700ForDirector2", &C::GoTo2<2700>)
      .Method("GoTo3600ForDirector2", &C::GoTo2<3600>)
      .Method("GoTo4200ForDirector2", &C::GoTo2<4200>)
      .Method("GoTo4800ForDirector2", &C::GoTo2<4800>)
      .Method("GoTo5087ForDirector2", &C::GoTo2<5087>)
      .Method("GoTo5360ForDirector2", &C::GoTo2<5360>)
      .Method("GoTo1020ForDirector3", &C::GoTo3<1020>)
      .Method("GoTo1290ForDirector3", &C::GoTo3<1290>)
      .Method("GoTo1800ForDirector3", &C::GoTo3<1800>)
      .Method("GoTo2310ForDirector3", &C::GoTo3<2310>)
      .Method("GoTo2810ForDirector3", &C::GoTo3<2810>)
      .Method("GoTo3415ForDirector3", &C::GoTo3<3415>);
}

OSTOV_DESCRIBE(RotateToTargetObject) {
  type.Field("Target", &RotateToTargetObject::Target)
      .Field("RotateObject", &RotateToTargetObject::RotateObject)
      .Field("PositionObject", &RotateToTargetObject::PositionObject)
      .Field("MouseRotator", &RotateToTargetObject::MouseRotator)
      .Field("Position", &RotateToTargetObject::Position);
  type.Method("UpdateDirection", &RotateToTargetObject::UpdateDirection)
      .Method("SetToPosition", &RotateToTargetObject::SetToPosition);
}

OSTOV_DESCRIBE(KillByRange) {
  type.Field("CenterPosition", &KillByRange::CenterPosition).Field("Radius", &KillByRange::Radius);
}

OSTOV_DESCRIBE(BarrierManager) { type.Field("CurrentFraction", &BarrierManager::CurrentFraction); }
OSTOV_DESCRIBE(DistributeCartridge) {}
OSTOV_DESCRIBE(KeyButton) {}

}  // namespace talvorek

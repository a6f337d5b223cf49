// The fire button's flight side: every queued trajectory becomes a pooled bullet that flies along
// its points on game time; each stretch it covers in a frame is cast as a ray, and what the ray
// meets is told of the hit.
#include <algorithm>

#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "player/shot/bullet_audio.h"
#include "player/shot/bullet_camera.h"
#include "player/shot/shot_hits.h"
#include "player/shot/shot_init.h"
#include "player/shot/shot_layers.h"

namespace talvorek {

namespace {
// A message of the bench rest's, which no type hears yet: it is told that a shot has flown its
// course, for any receiver it may come to carry.
const ostov::MemberName kShotAnotheCollision{"ShotAnotheCollision"};

constexpr float kDelayedHitSeconds = 3.4F;  // real time: the bullet camera circles the impact first
constexpr float kSpinDegreesPerJoule = 23;  // how far the drawn bullet turns about its flight

ostov::Vec3 UnitOrZero(const ostov::Vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5F ? v / length : ostov::Vec3(0, 0, 0);
}

ostov::Object* Root(ostov::Object* object) {
  while (object != nullptr && object->Parent() != nullptr) object = object->Parent();
  return object;
}

// The root of what a slow-motion ray hit, when it is a slow-motion target.
ostov::Object* SlowMotionTarget(const ostov::PhysicsHit& hit) {
  ostov::Object* root = Root(hit.Transform.Get());
  return root != nullptr && root->Layer == kSlowMotionRootLayer ? root : nullptr;
}

BulletCamera* BulletCameraOf(const ostov::Handle<ostov::Object>& object) {
  return object ? object->GetComponent<BulletCamera>() : nullptr;
}

void SwitchFlyBySound(ostov::Object* object, bool enable) {
  if (object == nullptr) return;
  if (auto* audio = object->GetComponentInChildren<BulletAudio>(true)) audio->SetAudio(enable);
}

}  // namespace

ostov::Object* RifleComonentsFactory::GetSteelBullet(ShotInit& shotInit, bool isSetAudio, const IBullet* bullet) {
  const bool thermal = WeaponState::IsAiming() && WeaponState::Rifle && WeaponState::Rifle->IsThermoVisionOn;
  // With no tracer ring (arcade) a tracer flies as a plain bullet.
  const bool tracing = ((bullet != nullptr && bullet->IsTracing()) || thermal) && shotInit.HasTracerPool();
  ostov::Object* object = shotInit.TakeBullet(tracing);
  if (object == nullptr) return nullptr;
  object->SetActive(true);
  if (isSetAudio) SwitchFlyBySound(object, true);
  return object;
}

ostov::Object* ShotInit::TakeBullet(bool tracing) {
  auto& ring = tracing ? _bulletsTracing : _bullets;
  while (!ring.empty() && !ring.front()) ring.pop_front();  // gone with a scene that owned them
  if (ring.empty()) return nullptr;
  ostov::Handle<ostov::Object> front = ring.front();
  ring.pop_front();
  ring.push_back(front);
  return front.Get();
}

ostov::Object* ShotInit::TakeCartridge() {
  while (!_cartridges.empty() && !_cartridges.front()) _cartridges.pop_front();
  if (_cartridges.empty()) return nullptr;
  ostov::Handle<ostov::Object> front = _cartridges.front();
  _cartridges.pop_front();
  _cartridges.push_back(front);
  return front.Get();
}

void ShotInit::TakeNewShots() {
  IConcreteRifle* rifle = WeaponState::Rifle.get();
  if (rifle == nullptr || rifle->LastShoting.empty()) return;
  for (Trajectory& path : rifle->LastShoting) {
    if (path.size() < 2) continue;
    const ostov::Vec3 direction = UnitOrZero(path[1].Point - path[0].Point);
    ostov::Object* object = RifleComonentsFactory::GetSteelBullet(*this, path[0].IsAudio, path[0].Bullet.get());
    if (object != nullptr) {
      object->SetPosition(path[0].Point);
      if (object->ChildCount() > 0)
        object->Child(0).LocalRotation = ostov::FromToRotation(ostov::Vec3(0, 0, 1), direction);
    }
    path[0].IsVerifyTarget = true;
    ShotHistory shot;
    shot.ShotPath = path;
    shot.ShotTimeBegin = Clock().Time;
    shot.CurrentBulletPoistion = path[0].Point;
    shot.CurrentBulletDirection = direction;
    shot.CurrentBulletSegement = path[0];
    shot.PhysicObject = object;
    shot.IsBulletDraw = true;
    shot.ConnectionID = path[0].ConnectionID;
    shot.GlobalID = path[0].GlobalID;
    shot.ShotID = path[0].ShotID;
    shot.IsFromSurpriseAttack = path[0].IsSurpriseAttack;
    shot.RifleType = path[0].RifleType;
    _shoting.push_back(std::move(shot));
  }
  rifle->LastShoting.clear();
}

void ShotInit::SendDelayedHits() {
  const float real = Clock().UnscaledDeltaTime;
  std::vector<SendTargetMessage> due;
  std::erase_if(_sendTargetCollection, [&](SendTargetMessage& waiting) {
    if (waiting.Delay <= 0) return false;
    waiting.Delay -= real;
    if (waiting.Delay >= 0) return false;
    due.push_back(waiting);
    return true;
  });
  // Sent after the list is settled: a receiver may fire again.
  for (const SendTargetMessage& hit : due) SendDelayedTargetDestroy(hit);
}

void ShotInit::FlyAll() {
  for (ShotHistory& shot : _shoting) {
    if (shot.ShotTimeBegin > 0 && shot.IsBulletDraw) Fly(shot);
  }
  std::erase_if(_shoting, [](const ShotHistory& shot) { return !shot.IsBulletDraw; });
}

std::optional<ostov::PhysicsHit> ShotInit::CastSegment(ShotHistory& shot, const ostov::Vec3& from,
                                                       const ostov::Vec3& direction, float length) const {
  if (glm::length(direction) < 0.5F) return std::nullopt;
  const auto& physics = ostov::PhysicsScene::Of(GetWorld());
  // Each stretch reaches a little past its end, so the next one starts inside anything this one
  // touched: what the bullet has already reported is passed over.
  for (ostov::PhysicsHit& hit : physics.RaycastAll(from, direction, length + kSegmentOverreach, kBulletLayers)) {
    if (!shot.HitColliders.contains(hit.Ray.Collider.Value)) return hit;
  }
  return std::nullopt;
}

void ShotInit::Fly(ShotHistory& shot) {
  const double now = Clock().Time;
  const auto elapsed = std::chrono::duration<double>(now - shot.ShotTimeBegin);
  Trajectory& path = shot.ShotPath;

  // The points already tested lead the path; after them come those the bullet has reached by
  // now, in order of time.
  size_t previous = 0;
  std::vector<size_t> due;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i].IsVerifyTarget) {
      previous = i;
      continue;
    }
    if (std::chrono::duration<double>(path[i].Time) > elapsed) break;
    path[i].localTime = static_cast<float>(now);
    due.push_back(i);
  }
  if (due.empty()) {
    if (path.empty() || !path.back().IsVerifyTarget) return;
    shot.IsSlowMove = false;
    shot.IsSlowMoveDestroy = true;
    if (ostov::Object* benchrest = _brncrestObj.Get()) ostov::SendMessage(*benchrest, kShotAnotheCollision);
    EndBullet(shot);
    return;
  }
  const size_t last = due.back();

  for (const size_t index : due) {
    BulletSegementPath& point = path[index];
    point.IsVerifyTarget = true;
    const ostov::Vec3 segment = point.Point - path[previous].Point;
    const float length = glm::length(segment);
    const ostov::Vec3 direction = length > 1e-5F ? segment / length : ostov::Vec3(0, 0, 0);
    if (auto hit = CastSegment(shot, path[previous].Point, direction, length)) {
      // A big-calibre bullet flies on; the points after this one are tested next frame, from it.
      if (OnHit(shot, point, segment, direction, *hit))
        EndBullet(shot);
      else
        Move(shot, path[last]);
      return;
    }
    if (GameSettings::IsShowFlyBullet) DecideSlowMotion(shot, point, segment, direction);
    previous = index;
  }
  Move(shot, path[last]);
}

bool ShotInit::OnHit(ShotHistory& shot, const BulletSegementPath& point, const ostov::Vec3& segment,
                     const ostov::Vec3& direction, const ostov::PhysicsHit& hit) {
  shot.HitColliders.insert(hit.Ray.Collider.Value);
  bool queued = false;
  BulletCamera* camera = BulletCameraOf(CurrentBulletCamera);
  const bool followed = GameSettings::IsShowFlyBullet && shot.IsSlowMove && !shot.IsSlowMoveDestroy &&
                        camera != nullptr && CurrentBulletCamera->ActiveInHierarchy();
  if (followed) {
    ostov::Object* root = Root(hit.Transform.Get());
    if (root != nullptr && root->Layer == kSlowMotionRootLayer && root == shot.TargetSlowMove.Get() && hit.Rigidbody) {
      SendTargetMessage waiting;
      waiting.Hit = hit;
      waiting.Direction = direction;
      waiting.Energy = static_cast<float>(point.Energy);
      waiting.Delay = kDelayedHitSeconds;
      waiting.ConnectionID = shot.ConnectionID;
      waiting.GlobalID = shot.GlobalID;
      waiting.ShotID = shot.ShotID;
      waiting.IsFromSurpriseAttack = shot.IsFromSurpriseAttack;
      waiting.BeginBulletPosition = shot.CurrentBulletPoistion;
      waiting.RifleType = shot.RifleType;
      _sendTargetCollection.push_back(std::move(waiting));
      queued = true;
    }
    camera->Change(point, segment, false);
    if (hit.Rigidbody) camera->ChangeToTarget(hit, point, segment);
    camera->Deactive();
    shot.IsSlowMoveDestroy = true;
  }
  if (!queued) SendTargetDestroy(shot, point, direction, hit);
  return !(WeaponState::Rifle && WeaponState::Rifle->IsBigCaliber);
}

void ShotInit::DecideSlowMotion(ShotHistory& shot, const BulletSegementPath& point, const ostov::Vec3& segment,
                                const ostov::Vec3& direction) {
  BulletCamera* camera = BulletCameraOf(CurrentBulletCamera);
  if (shot.IsSlowMove || shot.IsSlowMoveDestroy) {
    if (camera != nullptr && CurrentBulletCamera->ActiveInHierarchy() && shot.IsSlowMove && !shot.IsSlowMoveDestroy)
      camera->Change(point, segment, false);
    return;
  }
  if (camera == nullptr) {
    ostov::Log::Warning("Slow motion is on but the fire button has no bullet camera");
    shot.IsSlowMoveDestroy = true;
    return;
  }
  const auto& physics = ostov::PhysicsScene::Of(GetWorld());

  ostov::Camera* view = nullptr;
  if (WeaponState::IsAiming()) {
    if (ostov::Object* aim = GetWorld().Find("AimCamera")) view = aim->GetComponent<ostov::Camera>();
  } else {
    if (!_mainCamera) _mainCamera = ostov::Camera::Main(GetWorld());
    view = _mainCamera.Get();
  }
  if (view != nullptr) {
    const ostov::Object& eye = view->GetObject();
    // Through the scope the crosshair is where it was when the rifle went off: the shot clip's
    // kick has thrown the scope off the target by now.
    const ostov::Vec3 ahead = WeaponState::IsAiming() && glm::length(Level::LastShotDirection) > 1e-5F
                                  ? Level::LastShotDirection
                                  : eye.Forward();
    auto sight = physics.Raycast(eye.Position(), glm::normalize(ahead), kSlowMotionSightReach, kSlowMotionLayers);
    ostov::Object* target = sight ? SlowMotionTarget(*sight) : nullptr;
    const bool excluded = target != nullptr && std::any_of(camera->Excluded.begin(), camera->Excluded.end(),
                                                           [&](const auto& e) { return e.Get() == target; });
    if (target != nullptr && !excluded) {
      shot.TargetSlowMove = target;
      const float threshold = glm::length(target->Position() - eye.Position()) - kSlowMotionLead;
      shot.SlowMoveBeginSegment.reset();
      for (size_t i = 0; i < shot.ShotPath.size(); ++i) {
        if (shot.ShotPath[i].DistancAccurate > threshold) {
          shot.SlowMoveBeginSegment = i;
          break;
        }
      }
    }
  }
  if (!shot.SlowMoveBeginSegment) {
    shot.IsSlowMoveDestroy = true;
    return;
  }
  const BulletSegementPath& begin = shot.ShotPath[*shot.SlowMoveBeginSegment];
  if (point.DistancAccurate <= begin.Distance) return;
  const float length = glm::length(segment);
  auto ahead = physics.Raycast(point.Point, direction, length + kSegmentOverreach + kSlowMotionLead, kSlowMotionLayers);
  ostov::Object* target = ahead ? SlowMotionTarget(*ahead) : nullptr;
  if (target == nullptr || target != shot.TargetSlowMove.Get()) return;
  camera->Excluded.emplace_back(target);
  shot.IsSlowMove = true;
  ostov::Object& cameraObject = *CurrentBulletCamera;
  cameraObject.SetParent(nullptr);
  camera->TargetLookAt = shot.PhysicObject;
  camera->Change(point, segment, true);
  cameraObject.SetActive(true);
}

void ShotInit::EndBullet(ShotHistory& shot) {
  if (ostov::Object* object = shot.PhysicObject.Get()) {
    // The same sound that the take switched on, wherever in the bullet it sits: a ring's next
    // shot without one must not whistle.
    SwitchFlyBySound(object, false);
    if (!shot.IsSlowMove) object->SetActive(false);
  }
  shot.IsSlowMove = false;
  shot.PhysicObject.Reset();
  shot.IsBulletDraw = false;
}

void ShotInit::Move(ShotHistory& shot, const BulletSegementPath& last) {
  ostov::Object* object = shot.PhysicObject.Get();
  if (object == nullptr || shot.IsSlowMove) return;
  const ostov::Vec3 direction = UnitOrZero(last.Point - shot.CurrentBulletPoistion);
  if (GameSettings::IsShowFlyBullet && object->ChildCount() > 0) {
    const ostov::Quat turn = ostov::FromToRotation(ostov::Vec3(0, 0, 1), shot.CurrentBulletDirection);
    const float spin = static_cast<float>(last.Energy) * kSpinDegreesPerJoule * ostov::kDegToRad;
    const ostov::Quat roll = glm::length(direction) > 0.5F ? glm::angleAxis(spin, direction) : ostov::Quat(1, 0, 0, 0);
    object->Child(0).LocalRotation = roll * turn;
  }
  object->SetPosition(last.Point);
  shot.CurrentBulletSegement = last;
  shot.CurrentBulletDirection = direction;
  shot.CurrentBulletPoistion = last.Point;
}

}  // namespace talvorek

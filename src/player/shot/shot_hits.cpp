/*
 * Turns a bullet's ray hit into a HitInfo record and sends it to a scene object as a
 * "TargetDestroy" message. The immediate sender fills the record from the live ShotHistory and the
 * path point, the delayed one from the copy kept in a SendTargetMessage, so it needs no bullet in
 * flight. Only the immediate sender works out the body part, and only the delayed one sets
 * IsHideBlood.
 */
#include "player/shot/shot_hits.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace talvorek {

namespace {

const ostov::MemberName kTargetDestroy{"TargetDestroy"};

ostov::Object* Receiver(const ostov::PhysicsHit& hit) {
  if (ostov::Rigidbody* body = hit.Rigidbody.Get()) return &body->GetObject();
  if (ostov::Collider* collider = hit.Collider.Get()) return &collider->GetObject();
  return hit.Transform.Get();
}

}  // namespace

ShotHitType HitTypeFromName(std::string_view name) {
  std::string lower(name);
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto has = [&](const char* part) { return lower.find(part) != std::string::npos; };
  if (has("neck")) return ShotHitType::Neck;
  if (has("head")) return ShotHitType::Head;
  if (has("spine")) return ShotHitType::Spine;
  // Parts match anywhere in the name and the first test that succeeds wins: "LeftForeArm" gets as
  // far as "arm", while "LegArmor" stops here as a leg.
  if (has("leg") || has("foot")) return ShotHitType::LegOrFoot;
  if (has("arm") || has("hand")) return ShotHitType::ArmOrHand;
  // A name with none of these parts, or an empty one, counts as the spine.
  return ShotHitType::Spine;
}

void SendTargetDestroy(const ShotInit::ShotHistory& shot, const BulletSegementPath& point, const ostov::Vec3& direction,
                       const ostov::PhysicsHit& hit) {
  ostov::Object* receiver = Receiver(hit);
  if (receiver == nullptr) return;
  HitInfo record;
  record.RaycastHit = hit;
  record.Direction = direction;
  record.Eneregy = static_cast<float>(point.Energy);
  record.ConnectionID = ConnectionGuid{shot.ConnectionID};
  record.GlobalID = shot.GlobalID;
  record.ShotID = shot.ShotID;
  record.IsFromSurpriseAttack = shot.IsFromSurpriseAttack;
  record.RifleType = shot.RifleType;
  // This is where the bullet is drawn when the record is made, not a stored muzzle position.
  record.BeginBulletPosition = shot.CurrentBulletPoistion;
  record.HitType = HitTypeFromName(receiver->Name);
  ostov::SendMessage(*receiver, kTargetDestroy, record);
}

void SendDelayedTargetDestroy(const ShotInit::SendTargetMessage& waiting) {
  // Only the rigidbody is tried here, so a held hit that had a collider but no body sends nothing.
  ostov::Rigidbody* body = waiting.Hit.Rigidbody.Get();
  if (body == nullptr) return;
  HitInfo record;
  record.RaycastHit = waiting.Hit;
  record.Direction = waiting.Direction;
  record.Eneregy = waiting.Energy;
  record.IsHideBlood = true;
  record.ConnectionID = ConnectionGuid{waiting.ConnectionID};
  record.GlobalID = waiting.GlobalID;
  record.ShotID = waiting.ShotID;
  record.IsFromSurpriseAttack = waiting.IsFromSurpriseAttack;
  record.BeginBulletPosition = waiting.BeginBulletPosition;
  record.RifleType = waiting.RifleType;
  ostov::SendMessage(body->GetObject(), kTargetDestroy, record);
}

}  // namespace talvorek

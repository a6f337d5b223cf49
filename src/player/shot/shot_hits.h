#pragma once
// The hit records the bullet flight sends.

#include <string_view>

#include "engine/physics/physics_scene.h"
#include "player/hits/hit_info.h"
#include "player/shot/shot_init.h"

namespace talvorek {

// The body part a bullet hit, from the name of the part's object (any case; "neck" is tested
// before "head", so "HeadNeck" is the neck).
ShotHitType HitTypeFromName(std::string_view name);

// "TargetDestroy" at once, to the hit body's object (else the collider's, else the hit object),
// with the body part read from the receiver's name.
void SendTargetDestroy(const ShotInit::ShotHistory& shot, const BulletSegementPath& point, const ostov::Vec3& direction,
                       const ostov::PhysicsHit& hit);
// "TargetDestroy" for a hit the bullet camera held back: the blood was shown already. Dropped
// when the body is gone.
void SendDelayedTargetDestroy(const ShotInit::SendTargetMessage& waiting);

}  // namespace talvorek

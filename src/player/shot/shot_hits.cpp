#include "player/shot/shot_hits.h"

namespace talvorek {

void SendTargetDestroy(const ShotInit::ShotHistory& /*shot*/, const BulletSegementPath& /*point*/,
                       const ostov::Vec3& /*direction*/, const ostov::PhysicsHit& /*hit*/) {}

void SendDelayedTargetDestroy(const ShotInit::SendTargetMessage& /*waiting*/) {}

}  // namespace talvorek

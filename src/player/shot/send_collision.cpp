#include "player/shot/send_collision.h"

#include "engine/physics/colliders.h"

namespace talvorek {

OSTOV_DESCRIBE(SendCollision) { type.Field("TriggeredObj", &SendCollision::TriggeredObj); }

void SendCollision::OnTriggerEnter(ostov::Collider& /*other*/) {}

}  // namespace talvorek

#include "player/shot/bullet_camera.h"

namespace talvorek {

OSTOV_DESCRIBE(BulletCamera) {
  type.Field("_forDisabled", &BulletCamera::_forDisabled)
      .Field("angx", &BulletCamera::angx)
      .Field("angy", &BulletCamera::angy)
      .Field("speedMod", &BulletCamera::speedMod);
  type.Method("Deactive", &BulletCamera::Deactive).Method("DeactiveForce", &BulletCamera::DeactiveForce);
}

void BulletCamera::Change(const BulletSegementPath& /*curseg*/, const ostov::Vec3& /*dir*/, bool /*force*/) {}
void BulletCamera::ChangeToTarget(const ostov::PhysicsHit& /*hit*/, const BulletSegementPath& /*curseg*/,
                                  const ostov::Vec3& /*dir*/) {}
void BulletCamera::Deactive() {}
void BulletCamera::DeactiveForce() {}
void BulletCamera::Start() {}
void BulletCamera::Update() {}
void BulletCamera::LateUpdate() {}
void BulletCamera::OnDisable() {}
void BulletCamera::Submit(ostov::RenderScene& /*scene*/) {}

}  // namespace talvorek

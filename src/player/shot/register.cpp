/*
 * Adds the shot components to the type registry that the caller passes in.
 */
#include "player/register.h"
#include "engine/scene/registry.h"
#include "player/shot/animation_script.h"
#include "player/shot/bullet_audio.h"
#include "player/shot/bullet_camera.h"
#include "player/shot/gun_shot.h"
#include "player/shot/send_collision.h"
#include "player/shot/shot_init.h"

namespace talvorek::player {

void RegisterShot(ostov::TypeRegistry& registry) {
  // Each type needs its header included above, so a new component takes two lines here.
  registry.Add<ShotInit>();
  registry.Add<AnimationScript>();
  registry.Add<GunShot>();
  registry.Add<BulletAudio>();
  registry.Add<BulletCamera>();
  registry.Add<SendCollision>();
}

}  // namespace talvorek::player

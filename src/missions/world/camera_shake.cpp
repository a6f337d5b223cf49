#include "missions/world/camera_shake.h"

#include <algorithm>

#include "engine/assets/noise.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace talvorek {

Noise::Noise(float speed, ostov::Random& random) : speed(speed) {
  const float x = random.Range(0.0F, 1.0F);
  seed = {x, random.Range(0.0F, 1.0F)};
}

float Noise::Update(float dt) {
  seed += ostov::Vec2{1, 1} * (speed * dt);
  // The engine's gradient noise reaches a little past ±1; its 0..1 form is clamped.
  const float unit = std::clamp(0.5F * (ostov::GradientNoise(seed, 1) + 1), 0.0F, 1.0F);
  return 2 * unit - 1;
}

void CameraShake::Start() {
  initPos = GetObject().Position();
  // A drift of its own: drawing from the session's numbers would change every later chance of
  // the game wherever a view shakes.
  ostov::Random random(static_cast<uint64_t>(GetObject().InstanceId()) + 1);
  noiseBigX = Noise(bigSpeed, random);
  noiseBigY = Noise(bigSpeed, random);
  noiseSmallX = Noise(smallSpeed, random);
  noiseSmallY = Noise(smallSpeed, random);
}

void CameraShake::Update() {
  const float dt = GetWorld().Clock().DeltaTime;
  const float bigX = noiseBigX.Update(dt);
  const float smallX = noiseSmallX.Update(dt);
  const float bigY = noiseBigY.Update(dt);
  const float smallY = noiseSmallY.Update(dt);
  GetObject().SetPosition(
      initPos + ostov::Vec3{bigX * bigRadius + smallX * smallRadius, bigY * bigRadius + smallY * smallRadius, 0});
}

OSTOV_DESCRIBE(CameraShake) {
  type.Field("bigRadius", &CameraShake::bigRadius)
      .Field("bigSpeed", &CameraShake::bigSpeed)
      .Field("smallRadius", &CameraShake::smallRadius)
      .Field("smallSpeed", &CameraShake::smallSpeed);
}

}  // namespace talvorek

#pragma once
// A hand-held or wind-shaken view: the object drifts round where it started, a slow wide wander
// and a quick small tremor, each from smooth noise.

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

// A walk through two-dimensional smooth noise at a set speed.
class Noise {
 public:
  Noise() = default;
  Noise(float speed, ostov::Random& random);
  // Advances by `dt` seconds and returns the noise there, -1..1.
  float Update(float dt);

  ostov::Vec2 seed{0, 0};  // where it samples the noise plane
  float speed = 0;         // noise units a second along each axis
};

class CameraShake : public ostov::Component {
 public:
  OSTOV_COMPONENT(CameraShake)

  float bigRadius = 3;  // world units, amplitude of the slow band
  float bigSpeed = 0.5F;
  float smallRadius = 0.5F;  // world units, amplitude of the quick band
  float smallSpeed = 2;

  ostov::Vec3 InitPosition() const { return initPos; }

 protected:
  void Start() override;
  void Update() override;

 private:
  ostov::Vec3 initPos{0, 0, 0};
  Noise noiseBigX, noiseBigY, noiseSmallX, noiseSmallY;
};

}  // namespace talvorek

#pragma once
// A hand-held or wind-shaken view: the object drifts round where it started, a slow wide wander
// and a quick small tremor, each from smooth noise.

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

// A walk through two-dimensional smooth noise at a set speed.
class Noise {
 public:
  explicit Noise(float speed);
  // Advances by `dt` seconds and returns the noise there, -1..1.
  float Update(float dt);

  ostov::Vec2 seed;  // where it samples the noise plane
  float speed;       // noise units a second along each axis
};

class CameraShake : public ostov::Component {
 public:
  OSTOV_COMPONENT(CameraShake)

  float bigRadius = 3;  // world units, amplitude of the slow band
  float bigSpeed = 0.5F;
  float smallRadius = 0.5F;  // world units, amplitude of the quick band
  float smallSpeed = 2;

  ostov::Vec3 InitPosition() const { return _initPos; }

 protected:
  void Start() override;
  void Update() override;

 private:
  ostov::Vec3 _initPos{0, 0, 0};
  Noise _bigX{0}, _bigY{0}, _smallX{0}, _smallY{0};
};

}  // namespace talvorek

#pragma once
// The wind that plants, flags and rain show: it blows along its object's forward axis. The
// scene's wind code drives it; a change of speed shows gradually, never as a jump.

#include "engine/render/components.h"

namespace ostov {

class WindSource : public RenderSource {
 public:
  OSTOV_COMPONENT(WindSource)
  WindSource();
  ~WindSource() override;
  float Speed = 3;        // m/s, 0..
  float ChangeRate = 10;  // m/s per second at which the shown wind follows; 0 follows at once
  // While the sky's wind is on manual strength, the speed is that strength (1 is 5 m/s).
  bool FollowSky = false;

  void SetSpeed(float speed) { Speed = speed; }
  // The wind shown now, m/s in world axes.
  Vec3 Shown() const;
  // The first enabled source's wind, or no wind.
  static Vec3 Current(const World& world);

  void Submit(RenderScene& scene) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  float TargetSpeed() const;
  float _shown = 0;
};

}  // namespace ostov

#pragma once
// A muzzle flash: every particle emitter below the object, switched on for a fifth of a second
// of game time. The held rifle's flash is started by the shot event; enemy soldiers start their own.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class ParticleSystem;
}

namespace talvorek {

class GunShot : public ostov::Component {
 public:
  OSTOV_COMPONENT(GunShot)

  static constexpr float kFlashSeconds = 0.2F;

  bool cState = false;  // the emitters' current state

  void ChangeState(bool p_newState);
  float FirePause() const { return _firePause; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<ostov::Handle<ostov::ParticleSystem>> _emitters;
  float _firePause = 0;  // s of game time until the flash goes out
};

}  // namespace talvorek

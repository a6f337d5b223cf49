#pragma once
// The fly-by sound of a bullet object, off until the bullet flight switches it on.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class AudioSource;
}

namespace talvorek {

class BulletAudio : public ostov::Component {
 public:
  OSTOV_COMPONENT(BulletAudio)

  ostov::Handle<ostov::AudioSource> Audio;  // the fly-by sound; unset: the one on this object

  void SetAudio(bool enable);

 protected:
  void Start() override;

 private:
  // A pooled bullet is switched on as it is taken, before its first frame: its start must not
  // silence that first flight.
  bool _switched = false;
};

}  // namespace talvorek

#pragma once
// A man who falls over where he stood: the player when he dies, or when the battle is stopped
// for him. His body becomes a thin slab the size of a man on a swept rigid body, and is held
// where it meets the ground, so that it neither sinks under the ground nor hangs above it.

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Rigidbody;
}  // namespace ostov

namespace talvorek {

class FallenBody : public ostov::Component {
 public:
  OSTOV_COMPONENT(FallenBody)
  static constexpr ostov::Vec3 kSize{0.5F, 1.5F, 0.01F};  // m: the slab, standing
  static constexpr ostov::Vec3 kMiddle{0, 0.5F, 0};       // m: its middle, from the body's origin
  static constexpr float kMass = 60;                      // kg

  // Makes `body` fall: its slab, its rigid body and this guard. `eyes`, when given, is the camera
  // he sees with, which must not go under the ground either.
  static FallenBody& Fall(ostov::Object& body, ostov::Object* eyes);
  // Stands `body` up again: the slab, the rigid body and the guard go.
  static void Rise(ostov::Object& body);

  ostov::Rigidbody* Body() const { return _body.Get(); }

 protected:
  void Update() override;

 private:
  ostov::Handle<ostov::Rigidbody> _body;
  ostov::Handle<ostov::Object> _eyes;
  // Where the middle and the eyes were at the last frame: ground holds a body it meets, but a
  // hard landing can carry a thin one through, so the body is stopped where either crosses it.
  ostov::Vec3 _lastMiddle{0.0F};
  ostov::Vec3 _lastEyes{0.0F};
  ostov::Vec3 Middle() const;
  ostov::Vec3 Eyes() const;
};

}  // namespace talvorek

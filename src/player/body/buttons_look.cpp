/*
 * Turns an object by four held keys and shrinks a camera's picture to a screen inset. ButtonsLook
 * stops the spin of a body on its object, then each frame adds the key steps to the yaw read from
 * the object and the pitch kept in rotationY, and writes both back. ShotCamerScript sets its
 * viewport once, at start.
 */
#include "player/body/buttons_look.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/ui/virtual_input.h"

namespace talvorek {

OSTOV_DESCRIBE(ButtonsLook) {
  type.Field("axes", &ButtonsLook::axes)
      .Field("sensitivityX", &ButtonsLook::sensitivityX)
      .Field("sensitivityY", &ButtonsLook::sensitivityY)
      .Field("minimumX", &ButtonsLook::minimumX)
      .Field("maximumX", &ButtonsLook::maximumX)
      .Field("minimumY", &ButtonsLook::minimumY)
      .Field("maximumY", &ButtonsLook::maximumY)
      .Field("rotationY", &ButtonsLook::rotationY);
}

OSTOV_DESCRIBE(ShotCamerScript) {}

void ButtonsLook::RegisterEnums(ostov::TypeRegistry& registry) {
  registry.AddEnum<RotationAxes>(
      {{"MouseXAndY", RotationAxes::MouseXAndY}, {"MouseX", RotationAxes::MouseX}, {"MouseY", RotationAxes::MouseY}});
}

void ButtonsLook::Start() {
  // The keys alone turn it: a body on the same object must not spin it.
  if (auto* body = GetObject().GetComponent<ostov::Rigidbody>()) body->SetAngularVelocity(ostov::Vec3(0.0F));
}

void ButtonsLook::Update() {
  if (axes != RotationAxes::MouseXAndY) return;
  if (auto* body = GetObject().GetComponent<ostov::Rigidbody>()) body->SetAngularVelocity(ostov::Vec3(0.0F));
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  float yaw = GetObject().LocalEulerAngles().y;
  if (input.Button("H")) yaw += sensitivityX;
  if (input.Button("F")) yaw -= sensitivityX;
  if (input.Button("T")) rotationY += sensitivityY;
  if (input.Button("G")) rotationY -= sensitivityY;
  // With the default limits, a pitch of 59.995 with T held would reach 60.005 and is cut to 60.
  rotationY = std::clamp(rotationY, minimumY, maximumY);
  // The pitch is negated because rotationY counts up as positive.
  GetObject().SetLocalEulerAngles(ostov::Vec3(-rotationY, yaw, 0));
}

// On a 1920 by 1080 screen the aspect is 1.778, so the inset is 0.2197 of the width, about 422 px,
// and 270 px high.
void ShotCamerScript::Start() {
  auto* camera = GetObject().GetComponent<ostov::Camera>();
  if (camera == nullptr) return;
  // An inset whose width in pixels is 0.390625 of the screen's height, a quarter of it high.
  camera->Viewport = ostov::Vec4(0, 0, 0.390625F / camera->Aspect(), 0.25F);
}

}  // namespace talvorek

/*
 * Three components that share no state: one copies cloth materials between flags, one switches
 * cameras, and one turns the movement axes into animator parameters. The copying runs on request,
 * while the other two read the input every frame.
 */
#include "missions/network/demo_scripts.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/virtual_input.h"

namespace talvorek {

// Needs a SymbolController on the same object with a resolvable first flag. Each missing piece is
// logged and ends the copy before any flag of MyFlags is changed.
void CreateNewMaterial::CreateMat() {
  const auto* designer = GetObject().GetComponent<SymbolController>();
  if (designer == nullptr || designer->GameObj.empty() || !designer->GameObj.front()) {
    ostov::Log::Warning("{}: no designed flag to copy", GetObject().Path());
    return;
  }
  importFlags = designer->GameObj;
  importFlag = importFlags.front();
  const auto* source = importFlag->GetComponentInChildren<ostov::SkinnedMeshRenderer>(true);
  if (source == nullptr) {
    ostov::Log::Warning("{}: the designed flag has no cloth", GetObject().Path());
    return;
  }
  MyMat = source->Materials;
  for (auto& flag : MyFlags)
    if (ostov::Object* object = flag.Get())
      if (auto* cloth = object->GetComponentInChildren<ostov::SkinnedMeshRenderer>(true)) {
        // Path and material list are copied together, so that both describe the same cloth.
        cloth->MaterialPath = source->MaterialPath;
        cloth->Materials = MyMat;
      }
}

// One argument drives both cameras in opposite directions, so they are not left on together when
// both are set.
void SwitchCamera::Show(bool first) {
  if (ostov::Camera* one = camera1.Get()) one->SetEnabled(first);
  if (ostov::Camera* two = camera2.Get()) two->SetEnabled(!first);
  if (ostov::Object* canvas = MyCanvas.Get()) canvas->SetActive(first);
}

void SwitchCamera::Update() {
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  // If both keys go down in the same frame, the later line wins and the first camera shows.
  if (input.ButtonDown("2")) Show(false);
  if (input.ButtonDown("1")) Show(true);
}

void InputWalk::Start() {
  if (!animator) animator = GetObject().GetComponent<ostov::Animator>();
}

void InputWalk::Update() {
  ostov::Animator* walk = animator.Get();
  if (walk == nullptr) return;
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  // Jump is cleared as soon as the animator is in another state than the run, so the flag doesn't
  // outlast the jump it started.
  if (!walk->CurrentState(0).IsName("RunBT"))
    walk->SetBool("Jump", false);
  else if (input.Button("Fire1"))
    walk->SetBool("Jump", true);
  const float h = input.Axis("Horizontal");
  const float v = input.Axis("Vertical");
  // The squared length needs no root and drops the sign: h = 0.6, v = -0.8 gives 1, and both axes
  // at full give 2.
  walk->SetFloat("Speed", h * h + v * v);
  // The turn eases toward the stick over the damping time.
  const float dt = Clock().DeltaTime;
  // The exponential makes the easing independent of the frame rate: 0.02 s with a damping time of
  // 0.25 s covers about 7.7% of the gap. A time of zero jumps straight to the stick and avoids the
  // division.
  const float share = DirectionDampTime > 0 ? 1 - std::exp(-dt / DirectionDampTime) : 1;
  const float direction = walk->GetFloat("Direction");
  walk->SetFloat("Direction", direction + (h - direction) * share);
}

OSTOV_DESCRIBE(SymbolController) { type.Field("GameObj", &SymbolController::GameObj); }

OSTOV_DESCRIBE(CreateNewMaterial) {
  type.Field("MyFlags", &CreateNewMaterial::MyFlags);
  type.Method("CreateMat", &CreateNewMaterial::CreateMat);
}

OSTOV_DESCRIBE(SwitchCamera) {
  type.Field("camera1", &SwitchCamera::camera1)
      .Field("camera2", &SwitchCamera::camera2)
      .Field("MyCanvas", &SwitchCamera::MyCanvas);
}

OSTOV_DESCRIBE(InputWalk) {
  type.Field("animator", &InputWalk::animator).Field("DirectionDampTime", &InputWalk::DirectionDampTime);
}

OSTOV_DESCRIBE(PlayerMotionScript) {}

}  // namespace talvorek

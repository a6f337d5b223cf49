#pragma once
// The animator: plays a controller's state machine on its object's tree. Game code drives it
// through named parameters; the clips' events call methods by name on the components of the
// animator's own object. It runs in the frame's update with the scaled frame time (or the
// unscaled one), and never depends on drawing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {

// Components beside an animator that move the object themselves hear this after every update
// of the animator (the animation never moves the object's root by itself).
class IAnimatorMove {
 public:
  virtual ~IAnimatorMove() = default;
  virtual void OnAnimatorMove() = 0;
};

struct AnimatorStateInfo {
  std::string Name;          // empty when the layer plays nothing
  float NormalizedTime = 0;  // unwrapped: 1.5 is half way through the second pass
  float Length = 0;          // s, one pass
  bool Loop = false;
  bool IsName(const std::string& name) const { return Name == name; }
};

class Animator : public Component {
 public:
  OSTOV_COMPONENT(Animator)

  std::string Controller;     // resource path of the controller, loaded when the animator wakes
  float Speed = 1;            // playback speed factor, 0..
  bool UnscaledTime = false;  // follow real time instead of the game's slowed or sped time

  // Replaces the controller (null: plays nothing); the tree is bound afresh.
  void SetController(ControllerRef controller);
  const ControllerRef& GetController() const { return _controller; }

  // Parameters by name. A name the controller does not have is warned about once and ignored.
  bool GetBool(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  int GetInteger(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  int LayerCount() const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  AnimatorStateInfo CurrentState(int layer = 0) const;
  AnimatorStateInfo NextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  // Jumps to a state by name (no fade); false when the layer has no such state.
  bool Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  bool CrossFade(const std::string& state, float duration, int layer = 0, float normalizedTime = 0);

  // Takes the tree as it stands now as the rest pose (after a rig rebuilt the objects below).
  void Rebind();
  // Moves the animation on by `seconds` and writes the pose, firing the events passed. The frame
  // loop calls it; tools call it to show a moment.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  int Parameter(const std::string& name, bool warn) const;
  void Bind();
  void WritePose();
  void FireEvents(const std::vector<const ClipEvent*>& events);

  ControllerRef _controller;
  std::vector<float> _parameters;
  std::vector<float> _layerWeights;
  std::vector<LayerPlayer> _layers;
  std::vector<std::vector<bool>> _masks;  // per layer, per channel
  std::unique_ptr<PoseBinding> _binding;
  std::vector<PoseBuffer> _buffers;
  mutable std::vector<std::string> _warned;
};

}  // namespace ostov

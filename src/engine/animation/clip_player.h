#pragma once
// Plays clips by name on its object's tree, without a state machine: play one at once, or fade
// from what plays to another. Clips on a higher layer cover those below by their weight; an
// additive clip instead moves the pose beneath it by how far it has moved from its first frame.
// Their events call methods by name on the components of the player's own object.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace ostov {

struct ClipState {
  std::string Name;
  ClipRef Clip;
  double Time = 0;       // s since the clip began (unwrapped)
  float Speed = 1;       // clip seconds per second; 0 holds the pose; below 0 a looping clip runs backward
  float Weight = 0;      // 0..1
  int Layer = 0;         // higher layers cover lower ones
  bool Enabled = false;  // playing
  bool Fresh = true;     // no step since it began
  float TargetWeight = 0;
  float FadeRate = 0;  // weight per second toward TargetWeight; 0 jumps there
  // Adds the clip's difference from its first frame, times its weight, to the pose the other
  // clips make, instead of covering them; it takes no share of its layer's weight.
  bool Additive = false;
};

class ClipPlayer : public Component {
 public:
  OSTOV_COMPONENT(ClipPlayer)

  std::vector<std::string> Clips;  // resource paths, loaded when the player wakes
  std::string DefaultClip;         // the name played at start when PlayAutomatically
  bool PlayAutomatically = true;
  bool UnscaledTime = false;  // follow real time instead of the game's slowed or sped time

  // A clip known by `name` (empty: the clip's own name).
  void AddClip(ClipRef clip, const std::string& name = "");
  ClipState* State(const std::string& name);
  const std::vector<ClipState>& States() const { return _states; }

  // Plays the clip at full weight at once and stops the others of its layer. A clip already
  // playing goes on from where it is. False when there is no such clip.
  bool Play(const std::string& name);
  // Fades the clip in over `seconds` and the others of its layer out.
  bool CrossFade(const std::string& name, float seconds = 0.3F);
  // Sets the clip's weight 0..1 at once, for code that fades it by its own rule; a weight above 0
  // starts a clip that is not playing. False when there is no such clip.
  bool SetWeight(const std::string& name, float weight);
  void Stop(const std::string& name);
  void StopAll();
  bool IsPlaying(const std::string& name) const;
  bool IsPlaying() const;

  // Moves the clips on by `seconds` and writes the pose, firing the events passed.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  PoseBinding& Binding();

  std::vector<ClipState> _states;
  std::unique_ptr<PoseBinding> _binding;
};

}  // namespace ostov

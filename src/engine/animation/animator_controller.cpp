/*
 * Searches a controller's content: names are matched in list order, with the first match winning
 * and -1 for none.
 */
#include "engine/animation/animator_controller.h"

namespace ostov {

std::vector<const AnimationClip*> AnimatorState::Clips() const {
  std::vector<const AnimationClip*> out;
  if (Clip) out.push_back(Clip.get());
  for (const BlendEntry& b : Blend)
    if (b.Clip) out.push_back(b.Clip.get());
  return out;
}

// A single clip decides alone. A blend counts as looping as soon as one of its clips loops, even
// if the others play once.
bool AnimatorState::Looping() const {
  if (Clip) return Clip->Looping();
  for (const BlendEntry& b : Blend)
    if (b.Clip && b.Clip->Looping()) return true;
  return false;
}

int AnimatorLayer::FindState(std::string_view name) const {
  for (size_t i = 0; i < States.size(); ++i)
    if (States[i].Name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < Parameters.size(); ++i)
    if (Parameters[i].Name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace ostov

#pragma once
// The pose of a skinned mesh: its bones are objects of the tree below (moved by clips like any
// other object), and each frame the skin turns their transforms into the matrices that carry a
// vertex from the bind pose to the current pose, in the skin object's own space. The renderer
// uploads them; colliders that follow bones read the bone objects themselves.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {

class Object;

class Skin : public Component {
 public:
  OSTOV_COMPONENT(Skin)

  std::vector<std::string> Bones;  // paths below the skin's object, in the mesh's bone order
  // Per bone: from the skin's space in the bind pose to the bone's space. Empty: the pose the
  // bones stand in when the skin wakes is the bind pose.
  std::vector<Mat4> InverseBind;

  int BoneCount() const { return static_cast<int>(_bones.size()); }
  Object* Bone(int index) const { return _bones.at(static_cast<size_t>(index)).Get(); }
  // Takes the bones' current pose as the bind pose.
  void CaptureBindPose();
  // Per bone, skin space: current bone transform times the inverse bind matrix. Worked out anew
  // after every frame's animation, and on demand.
  const std::vector<Mat4>& Matrices() const { return _matrices; }
  void Recompute();

 protected:
  void Awake() override;
  void LateUpdate() override { Recompute(); }

 private:
  Mat4 BoneInSkin(const Object& bone) const;

  std::vector<Handle<Object>> _bones;
  std::vector<Mat4> _matrices;
};

}  // namespace ostov

/*
 * Resolves the bone paths to handles on waking, then works out one matrix per bone. The handles,
 * InverseBind and _matrices are matched by index, so a missing bone keeps an empty slot and the
 * later ones don't shift.
 */
#include "engine/animation/skin.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace ostov {

OSTOV_DESCRIBE(Skin) { type.Field("Bones", &Skin::Bones); }

void Skin::Awake() {
  _bones.clear();
  for (const std::string& path : Bones) {
    Object* bone = path.empty() ? &GetObject() : GetObject().Find(path);
    if (bone == nullptr) Log::Error("{}: the skin has no bone \"{}\"", GetObject().Path(), path);
    _bones.emplace_back(bone);
  }
  // Any count other than the number of bones replaces the whole list with the pose at waking.
  if (InverseBind.size() != _bones.size()) CaptureBindPose();
  Recompute();
}

Mat4 Skin::BoneInSkin(const Object& bone) const { return glm::inverse(GetObject().WorldMatrix()) * bone.WorldMatrix(); }

void Skin::CaptureBindPose() {
  InverseBind.clear();
  for (const Handle<Object>& h : _bones) InverseBind.push_back(h ? glm::inverse(BoneInSkin(*h)) : Mat4(1));
}

void Skin::Recompute() {
  _matrices.resize(_bones.size());
  for (size_t i = 0; i < _bones.size(); ++i) {
    const Object* bone = _bones[i].Get();
    // The inverse bind matrix applies first, so a bone still in its bind pose gives the identity,
    // as does a missing one.
    _matrices[i] = bone != nullptr && i < InverseBind.size() ? BoneInSkin(*bone) * InverseBind[i] : Mat4(1);
  }
}

}  // namespace ostov

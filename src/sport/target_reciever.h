#pragma once
// How the scoring parts of a target reach whichever mode runs the scene: the practice range or a
// match.

#include <string>

#include "engine/base/math.h"

namespace talvorek {

class ITargetReciever {
 public:
  virtual ~ITargetReciever() = default;
  // A target part of this name was hit.
  virtual void Hit(const std::string& name) = 0;
  // Ring points to add.
  virtual void AddPoint(int point) = 0;
  // The silhouette of this number was hit.
  virtual void AddSilluetPoint(int point) = 0;
  // A ring zone worth `point` was hit; `vible` for the centre (V or X) ring; `position` where, world.
  virtual void AddFClassPoint(int point, bool vible, const ostov::Vec3& position) = 0;
};

}  // namespace talvorek

#pragma once
// A target's point value, for the kill registry.

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class Points : public ostov::Component {
 public:
  OSTOV_COMPONENT(Points)
  int Point() const { return _points; }
  void SetPoint(int value) { _points = value; }

  int _points = 0;  // set in the scene
};

}  // namespace talvorek

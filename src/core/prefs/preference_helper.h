#pragma once
// The base of the screens that keep research and loadout values in the store: named values,
// experience, and a drawing matrix for a layout made at 1280 by 720.

#include <string>

#include "core/prefs/global_variables.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class PreferenceHelper : public ostov::Component {
 public:
  OSTOV_COMPONENT(PreferenceHelper)

  int native_width = 1280;  // pixels of the layout the matrix maps from
  int native_height = 720;  // pixels
  // Maps the native layout onto the screen; set by PrepareMatrix.
  ostov::Mat4 DrawingMatrix{1.0F};

  std::string GetGlobalVariable(const std::string& name) const { return GlobalVariables::GetGlobalVariable(name); }
  void SaveGlobalVariable(const std::string& name, const std::string& value) {
    GlobalVariables::SaveGlobalVariable(name, value);
  }
  int GetGlobalVariableAsInt(const std::string& name) const { return GlobalVariables::GetGlobalVariableAsInt(name); }
  void SaveGlobalVariableInt(const std::string& name, int value) {
    GlobalVariables::SaveGlobalVariableInt(name, value);
  }
  void UpdateExperience(int points) { GlobalVariables::UpdateExperience(points); }
  int GetClobalExperience() const { return GlobalVariables::GetClobalExperience(); }
  // Scales the native width onto a screen of `screenWidth` by `screenHeight`, its bottom edge
  // on the screen's bottom edge.
  void PrepareMatrix(int screenWidth, int screenHeight);
};

}  // namespace talvorek

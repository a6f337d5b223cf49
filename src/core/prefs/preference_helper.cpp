#include "core/prefs/preference_helper.h"

namespace talvorek {

void PreferenceHelper::PrepareMatrix(int screenWidth, int screenHeight) {
  const float scale = static_cast<float>(screenWidth) / static_cast<float>(native_width);
  DrawingMatrix = ostov::Mat4(1.0F);
  DrawingMatrix[0][0] = scale;
  DrawingMatrix[1][1] = scale;
  DrawingMatrix[3][1] = static_cast<float>(screenHeight) - scale * static_cast<float>(native_height);
}

OSTOV_DESCRIBE(PreferenceHelper) {
  type.Field("native_width", &PreferenceHelper::native_width).Field("native_height", &PreferenceHelper::native_height);
  // Lets a button store a named value, such as the rifle the player starts to research.
  type.Method("SaveGlobalVariableInt", &PreferenceHelper::SaveGlobalVariableInt);
}

}  // namespace talvorek

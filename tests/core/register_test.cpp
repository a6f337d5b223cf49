/*
 * Checks that core::Register makes the core components creatable by name, and that
 * PreferenceHelper computes a uniform scale with a vertical offset.
 */
#include "core/register.h"

#include <gtest/gtest.h>

#include "core/prefs/preference_helper.h"
#include "engine/scene/registry.h"

namespace talvorek {

TEST(CoreRegister, ComponentsAreKnownByNameWithTheirFields) {
  ostov::TypeRegistry registry;
  core::Register(registry);
  for (const char* name :
       {"DravikMainThreadDispatcher", "SyncContext", "PreferenceHelper", "SceneHelper", "SniperNotification"}) {
    const ostov::TypeInfo* type = registry.Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->Create) << name;
  }
  for (const char* field : {"Canvas", "Text1", "Text2", "Motor", "Preloader", "SmallPreloader"})
    EXPECT_NE(registry.Find("SceneHelper")->FindField(field), nullptr) << field;
}

// Both axes share the factor 2, so the layout is not stretched. The translation sits in column 3:
// a layout point (100, 500) lands at (200, 640), since 2 * 500 - 360 = 640.
TEST(CoreRegister, PreferenceHelperMapsTheNativeLayoutOntoTheScreen) {
  PreferenceHelper helper;
  helper.PrepareMatrix(2560, 1080);
  EXPECT_FLOAT_EQ(helper.DrawingMatrix[0][0], 2);
  EXPECT_FLOAT_EQ(helper.DrawingMatrix[1][1], 2);
  EXPECT_FLOAT_EQ(helper.DrawingMatrix[2][2], 1);
  EXPECT_FLOAT_EQ(helper.DrawingMatrix[3][0], 0);
  EXPECT_FLOAT_EQ(helper.DrawingMatrix[3][1], -360);
}

}  // namespace talvorek

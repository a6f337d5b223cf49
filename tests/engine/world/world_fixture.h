#pragma once
// Test fixtures for scenes made of world parts: the ground, its bodies and how it is drawn.

#include <gtest/gtest.h>

#include "engine/content/engine.h"
#include "engine/physics/register.h"
#include "engine/render/components.h"
#include "engine/render/gl_test.h"
#include "engine/world/register.h"

namespace ostov {

inline void RegisterWorldTypes() {
  RegisterRender(TypeRegistry::Shared());
  RegisterPhysics(TypeRegistry::Shared());
  RegisterWorld(TypeRegistry::Shared());
}

// An engine whose scenes may hold every world component, without drawing.
class WorldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterWorldTypes(); }
  Engine engine;
};

// The same with a GL context to draw into.
class WorldGlTest : public GlTest {
 protected:
  static void SetUpTestSuite() {
    GlTest::SetUpTestSuite();
    RegisterWorldTypes();
  }
  Engine engine;
};

}  // namespace ostov

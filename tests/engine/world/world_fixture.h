#pragma once
// Test fixtures for scenes made of world parts: the ground, its bodies and how it is drawn.

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/engine.h"
#include "engine/physics/register.h"
#include "engine/render/components.h"
#include "engine/render/gl_test.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_library.h"
#include "engine/world/register.h"
#include "engine/world/world_materials.h"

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

  // A renderer of the world's shaders at quality `level`, drawing into this fixture's context.
  std::unique_ptr<Renderer> MakeWorldRenderer(int level) {
    if (!_worldShaders) {
      _worldShaders = std::make_unique<ShaderLibrary>();
      AddWorldShaders(*_worldShaders);
    }
    auto renderer = std::make_unique<Renderer>(*device, *_worldShaders);
    renderer->SetQuality(QualitySettings::ForLevel(level));
    return renderer;
  }

  Engine engine;

 private:
  std::unique_ptr<ShaderLibrary> _worldShaders;
};

}  // namespace ostov

#pragma once
// One headless GL context for the whole test binary, and a target to draw into.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/device.h"
#include "engine/render/headless_context.h"
#include "engine/render/render_target.h"

namespace ostov {

class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (Context() == nullptr) {
      std::string error;
      Context() = HeadlessContext::Create(&error);
      ASSERT_NE(Context(), nullptr) << error;
    }
  }

  void SetUp() override {
    ASSERT_NE(Context(), nullptr);
    device = std::make_unique<Device>();
  }

  // A fresh target of the given size, bound for drawing and cleared to `background`.
  RenderTarget& Target(int width, int height, Color background = Color::Black(), int samples = 1) {
    target = std::make_unique<RenderTarget>(width, height, RenderTargetOptions{.samples = samples});
    device->BindTarget(*target);
    device->Clear(background);
    return *target;
  }

  static std::unique_ptr<HeadlessContext>& Context() {
    static std::unique_ptr<HeadlessContext> context;
    return context;
  }

  std::unique_ptr<Device> device;
  std::unique_ptr<RenderTarget> target;
};

}  // namespace ostov

#include "engine/assets/texture_recipes.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace ostov {
namespace {

float Brightness(Rgba8 c) { return float(c.r + c.g + c.b) / (3 * 255.0F); }

TEST(Noise, IsRepeatableBoundedAndTilesWithItsPeriod) {
  const FractalNoise n{.octaves = 4, .seed = 3, .period = 5};
  float lo = 1, hi = -1;
  for (int i = 0; i < 2000; ++i) {
    const Vec2 p(float(i % 50) * 0.173F, float(i / 50) * 0.131F);
    const float v = n.At(p);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    EXPECT_FLOAT_EQ(v, n.At(p));
    EXPECT_NEAR(v, n.At(p + Vec2(5, 0)), 1e-4F);
    EXPECT_NEAR(v, n.At(p + Vec2(0, -5)), 1e-4F);
    const float r = n.Ridged(p);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 1);
  }
  EXPECT_GT(hi - lo, 0.6F);  // it does vary
  EXPECT_LE(hi, 1.05F);
  EXPECT_GE(lo, -1.05F);
  EXPECT_NE(n.At({0.3F, 0.7F}), (FractalNoise{.octaves = 4, .seed = 4, .period = 5}).At({0.3F, 0.7F}));
}

TEST(TextureRecipes, NoisePicturesTileWithoutASeam) {
  NoiseTexture recipe{.size = 64, .cells = 4, .low = {0, 0, 0, 1}, .high = {1, 1, 1, 1}};
  const Image image = recipe.Make();
  // The step across the wrap is no bigger than steps inside the picture.
  float inside = 0, across = 0;
  for (int y = 0; y < 64; ++y) {
    inside = std::max(inside, std::abs(Brightness(image.At(31, y)) - Brightness(image.At(32, y))));
    across = std::max(across, std::abs(Brightness(image.At(63, y)) - Brightness(image.At(0, y))));
  }
  EXPECT_LT(across, std::max(inside * 2, 0.05F));
}

TEST(TextureRecipes, WovenClothTilesAndShowsItsWeave) {
  const Vec4 warp{0.8F, 0.2F, 0.2F, 1}, weft{0.2F, 0.2F, 0.8F, 1};
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain" : "twill");
    const Image image = WeaveTexture{.size = 96, .threads = 12, .warp = warp, .weft = weft, .plain = plain}.Make();
    // Thread crossings 8 pixels square: the middle of crossing (i, j) shows which thread is on top.
    auto warpOnTop = [&](int i, int j) {
      const Rgba8 c = image.At(i * 8 + 4, j * 8 + 4);
      return c.r > c.b;
    };
    int warps = 0;
    for (int j = 0; j < 12; ++j) {
      for (int i = 0; i < 12; ++i) {
        warps += warpOnTop(i, j) ? 1 : 0;
        // The pattern runs on diagonally: each row is the last moved one thread across.
        EXPECT_EQ(warpOnTop(i, j), warpOnTop((i + 1) % 12, (j + 1) % 12));
      }
    }
    EXPECT_EQ(warps, plain ? 72 : 96);  // a twill shows two thirds warp
    // Across the wrap the threads go on as they do inside.
    EXPECT_EQ(warpOnTop(11, 0), warpOnTop(0, 1));
  }
}

TEST(TextureRecipes, MultiplyLaysARepeatedPictureOver) {
  const Image base(8, 8, Rgba8{200, 100, 255, 255});
  const Image stripes = StripesImage(4, 1, Vec4(1), Vec4(0, 0, 0, 1));  // white top half, black bottom
  const Image out = MultiplyImage(base, stripes, Vec2(1, 2));
  // Two white bands and two black, down the picture; the base's colour shows through the white.
  EXPECT_EQ(out.At(3, 0), (Rgba8{200, 100, 255, 255}));
  EXPECT_EQ(out.At(3, 3).r, 0);
  EXPECT_EQ(out.At(3, 4), (Rgba8{200, 100, 255, 255}));
  EXPECT_EQ(out.At(3, 7).r, 0);
}

TEST(TextureRecipes, RingTargetsHaveInkInsideAndLinesOnPaper) {
  const RingTarget target{.size = 200, .rings = 10, .blackRings = 4};
  const Image image = target.Make();
  EXPECT_LT(Brightness(image.At(100, 100)), 0.2F);       // the black
  EXPECT_LT(Brightness(image.At(100, 100 + 25)), 0.2F);  // inside ring 3
  EXPECT_GT(Brightness(image.At(100, 100 + 55)), 0.8F);  // paper between the lines of ring 6
  EXPECT_LT(Brightness(image.At(100, 100 + 60)), 0.5F);  // the line of ring 6
  EXPECT_GT(Brightness(image.At(100, 100 + 40)), 0.3F);  // the black's edge: a paper line
  int smoothed = 0;
  for (int x = 100; x < 200; ++x) {
    const float b = Brightness(image.At(x, 100));
    if (b > 0.15F && b < 0.85F) ++smoothed;
  }
  EXPECT_GT(smoothed, 5);
}

TEST(TextureRecipes, SvgDrawsShapesAndRefusesJunk) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
      R"(<rect x="0" y="0" width="5" height="10" fill="#ff0000"/><circle cx="7.5" cy="5" r="2" fill="#0000ff"/></svg>)";
  const Image image = SvgImage(svg, 40, 40);
  ASSERT_EQ(image.Width(), 40);
  EXPECT_EQ(image.At(5, 20), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(30, 20).b, 255);
  EXPECT_EQ(image.At(30, 2).a, 0);  // outside the circle stays clear
  Log::SetPrintLevel(LogLevel::Error);
  Log::ResetErrorCount();
  EXPECT_TRUE(SvgImage("no picture here", 8, 8).Empty());
  EXPECT_EQ(Log::ErrorCount(), 1);
  Log::ResetErrorCount();
}

}  // namespace
}  // namespace ostov

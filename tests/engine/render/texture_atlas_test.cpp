/*
 * Checks that pictures added to an atlas get separate, padded places and that the texture made
 * from them shows the right pixels. The packing test reads the atlas's own pixels and needs no
 * graphics device; the upload test draws through a canvas and reads the target back, so it runs on
 * the GL fixture.
 */
#include "engine/render/texture_atlas.h"

#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "gl_test.h"

namespace ostov {
namespace {

TEST(TextureAtlasPacking, PicturesGetSeparatePlacesUntilTheAtlasIsFull) {
  TextureAtlas atlas(64, 1);
  std::vector<AtlasRegion> regions;
  // Mixed sizes: 15 x 15 with padding fill 16 x 16 cells, so 16 fit and the 17th does not.
  for (int i = 0; i < 16; ++i) {
    // Red is i + 1, so it marks each picture and is never the 0 of an empty pixel.
    const Image picture(i % 2 == 0 ? 15 : 10, i % 3 == 0 ? 15 : 7, Rgba8{std::uint8_t(i + 1), 0, 0, 255});
    auto region = atlas.Add(picture);
    ASSERT_TRUE(region.has_value()) << i;
    regions.push_back(*region);
  }
  EXPECT_FALSE(atlas.Add(Image(15, 15)).has_value());
  // Wider than the atlas itself, so no free space could help.
  EXPECT_FALSE(atlas.Add(Image(65, 1)).has_value());
  for (std::size_t i = 0; i < regions.size(); ++i) {
    const auto& r = regions[i];
    EXPECT_LE(r.x + r.width, 64);
    EXPECT_LE(r.y + r.height, 64);
    EXPECT_FLOAT_EQ(r.uv.x, float(r.x) / 64);
    EXPECT_FLOAT_EQ(r.uv.h, float(r.height) / 64);
    // Each picture's pixels are where its region says, and its padding is left empty.
    EXPECT_EQ(atlas.Pixels().At(r.x, r.y).r, i + 1);
    EXPECT_EQ(atlas.Pixels().At(r.x + r.width - 1, r.y + r.height - 1).r, i + 1);
    EXPECT_EQ(atlas.Pixels().At(r.x + r.width, r.y).a, 0);
    for (std::size_t j = 0; j < i; ++j) {
      const auto& o = regions[j];
      // Two rectangles are apart when one ends at or before the other's start on either axis.
      const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  atlas.Clear();
  // 60 x 60 fits only if Clear gave back the places of all sixteen pictures.
  EXPECT_TRUE(atlas.Add(Image(60, 60)).has_value());
}

using TextureAtlasTest = GlTest;

TEST_F(TextureAtlasTest, PicturesAddedAfterUploadReachTheTexture) {
  TextureAtlas atlas(32, 1);
  const auto red = atlas.Add(Image(4, 4, {255, 0, 0, 255}));
  // Makes the texture while only red is in the atlas, so green has to arrive through the later
  // call.
  atlas.GetTexture();
  const auto green = atlas.Add(Image(4, 4, {0, 255, 0, 255}));
  ASSERT_TRUE(red && green);
  const Texture& texture = atlas.GetTexture();

  Target(8, 4);
  Canvas canvas(*device);
  canvas.Begin();
  canvas.DrawImage(texture, {0, 0, 4, 4}, Color::White(), red->uv);
  canvas.DrawImage(texture, {4, 0, 4, 4}, Color::White(), green->uv);
  canvas.End();
  const Image image = device->ReadPixels();
  EXPECT_EQ(image.At(1, 1), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(6, 2), (Rgba8{0, 255, 0, 255}));
  // Both pictures lie in one texture, so the canvas can draw them together.
  EXPECT_EQ(canvas.DrawCalls(), 1);
}

}  // namespace
}  // namespace ostov

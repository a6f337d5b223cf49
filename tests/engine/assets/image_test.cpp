/*
 * Checks a picture's pixels after a trip through a PNG file, the empty result of failed loads, and
 * a copy that overhangs the edges.
 */
#include "engine/assets/image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"

namespace ostov {
namespace {

TEST(Image, PngFilesReadBackAsWritten) {
  Image image(3, 2);
  image.Set(0, 0, {255, 0, 0, 255});
  image.Set(2, 1, {10, 20, 30, 40});
  const auto path = (std::filesystem::temp_directory_path() / "talvorek_image_test.png").string();
  ASSERT_TRUE(image.SavePng(path));
  const Image back = Image::LoadFile(path);
  std::filesystem::remove(path);
  ASSERT_EQ(back.Width(), 3);
  ASSERT_EQ(back.Height(), 2);
  EXPECT_EQ(back.At(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(back.At(2, 1), (Rgba8{10, 20, 30, 40}));
  // A pixel nobody set reads as all zeros, alpha included.
  EXPECT_EQ(back.At(1, 0), (Rgba8{0, 0, 0, 0}));
}

TEST(Image, MissingOrBrokenFilesGiveAnEmptyPictureAndAnError) {
  Log::SetPrintLevel(LogLevel::Error);
  Log::ResetErrorCount();
  EXPECT_TRUE(Image::LoadFile("/nonexistent/picture.png").Empty());
  const char junk[] = "not a picture at all";
  EXPECT_TRUE(Image::LoadBytes(junk, sizeof(junk)).Empty());
  // One error for each failed load, counted from the reset above.
  EXPECT_EQ(Log::ErrorCount(), 2);
  Log::ResetErrorCount();
}

TEST(Image, BlitCutsWhatFallsOutside) {
  Image target(4, 4);
  const Image stamp(3, 3, {9, 9, 9, 255});
  // The stamp spans x 2 to 4 and y -1 to 1, so only x 2 to 3 and y 0 to 1 land.
  target.Blit(stamp, 2, -1);
  EXPECT_EQ(target.At(2, 0).r, 9);
  EXPECT_EQ(target.At(3, 1).r, 9);
  EXPECT_EQ(target.At(1, 0).r, 0);
  EXPECT_EQ(target.At(2, 2).r, 0);
  target.Blit(stamp, 10, 10);  // wholly outside: nothing happens
  target.FlipVertically();
  // Row y moves to 3 - y, so the stamped rows 0 and 1 are now 3 and 2.
  EXPECT_EQ(target.At(2, 3).r, 9);
  EXPECT_EQ(target.At(2, 0).r, 0);
}

}  // namespace
}  // namespace ostov

/*
 * Draws small pictures through a canvas into an offscreen target and compares the pixels read
 * back. Most tests go through the fixture's Draw, which makes a fresh black target, runs the given
 * drawing between Begin and End and returns the picture. Drawing is gathered into batches, so
 * pixels and the number of draw calls are looked at only after End. That number covers the latest
 * Begin and End pair alone. Checks are exact where a shape fills whole pixels and have a tolerance
 * where blending or smoothing takes part.
 */
#include "engine/render/canvas.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "gl_test.h"

namespace ostov {
namespace {

class CanvasTest : public GlTest {
 protected:
  // The base class creates the device that the canvas refers to, so it has to run first. On the
  // way out the canvas, a member of the derived class, is destroyed before the device.
  void SetUp() override {
    GlTest::SetUp();
    canvas = std::make_unique<Canvas>(*device);
  }
  // Draws with `draw` on a black target and returns the picture.
  template <typename F>
  Image Draw(int width, int height, F draw) {
    Target(width, height);
    canvas->Begin();
    draw(*canvas);
    canvas->End();
    return device->ReadPixels();
  }
  std::unique_ptr<Canvas> canvas;
};

// The target is cleared to opaque black, so a pixel that nothing touched equals this exactly,
// alpha included.
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

TEST_F(CanvasTest, RectanglesCoverExactlyTheirPixels) {
  // The rectangle is x, y, width and height: columns 2 to 5 and rows 3 to 7, with the right and
  // bottom ends left out.
  const Image image = Draw(10, 10, [](Canvas& c) { c.FillRect({2, 3, 4, 5}, Color::White()); });
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
      EXPECT_EQ(image.At(x, y), inside ? kWhite : kBlack) << x << "," << y;
    }
  }
}

TEST_F(CanvasTest, AlphaBlendsOverWhatIsThere) {
  const Image image = Draw(4, 4, [](Canvas& c) {
    c.FillRect({0, 0, 4, 4}, Color(1, 0, 0));
    c.FillRect({0, 0, 4, 4}, Color(0, 0, 1, 0.25F));
  });
  const Rgba8 p = image.At(1, 1);
  // A quarter of blue over full red leaves 255 x 0.75 = 191 of red and adds 255 x 0.25 = 64 of
  // blue.
  EXPECT_NEAR(p.r, 191, 2);
  EXPECT_NEAR(p.b, 64, 2);

  // Wholly see-through rectangles and shapes change nothing and cost no draw; a gradient that is
  // see-through at one corner alone is drawn.
  const Color clear(1, 1, 1, 0);
  const Image unchanged = Draw(4, 4, [&](Canvas& c) {
    c.FillRect({0, 0, 4, 4}, clear);
    c.FillRoundedRect({0, 0, 4, 4}, 1, clear);
  });
  EXPECT_EQ(canvas->DrawCalls(), 0);
  EXPECT_EQ(unchanged.At(1, 1), kBlack);
  const Image gradient = Draw(4, 4, [&](Canvas& c) {
    c.FillRectGradient({0, 0, 4, 4}, clear, Color::White(), Color::White(), Color::White());
  });
  EXPECT_EQ(canvas->DrawCalls(), 1);
  EXPECT_GT(gradient.At(3, 3).r, 128);
}

TEST_F(CanvasTest, RoundedShapesAreCutAtTheCornersAndSmoothAtTheEdge) {
  const Image image = Draw(40, 40, [](Canvas& c) {
    c.FillRoundedRect({0, 0, 20, 20}, 8, Color::White());
    // The stroke lies wholly inside its rectangle: the left band takes columns 20 to 22 and the
    // bottom band rows 37 to 39.
    c.StrokeRoundedRect({20, 20, 20, 20}, 0, 3, Color::White());
    c.FillCircle({30, 9}, 8, Color::White());
  });
  // Filled rounded rectangle: the corner is empty, the middle and the edge middles are full.
  EXPECT_EQ(image.At(0, 0), kBlack);
  EXPECT_EQ(image.At(10, 10), kWhite);
  EXPECT_EQ(image.At(10, 0), kWhite);
  EXPECT_EQ(image.At(0, 10), kWhite);
  // The corner's arc has smoothed pixels between black and white.
  int partial = 0;
  // Walks the diagonal into the corner. The arc crosses it at 8 - 8 / sqrt(2), about 2.3, so a
  // partly covered pixel is expected near (2, 2).
  for (int i = 0; i < 8; ++i) {
    const int v = image.At(i, i).r;
    if (v > 10 && v < 245) ++partial;
  }
  EXPECT_GE(partial, 1);
  // Stroke: a three-pixel border, hollow inside.
  EXPECT_EQ(image.At(21, 30), kWhite);
  EXPECT_EQ(image.At(30, 38), kWhite);
  EXPECT_EQ(image.At(30, 30), kBlack);
  // Circle: full at the centre, empty at its bounding box's corner.
  EXPECT_EQ(image.At(30, 9), kWhite);
  // This pixel is inside the circle's box, which starts at (22, 1), but its centre is about 9.2
  // from the circle's centre, beyond the radius of 8.
  EXPECT_EQ(image.At(23, 2), kBlack);
}

TEST_F(CanvasTest, APictureWithARadiusOfHalfItsSizeIsADisc) {
  const std::uint8_t red[4] = {255, 0, 0, 255};
  Texture picture(1, 1, red);
  const Image image = Draw(40, 20, [&](Canvas& c) {
    // The last argument is the corner radius, 10 for a 20 x 20 picture, so the four arcs meet and
    // no straight edge is left.
    c.DrawImage(picture, {0, 0, 20, 20}, Color::White(), {0, 0, 1, 1}, 10);
    c.DrawImage(picture, {20, 0, 20, 20});
  });
  const Rgba8 kRed{255, 0, 0, 255};
  EXPECT_EQ(image.At(10, 10), kRed);
  EXPECT_GT(image.At(10, 0).r, 240) << "the disc touches the middle of each edge";
  // The centre of pixel (1, 1) is about 12 from the middle of the disc, outside its radius of 10.
  EXPECT_EQ(image.At(1, 1), kBlack) << "the corner is cut";
  EXPECT_EQ(image.At(18, 18), kBlack);
  EXPECT_EQ(image.At(21, 1), kRed) << "without a radius the picture stays square";
}

TEST_F(CanvasTest, LinesHaveTheirThicknessAndHairlinesStayVisible) {
  const Image image = Draw(20, 20, [](Canvas& c) {
    c.DrawLine({2, 5}, {18, 5}, 2, Color::White());             // covers rows 4 and 5
    c.DrawLine({2, 12.5F}, {18, 12.5F}, 0.5F, Color::White());  // a hairline at half strength
    c.DrawLine({10, 14}, {10, 20}, 1, Color(1, 0, 0));          // vertical, centred on pixel column 9.5..10.5
  });
  EXPECT_EQ(image.At(10, 4), kWhite);
  EXPECT_EQ(image.At(10, 5), kWhite);
  EXPECT_EQ(image.At(10, 3), kBlack);
  EXPECT_EQ(image.At(10, 6), kBlack);
  // A line thinner than a pixel keeps a full pixel of width and fades instead: thickness 0.5 gives
  // half of 255 on row 12.
  EXPECT_NEAR(image.At(10, 12).r, 128, 4);
  // Centred on x = 10, the line is shared by columns 9 and 10. Their sum is checked, so the split
  // between them doesn't matter.
  EXPECT_GT(image.At(10, 17).r + image.At(9, 17).r, 200);
  EXPECT_EQ(image.At(10, 17).g, 0);
}

TEST_F(CanvasTest, ClipsNestAndPopBack) {
  const Image image = Draw(20, 20, [](Canvas& c) {
    c.PushClip({0, 0, 10, 20});
    c.PushClip({5, 0, 10, 10});
    c.FillRect({0, 0, 20, 20}, Color(1, 0, 0));  // only 5..10 x 0..10 shows
    // A nested clip is cut by the one around it: 5..15 within 0..10 leaves 5..10, a width of 5 and
    // not the 10 that was pushed.
    EXPECT_EQ(c.CurrentClip(), (Rect{5, 0, 5, 10}));
    c.PopClip();
    c.FillRect({0, 15, 20, 5}, Color(0, 1, 0));  // only x < 10
    c.PopClip();
    c.FillRect({18, 0, 2, 2}, Color(0, 0, 1));  // no clip left
  });
  EXPECT_EQ(image.At(7, 5), (Rgba8{255, 0, 0, 255}));
  // Each of the three black pixels fails one limit: (3, 5) lies only in the outer clip, (12, 5)
  // only in the inner one as pushed, and (7, 12) is below the inner one.
  EXPECT_EQ(image.At(3, 5), kBlack);
  EXPECT_EQ(image.At(12, 5), kBlack);
  EXPECT_EQ(image.At(7, 12), kBlack);
  EXPECT_EQ(image.At(9, 17), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(image.At(11, 17), kBlack);
  EXPECT_EQ(image.At(19, 1), (Rgba8{0, 0, 255, 255}));
}

TEST_F(CanvasTest, TransformsTurnAndMoveWhatIsDrawn) {
  const Image image = Draw(20, 20, [](Canvas& c) {
    // A bar along x, turned a quarter clockwise about the picture's centre, stands along y.
    c.PushTransform(Transform2D::RotationAbout(90, {10, 10}));
    // The bar covers 4..16 by 9..11 before the turn and 9..11 by 4..16 after it.
    c.FillRect({4, 9, 12, 2}, Color::White());
    c.PopTransform();
    c.PushTransform(Transform2D::Translation({1, 1}));
    // The transform pushed last acts on the points first: 0..1 is doubled to 0..2 and then moved
    // to 1..3. The other order would give 2..4 and colour the pixel (3, 3), which is checked to be
    // black.
    c.PushTransform(Transform2D::Scaling({2, 2}));
    c.FillRect({0, 0, 1, 1}, Color(1, 0, 0));  // ends up at 1..3, 1..3
    c.PopTransform();
    c.PopTransform();
  });
  EXPECT_EQ(image.At(9, 5), kWhite);
  EXPECT_EQ(image.At(10, 14), kWhite);
  EXPECT_EQ(image.At(5, 9), kBlack);
  EXPECT_EQ(image.At(2, 2), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(3, 3), kBlack);
}

TEST_F(CanvasTest, BatchesBreakOnlyForTexturesAndClips) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Both textures hold the same pixel, so a break between them can only come from their being
  // different objects.
  Texture a(1, 1, white), b(1, 1, white);
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    int drawCalls;
  };
  const Case cases[] = {
      {"shapes and one texture",
       [&](Canvas& c) {
         // Plain and rounded shapes alternate here, so both kinds have to fit into one batch.
         for (int i = 0; i < 50; ++i) {
           c.FillRect({float(i), 0, 1, 1}, Color::White());
           c.FillRoundedRect({0, float(i), 4, 4}, 2, Color::White());
         }
       },
       1},
      {"one texture",
       [&](Canvas& c) {
         for (int i = 0; i < 20; ++i) c.DrawImage(a, {float(i), 0, 1, 1});
       },
       1},
      {"alternating textures",
       [&](Canvas& c) {
         for (int i = 0; i < 3; ++i) {
           c.DrawImage(a, {0, 0, 1, 1});
           c.DrawImage(b, {0, 0, 1, 1});
         }
       },
       6},
      {"a clip in between",
       [&](Canvas& c) {
         c.FillRect({0, 0, 1, 1}, Color::White());
         c.PushClip({0, 0, 5, 5});
         // The same small rectangle lies within the clip and is drawn before, during and after it,
         // so the three calls come from the clip changes alone.
         c.FillRect({0, 0, 1, 1}, Color::White());
         c.PopClip();
         c.FillRect({0, 0, 1, 1}, Color::White());
       },
       3},
      {"nothing", [](Canvas&) {}, 0},
  };
  for (const auto& c : cases) {
    Target(8, 8);
    canvas->Begin();
    c.draw(*canvas);
    canvas->End();
    // The count must start anew at each Begin: the last case expects 0 straight after one that
    // made 3.
    EXPECT_EQ(canvas->DrawCalls(), c.drawCalls) << c.what;
  }
}

TEST_F(CanvasTest, ALogicalSizeIsStretchedOverTheViewport) {
  // Drawing in a 10 x 10 space on a 20 x 20 target, clipped in that space too.
  Target(20, 20);
  // Each logical unit is two pixels. The clip ends at pixel column 10 and the fill at row 10, so
  // (9, 9) is inside, (11, 9) is cut by the clip and (9, 11) lies below the fill.
  canvas->Begin(10, 10);
  canvas->PushClip({0, 0, 5, 10});
  canvas->FillRect({0, 0, 10, 5}, Color::White());
  canvas->PopClip();
  canvas->End();
  const Image scaled = device->ReadPixels();
  EXPECT_EQ(scaled.At(9, 9), kWhite);
  EXPECT_EQ(scaled.At(11, 9), kBlack);
  EXPECT_EQ(scaled.At(9, 11), kBlack);
}

}  // namespace
}  // namespace ostov

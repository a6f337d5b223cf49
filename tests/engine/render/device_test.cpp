/*
 * Checks the graphics layer on a headless context: shader errors and defines, clears, draw
 * statistics, and the way textures and targets are stored and read back. Tests that draw bind a
 * target first, since clears and draws go to whichever target is bound. Some issue draws on the
 * device directly, and others use a canvas where only the resulting picture matters. Images read
 * back have row 0 at the top, and many checks exist to hold that convention.
 */
#include <gtest/gtest.h>

#include "engine/render/buffer.h"
#include "engine/render/canvas.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "gl_test.h"

namespace ostov {
namespace {

using DeviceTest = GlTest;

// Compares channel by channel with a small tolerance for rounding. The channels are widened to int
// before the subtraction, so a difference below zero doesn't wrap around.
bool Near(Rgba8 got, Rgba8 want, int tolerance = 2) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
}

const char* const kPassVertex = "layout(location = 0) in vec2 p;\nvoid main() { gl_Position = vec4(p, 0.0, 1.0); }\n";
const char* const kRedFragment = "out vec4 o;\nvoid main() { o = vec4(1.0, 0.0, 0.0, 1.0); }\n";

TEST_F(DeviceTest, CompileErrorsNameTheShaderTheStageAndTheLine) {
  struct Case {
    const char* vertex;
    const char* fragment;
    const char* stage;
    const char* quoted;
  };
  // The quoted line numbers count from the start of the source given here, not from anything put
  // in front of it. The third pair is valid stage by stage and fails only at linking, because no
  // vertex output feeds the fragment input.
  const Case cases[] = {
      {"layout(location = 0) in vec2 p;\nvoid main() {\n  gl_Position = vec4(p, 0.0);\n}\n", kRedFragment,
       "vertex stage", "   3 |   gl_Position = vec4(p, 0.0);"},
      {kPassVertex, "out vec4 o;\nvoid main() {\n  o = vec4(1.0);\n  o.x = undefinedThing;\n}\n", "fragment stage",
       "   4 |   o.x = undefinedThing;"},
      {kPassVertex, "in vec3 neverWritten;\nout vec4 o;\nvoid main() { o = vec4(neverWritten, 1.0); }\n",
       "does not link", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    auto shader = Shader::Compile({.name = "broken", .vertex = c.vertex, .fragment = c.fragment}, &error);
    EXPECT_EQ(shader, nullptr);
    EXPECT_NE(error.find("\"broken\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.stage), std::string::npos) << error;
    EXPECT_NE(error.find(c.quoted), std::string::npos) << error;
  }
}

TEST_F(DeviceTest, DefinesReachTheSource) {
  const char* fragment = "out vec4 o;\nvoid main() { o = vec4(RED, 0.0, 0.0, 1.0); }\n";
  std::string error;
  EXPECT_NE(Shader::Compile({.name = "d", .vertex = kPassVertex, .fragment = fragment, .defines = {"RED 1.0"}}, &error),
            nullptr)
      << error;
  // Same name and same sources, but without the define RED is an unknown identifier. A result kept
  // under the name alone would wrongly succeed here.
  EXPECT_EQ(Shader::Compile({.name = "d", .vertex = kPassVertex, .fragment = fragment}, &error), nullptr);
}

TEST_F(DeviceTest, ClearKeepsToTheViewportAndTheScissor) {
  Target(8, 8, Color::Black());
  device->SetViewport({0, 0, 4, 8});  // the left half, rows counted from the top
  // OpenGL's own clear ignores the viewport and heeds only the scissor, so the device has to limit
  // the clear to the left half itself.
  device->Clear(Color(1, 0, 0));
  device->SetViewport({0, 0, 8, 8});
  // OpenGL counts rows from the bottom, so this rectangle starts at its row 8 - (0 + 2) = 6.
  // Without the conversion the green would land at (7, 7), which is checked to be black.
  device->SetScissor(PixelRect{6, 0, 2, 2});  // the top right corner
  device->Clear(Color(0, 1, 0));
  device->SetScissor(std::nullopt);
  const Image image = device->ReadPixels();
  EXPECT_EQ(image.At(1, 1), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(5, 5), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(image.At(7, 0), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(image.At(7, 7), (Rgba8{0, 0, 0, 255}));
}

TEST_F(DeviceTest, DrawsAreCountedWithTheirTriangles) {
  Target(4, 4);
  auto shader = Shader::Compile({.name = "red", .vertex = kPassVertex, .fragment = kRedFragment});
  ASSERT_NE(shader, nullptr);
  const float triangle[] = {-1, -1, 3, -1, -1, 3};  // covers the whole target
  GpuBuffer buffer(BufferKind::Vertex, BufferUsage::Static);
  buffer.Upload(triangle, sizeof(triangle));
  VertexArray array;
  const VertexAttribute position{0, 2, AttributeType::Float, 0};
  // Each vertex is two tightly packed floats, read by the input at location 0 in kPassVertex.
  array.AddBuffer(buffer, sizeof(float) * 2, std::span(&position, 1));
  device->SetState(RenderState::Overlay2D());
  shader->Use();
  // Counting starts here, so nothing that came before is included.
  device->ResetStats();
  device->Draw(array, Primitive::Triangles, 0, 3);
  // The last argument is the number of instances: one call that draws five triangles.
  device->Draw(array, Primitive::Triangles, 0, 3, 5);
  device->Draw(array, Primitive::Triangles, 0, 0);  // empty draws are skipped
  EXPECT_EQ(device->Stats().drawCalls, 2);
  // 1 from the first draw and 5 from the instanced one. The empty draw adds neither a call nor a
  // triangle.
  EXPECT_EQ(device->Stats().triangles, 6);
  EXPECT_EQ(device->ReadPixels().At(2, 2), (Rgba8{255, 0, 0, 255}));
}

TEST_F(DeviceTest, PicturesAndTargetsKeepTheirTopAtTheTop) {
  // A 1 x 2 picture: red above blue.
  const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
  // Nearest filtering keeps the two colours apart: rows 0 and 1 come out red, rows 2 and 3 blue.
  Texture picture(1, 2, pixels, {.filter = TextureFilter::Nearest});
  Canvas canvas(*device);

  RenderTarget first(4, 4);
  device->BindTarget(first);
  device->Clear(Color::Black());
  canvas.Begin();
  canvas.DrawImage(picture, {0, 0, 4, 4});
  canvas.End();
  const Image direct = device->ReadTarget(first);
  EXPECT_EQ(direct.At(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(direct.At(0, 3), (Rgba8{0, 0, 255, 255}));

  // The target's own texture, drawn again, is the same way up.
  Target(4, 4);
  canvas.Begin();
  // Another target must be bound by now, since reading a texture while drawing into it is
  // undefined in OpenGL. A rendered texture has its origin at the bottom left, so without
  // compensation this copy would be upside down.
  canvas.DrawImage(*first.ColorTexture(), {0, 0, 4, 4});
  canvas.End();
  const Image copy = device->ReadPixels();
  EXPECT_EQ(copy.At(1, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(copy.At(1, 3), (Rgba8{0, 0, 255, 255}));
}

// A picture kept by its alpha alone (a reticle's ink, glyphs) holds a quarter of the bytes and
// draws as white of that alpha, whatever colour its pixels had.
TEST_F(DeviceTest, APictureKeptByItsAlphaDrawsAsWhiteOfThatAlpha) {
  Image ink(2, 1, {200, 100, 50, 255});
  // The second pixel has the same colour and differs only in alpha, so any difference in the
  // drawing comes from the alpha.
  ink.Set(1, 0, {200, 100, 50, 0});
  const TextureAsset asset(ink, {.filter = TextureFilter::Nearest, .alphaOnly = true});
  EXPECT_EQ(asset.Width(), 2);
  EXPECT_EQ(asset.Height(), 1);
  EXPECT_EQ(asset.Gpu().Format(), TextureFormat::Alpha8);
  Canvas canvas(*device);
  Target(4, 2, Color::Black());
  canvas.Begin();
  canvas.DrawImage(asset.Gpu(), {0, 0, 4, 2});
  canvas.End();
  const Image drawn = device->ReadPixels();
  // White and not {200, 100, 50}: the colour is gone, and only the alpha of 255 was kept. The
  // other pixel has alpha 0 and leaves the black background as it was.
  EXPECT_TRUE(Near(drawn.At(0, 0), {255, 255, 255, 255})) << int(drawn.At(0, 0).g);
  EXPECT_TRUE(Near(drawn.At(3, 0), {0, 0, 0, 255})) << int(drawn.At(3, 0).g);
}

TEST_F(DeviceTest, MultisampledTargetsResolveToSmoothEdges) {
  RenderTarget& t = Target(16, 16, Color::Black(), 4);
  Canvas canvas(*device);
  canvas.Begin();
  // A triangle with a diagonal edge: some pixels are partly covered.
  canvas.DrawQuad(nullptr, {{{0, 0}, {0, 0}, Color::White()},
                            {{16, 0}, {0, 0}, Color::White()},
                            {{0, 16}, {0, 0}, Color::White()},
                            {{0, 16}, {0, 0}, Color::White()}});
  canvas.End();
  const Image image = device->ReadTarget(t);
  // Four samples were asked for, but the exact number is up to the driver, so anything above one
  // is accepted.
  EXPECT_GT(t.Samples(), 1);
  int partial = 0;
  // The quad repeats its last corner, which leaves one triangle with its long edge from (16, 0) to
  // (0, 16). That edge halves each pixel (x, 15 - x), so these should be mid-grey. With a single
  // sample each would be either black or white.
  for (int x = 0; x < 16; ++x) {
    const int r = image.At(x, 15 - x).r;
    if (r > 20 && r < 235) ++partial;
  }
  EXPECT_GT(partial, 8);
  EXPECT_TRUE(Near(image.At(2, 2), {255, 255, 255, 255}));
}

}  // namespace
}  // namespace ostov

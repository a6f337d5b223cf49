#pragma once
// The GL device: fixed-function state, where drawing goes, draws and their count, and
// reading pixels back. It works on whatever GL ES 3.0 context is current on this thread:
// the window's or a headless one. Rectangles are in pixels with the origin at the top left,
// like everything else on screen; the device turns them over for GL.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/image.h"
#include "engine/base/color.h"

namespace ostov {

class RenderTarget;
class VertexArray;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
enum class DepthTest { Off, Less, LessEqual, Greater, Always };
enum class CullMode { None, Back, Front };
enum class Primitive { Triangles, TriangleStrip, Lines, LineStrip, Points };
enum class IndexType { UInt16, UInt32 };

struct RenderState {
  BlendMode blend = BlendMode::Opaque;
  DepthTest depthTest = DepthTest::LessEqual;
  bool depthWrite = true;
  CullMode cull = CullMode::Back;
  bool colorWrite = true;
  // The target's alpha is left as it is: what a heat picture's programs draw (the alpha that
  // marks heat stays as the view was cleared) still blends its colour by its alpha.
  bool keepAlpha = false;
  // Slope and constant depth offset, as for shadow casters; 0 for none.
  float depthBiasSlope = 0;
  float depthBiasUnits = 0;
  friend bool operator==(const RenderState&, const RenderState&) = default;

  static RenderState Opaque3D() { return {}; }
  static RenderState Overlay2D() {
    return {.blend = BlendMode::Alpha, .depthTest = DepthTest::Off, .depthWrite = false, .cull = CullMode::None};
  }
};

struct FrameStats {
  int drawCalls = 0;
  std::int64_t triangles = 0;
};

class Device {
 public:
  // Needs a current context.
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // The driver's name and version, for logs and benchmarks.
  std::string Description() const;
  int MaxTextureSize() const { return _maxTextureSize; }
  bool HasFloatTargets() const { return _floatTargets; }

  // Drawing goes to `target`. The viewport covers it and the scissor is off.
  void BindTarget(const RenderTarget& target);
  // Drawing goes to the window's framebuffer, `width` by `height` pixels.
  void BindWindow(int width, int height);
  int TargetWidth() const { return _targetWidth; }
  int TargetHeight() const { return _targetHeight; }

  void SetViewport(const PixelRect& rect);
  const PixelRect& Viewport() const { return _viewport; }
  // Pixels outside `rect` are left alone; nullopt draws everywhere.
  void SetScissor(const std::optional<PixelRect>& rect);
  void SetState(const RenderState& state);
  // Forgets the remembered state, so the next SetState sets everything (after foreign GL calls).
  void InvalidateState();

  // Clears the viewport (within the scissor) to a colour and/or depth 1.
  // `depth` clears depth and, unless `keepStencil`, the stencil too.
  void Clear(const std::optional<Color>& color, bool depth = true, bool keepStencil = false);

  void Draw(const VertexArray& vertices, Primitive primitive, int first, int count, int instances = 1);
  void DrawIndexed(const VertexArray& vertices, Primitive primitive, int count, IndexType type,
                   std::size_t firstIndex = 0, int instances = 1);

  // One triangle over the viewport, with no vertex data: the shader makes the corners from
  // gl_VertexID (sky, full-screen effects).
  void DrawFullScreen();
  // `count` vertices with no vertex data, as triangles: the shader makes them from gl_VertexID.
  void DrawGenerated(int count);

  const FrameStats& Stats() const { return _stats; }
  void ResetStats() { _stats = {}; }

  // The pixels of the bound target (or window), top row first.
  Image ReadPixels(const PixelRect& rect) const;
  Image ReadPixels() const { return ReadPixels({0, 0, _targetWidth, _targetHeight}); }
  // A target's picture, multisampling resolved; the binding is left as it was.
  Image ReadTarget(const RenderTarget& target) const;

 private:
  void ApplyState(const RenderState& state, bool all);
  static void ColorMask(const RenderState& state);
  // GL's rows count from the bottom.
  PixelRect ToGl(const PixelRect& rect) const;
  void Count(Primitive primitive, int count, int instances);

  int _maxTextureSize = 0;
  bool _floatTargets = false;
  int _targetWidth = 0;
  int _targetHeight = 0;
  PixelRect _viewport;
  RenderState _state;
  bool _stateKnown = false;
  FrameStats _stats;
  std::unique_ptr<VertexArray> _empty;
};

}  // namespace ostov

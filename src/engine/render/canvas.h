#pragma once
// Batched 2D drawing at the bound target's pixel size: origin at the top left, y down.
// Everything between Begin and End is gathered into as few draws as the textures and clips
// allow. Shapes (rounded rectangles, circles, lines) are smoothed at their edges at any
// rotation or scale. The UI toolkit draws its widgets and text with this.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/buffer.h"
#include "engine/render/rect.h"

namespace ostov {

class Device;
class Shader;
class Texture;

struct CanvasVertex {
  Vec2 position;  // pixels, before the canvas transform
  Vec2 uv;
  Color color = Color::White();
};

class Canvas {
 public:
  explicit Canvas(Device& device);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Starts drawing on the device's bound target, covering its whole viewport. The size
  // given is the coordinate range that covers it (the target's pixel size by default).
  void Begin();
  void Begin(int width, int height);
  // Draws what is gathered. Leaves blending on and depth off: 3D drawing sets its own state.
  void End();
  // Draws what is gathered so far, e.g. before drawing with the device directly.
  void Flush();

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Draws issued since Begin.
  int DrawCalls() const { return _drawCalls; }

  void FillRect(const Rect& rect, const Color& color);
  // Colours at the corners: top left, top right, bottom right, bottom left.
  void FillRectGradient(const Rect& rect, const Color& topLeft, const Color& topRight, const Color& bottomRight,
                        const Color& bottomLeft);
  void FillRoundedRect(const Rect& rect, float radius, const Color& color);
  // A border of `thickness` pixels drawn inside the rectangle's edge.
  void StrokeRoundedRect(const Rect& rect, float radius, float thickness, const Color& color);
  void StrokeRect(const Rect& rect, float thickness, const Color& color) {
    StrokeRoundedRect(rect, 0, thickness, color);
  }
  void FillCircle(const Vec2& center, float radius, const Color& color);
  void StrokeCircle(const Vec2& center, float radius, float thickness, const Color& color);
  // Square ends. A line thinner than a pixel is drawn a pixel wide and fainter, so it never vanishes.
  void DrawLine(const Vec2& from, const Vec2& to, float thickness, const Color& color);

  // `uv` picks a part of the texture (0..1, v = 0 at the top of the picture as loaded). A
  // `radius` of 0 or more rounds the corners by that many pixels, smoothed like the shapes.
  void DrawImage(const Texture& texture, const Rect& dest, const Color& tint = Color::White(),
                 const Rect& uv = {0, 0, 1, 1}, float radius = -1);
  // Any four corners (top left, top right, bottom right, bottom left order), textured or not.
  void DrawQuad(const Texture* texture, const CanvasVertex (&corners)[4]);

  // Later drawing is cut to `rect` (intersected with the clip already in force). Under a
  // rotation the cut is the rectangle's bounding box on screen.
  void PushClip(const Rect& rect);
  void PopClip();
  // The clip in force, in target pixels.
  Rect CurrentClip() const;

  // Later drawing is transformed by `transform` inside the transform already in force.
  void PushTransform(const Transform2D& transform);
  void PopTransform();
  const Transform2D& CurrentTransform() const { return _transforms.back(); }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint8_t color[4];
    Vec2 local;  // position in the shape's own frame, centred on it
    Vec4 shape;  // half width, half height, corner radius (negative: no shape), border (0: filled)
  };

  void AddShape(const Rect& rect, float radius, float border, const Color& color);
  void AddQuad(const Texture* texture, const Vertex (&corners)[4]);
  void SetBatchTexture(const Texture* texture);
  Vertex MakeVertex(const Vec2& position, const Vec2& uv, const Color& color) const;

  Device& _device;
  std::unique_ptr<Shader> _shader;       // cuts shapes by their distance
  std::unique_ptr<Shader> _plainShader;  // texture times colour: batches without shapes
  std::unique_ptr<Texture> _white;
  GpuBuffer _vertexBuffer;
  GpuBuffer _indexBuffer;
  VertexArray _vertexArray;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  const Texture* _batchTexture = nullptr;
  bool _batchShaped = false;  // the batch holds a shape, which needs the cutting program
  std::vector<Rect> _clips;
  std::vector<Transform2D> _transforms;
  int _width = 0;
  int _height = 0;
  int _drawCalls = 0;
  bool _drawing = false;
};

}  // namespace ostov

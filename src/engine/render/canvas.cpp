/*
 * Turns 2D drawing calls into quads and sends them to the device in batches. MakeVertex applies
 * the transform in force as each corner is built, AddQuad gathers the corners, and Flush draws the
 * batch with one texture, one scissor and one of two programs. So a change of texture or clip has
 * to flush first, while a change of transform does not. Shapes are quads that carry a half size,
 * radius and border for the fragment program to cut by. Quads are taken only between Begin and
 * End.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "engine/base/log.h"
#include "engine/render/device.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace ostov {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_shape;
uniform vec4 u_toClip;  // scale x, scale y, offset x, offset y
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec4 v_shape;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_shape = a_shape;
  gl_Position = vec4(a_position * u_toClip.xy + u_toClip.zw, 0.0, 1.0);
}
)";

// Shapes are cut by their signed distance, smoothed over one pixel whatever the transform.
const char* const kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec4 v_shape;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_color;
  if (v_shape.z >= 0.0) {
    vec2 q = abs(v_local) - v_shape.xy + v_shape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_shape.z;
    float pixel = max(length(vec2(dFdx(d), dFdy(d))), 1e-4);
    float coverage = clamp(0.5 - d / pixel, 0.0, 1.0);
    if (v_shape.w > 0.0) coverage *= clamp(0.5 + (d + v_shape.w) / pixel, 0.0, 1.0);
    c.a *= coverage;
  }
  o_color = c;
}
)";

// Most of the interface is pictures and text: without the shape's sums (which a software
// rasteriser works out for every pixel, cut or not) they fill far faster.
const char* const kPlainFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }

}  // namespace

Canvas::Canvas(Device& device)
    : _device(device),
      _vertexBuffer(BufferKind::Vertex, BufferUsage::Dynamic),
      _indexBuffer(BufferKind::Index, BufferUsage::Dynamic) {
  // Flush copes with a null program: without this one it drops the batch, without the plain one it
  // draws everything with this one.
  _shader = Shader::Compile({.name = "canvas", .vertex = kVertex, .fragment = kFragment});
  _plainShader = Shader::Compile({.name = "canvas plain", .vertex = kVertex, .fragment = kPlainFragment});
  const std::uint8_t white[4] = {255, 255, 255, 255};
  _white = std::make_unique<Texture>(1, 1, white, TextureOptions{.filter = TextureFilter::Nearest});
  const std::array<VertexAttribute, 5> attributes = {{
      {0, 2, AttributeType::Float, offsetof(Vertex, position)},
      {1, 2, AttributeType::Float, offsetof(Vertex, uv)},
      {2, 4, AttributeType::UnsignedByteNormalized, offsetof(Vertex, color)},
      {3, 2, AttributeType::Float, offsetof(Vertex, local)},
      {4, 4, AttributeType::Float, offsetof(Vertex, shape)},
  }};
  _vertexArray.AddBuffer(_vertexBuffer, sizeof(Vertex), attributes);
  _vertexArray.SetIndexBuffer(_indexBuffer);
  _transforms.push_back({});
}

Canvas::~Canvas() = default;

void Canvas::Begin() { Begin(_device.Viewport().width, _device.Viewport().height); }

void Canvas::Begin(int width, int height) {
  // A Begin inside a Begin draws the earlier batch first, while its own size and clip are still in
  // place.
  if (_drawing) End();
  _width = std::max(width, 1);
  _height = std::max(height, 1);
  _drawing = true;
  _drawCalls = 0;
  _clips.assign(1, Rect{0, 0, float(_width), float(_height)});
  _transforms.assign(1, Transform2D{});
  _batchTexture = nullptr;
}

void Canvas::End() {
  if (!_drawing) return;
  // Flush goes first: it sets a scissor of its own, which is lifted below so that later drawing on
  // the target is not cut.
  Flush();
  if (_clips.size() > 1 || _transforms.size() > 1) {
    Log::Warning("canvas: {} clips and {} transforms were pushed and never popped", _clips.size() - 1,
                 _transforms.size() - 1);
  }
  _device.SetScissor(std::nullopt);
  _drawing = false;
}

void Canvas::Flush() {
  if (_vertices.empty() || _shader == nullptr) {
    _vertices.clear();
    _indices.clear();
    _batchShaped = false;
    return;
  }
  // The clip is in canvas units, the scissor in target pixels. Edges are rounded outwards to keep
  // partly covered pixels: at a scale of 2, a clip from 10.3 to 20.2 runs from floor(20.6) = 20 to
  // ceil(40.4) = 41.
  const PixelRect viewport = _device.Viewport();
  const float sx = float(viewport.width) / float(_width);
  const float sy = float(viewport.height) / float(_height);
  const Rect clip = _clips.back();
  const PixelRect scissor{viewport.x + int(std::floor(clip.x * sx)), viewport.y + int(std::floor(clip.y * sy)),
                          int(std::ceil(clip.Right() * sx)) - int(std::floor(clip.x * sx)),
                          int(std::ceil(clip.Bottom() * sy)) - int(std::floor(clip.y * sy))};
  _device.SetState(RenderState::Overlay2D());
  _device.SetScissor(scissor);
  // One shape puts the whole batch through the cutting program; plain quads in it have a negative
  // radius and come out uncut.
  Shader& shader = _batchShaped || _plainShader == nullptr ? *_shader : *_plainShader;
  shader.Use();
  // The negative y scale turns y down into y up. On an 800 by 600 canvas, (400, 150) becomes (0,
  // 0.5).
  shader.SetVec4("u_toClip", Vec4(2.0F / float(_width), -2.0F / float(_height), -1.0F, 1.0F));
  shader.SetInt("u_texture", 0);
  (_batchTexture != nullptr ? _batchTexture : _white.get())->Bind(0);
  _vertexBuffer.Upload(std::span<const Vertex>(_vertices));
  _indexBuffer.Upload(std::span<const std::uint32_t>(_indices));
  _device.DrawIndexed(_vertexArray, Primitive::Triangles, int(_indices.size()), IndexType::UInt32);
  ++_drawCalls;
  _vertices.clear();
  _indices.clear();
  _batchShaped = false;
}

// The transform is baked in here, so popping it later leaves gathered quads where they are. The
// radius of -1 marks a quad without a shape; AddShape and DrawImage overwrite it.
Canvas::Vertex Canvas::MakeVertex(const Vec2& position, const Vec2& uv, const Color& color) const {
  Vertex v{};
  v.position = _transforms.back().Apply(position);
  v.uv = uv;
  v.color[0] = Byte(color.r);
  v.color[1] = Byte(color.g);
  v.color[2] = Byte(color.b);
  v.color[3] = Byte(color.a);
  v.shape = Vec4(0, 0, -1, 0);
  return v;
}

void Canvas::SetBatchTexture(const Texture* texture) {
  if (texture == _white.get()) texture = nullptr;
  if (texture != _batchTexture) {
    // Flush binds _batchTexture, so it must run before the pointer changes. The texture is not
    // owned and has to live until its batch is drawn.
    Flush();
    _batchTexture = texture;
  }
}

void Canvas::AddQuad(const Texture* texture, const Vertex (&corners)[4]) {
  if (!_drawing) {
    Log::Error("canvas: drawing outside Begin and End is lost");
    return;
  }
  // Quads that would show nothing are dropped before SetBatchTexture, so they do not split the
  // batch.
  if (_clips.back().Empty()) return;
  // Wholly see-through (as the invisible touch areas of an interface are), a quad would leave
  // every pixel as it was: only the cost of filling it is saved by leaving it out.
  if (std::all_of(std::begin(corners), std::end(corners), [](const Vertex& v) { return v.color[3] == 0; })) return;
  // This has to come before _batchShaped is set, because a flush in it resets that flag and would
  // lose this quad's mark.
  SetBatchTexture(texture);
  // Shapes, and pictures with rounded corners, are cut by the shapes' program.
  if (std::any_of(std::begin(corners), std::end(corners), [](const Vertex& v) { return v.shape.z >= 0; }))
    _batchShaped = true;
  const auto base = std::uint32_t(_vertices.size());
  for (const auto& c : corners) _vertices.push_back(c);
  for (std::uint32_t i : {0U, 1U, 2U, 0U, 2U, 3U}) _indices.push_back(base + i);
}

void Canvas::FillRect(const Rect& r, const Color& color) { FillRectGradient(r, color, color, color, color); }

void Canvas::FillRectGradient(const Rect& rect, const Color& topLeft, const Color& topRight, const Color& bottomRight,
                              const Color& bottomLeft) {
  if (rect.Empty()) return;
  const Vertex quad[4] = {MakeVertex({rect.x, rect.y}, {0, 0}, topLeft),
                          MakeVertex({rect.Right(), rect.y}, {1, 0}, topRight),
                          MakeVertex({rect.Right(), rect.Bottom()}, {1, 1}, bottomRight),
                          MakeVertex({rect.x, rect.Bottom()}, {0, 1}, bottomLeft)};
  AddQuad(nullptr, quad);
}

// The program works out d, the distance to the outline, negative inside. For a 100 by 40 shape
// with radius 10, the local point (50, 0) gives q = (10, -10) and d = 10 + 0 - 10 = 0, so half
// coverage. With a border of 2, the point (48, 0) has d = -2, where the second factor is one half:
// the inner edge.
void Canvas::AddShape(const Rect& r, float radius, float border, const Color& color) {
  if (r.Empty()) return;
  const Vec2 half = r.Size() * 0.5F;
  const Vec2 center = r.Center();
  radius = std::clamp(radius, 0.0F, std::min(half.x, half.y));
  // One pixel of margin, so the smoothed edge is not cut off by the quad.
  const float margin = 1.0F / std::max(_transforms.back().Scale(), 1e-3F);
  // The margin is in the shape's own units: 0.5 at a scale of 2. It widens the quad only, as the
  // shape below gets the unpadded half size.
  const Vec2 e = half + margin;
  const Vec2 locals[4] = {{-e.x, -e.y}, {e.x, -e.y}, {e.x, e.y}, {-e.x, e.y}};
  Vertex quad[4];
  for (int i = 0; i < 4; ++i) {
    quad[i] = MakeVertex(center + locals[i], {0.5F, 0.5F}, color);
    quad[i].local = locals[i];
    quad[i].shape = Vec4(half, radius, std::max(border, 0.0F));
  }
  AddQuad(nullptr, quad);
}

void Canvas::FillRoundedRect(const Rect& r, float radius, const Color& color) { AddShape(r, radius, 0, color); }

void Canvas::StrokeRoundedRect(const Rect& r, float radius, float thickness, const Color& color) {
  // A border of 0 means filled to the program, so a stroke without thickness must stop here.
  if (thickness <= 0) return;
  AddShape(r, radius, thickness, color);
}

void Canvas::FillCircle(const Vec2& c, float radius, const Color& color) {
  AddShape({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, radius, 0, color);
}

void Canvas::StrokeCircle(const Vec2& c, float radius, float thickness, const Color& color) {
  if (thickness <= 0) return;
  AddShape({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, radius, thickness, color);
}

void Canvas::DrawLine(const Vec2& from, const Vec2& to, float thickness, const Color& color) {
  const Vec2 d = to - from;
  const float length = glm::length(d);
  if (length <= 0 || thickness <= 0) return;
  Color c = color;
  const float scale = std::max(_transforms.back().Scale(), 1e-3F);
  // A thin line gives up opacity instead of width: 0.25 pixels on screen becomes one pixel at a
  // quarter of the alpha.
  if (thickness * scale < 1.0F) {
    c.a *= thickness * scale;
    thickness = 1.0F / scale;
  }
  // A shape of the line's own length and width, turned along it.
  const float degrees = std::atan2(d.y, d.x) * kRadToDeg;
  const Vec2 mid = (from + to) * 0.5F;
  // From (0, 0) to (30, 40) the line is 50 long with its middle at (15, 20): a flat shape from x =
  // -10 to 40, turned by about 53 degrees around that middle.
  PushTransform(Transform2D::RotationAbout(degrees, mid));
  AddShape({mid.x - length * 0.5F, mid.y - thickness * 0.5F, length, thickness}, 0, 0, c);
  _transforms.pop_back();
}

void Canvas::DrawImage(const Texture& texture, const Rect& dest, const Color& tint, const Rect& uv, float radius) {
  if (dest.Empty()) return;
  float v0 = uv.y, v1 = uv.Bottom();
  // For a texture stored the other way up, v is mirrored: a part from 0.25 to 0.5 is read from
  // 0.75 to 0.5.
  if (texture.FlippedV()) {
    v0 = 1.0F - v0;
    v1 = 1.0F - v1;
  }
  Vertex quad[4] = {MakeVertex({dest.x, dest.y}, {uv.x, v0}, tint),
                    MakeVertex({dest.Right(), dest.y}, {uv.Right(), v0}, tint),
                    MakeVertex({dest.Right(), dest.Bottom()}, {uv.Right(), v1}, tint),
                    MakeVertex({dest.x, dest.Bottom()}, {uv.x, v1}, tint)};
  // A negative radius, the default, leaves the picture uncut. 0 already needs the cutting program,
  // for smoothed edges with square corners.
  if (radius >= 0) {
    // The picture's own quad cut by the rounded shape; its edge stays inside the quad.
    const Vec2 half = dest.Size() * 0.5F;
    const Vec4 shape(half, std::clamp(radius, 0.0F, std::min(half.x, half.y)), 0.0F);
    const Vec2 locals[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
      quad[i].local = locals[i];
      quad[i].shape = shape;
    }
  }
  AddQuad(&texture, quad);
}

void Canvas::DrawQuad(const Texture* texture, const CanvasVertex (&corners)[4]) {
  Vertex quad[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 uv = corners[i].uv;
    if (texture != nullptr && texture->FlippedV()) uv.y = 1.0F - uv.y;
    quad[i] = MakeVertex(corners[i].position, uv, corners[i].color);
  }
  AddQuad(texture, quad);
}

void Canvas::PushClip(const Rect& rect) {
  const Transform2D& t = _transforms.back();
  // The scissor can only be an upright rectangle, so the transformed corners are boxed: a 10 by 10
  // square turned by 45 degrees clips to about 14.1 by 14.1.
  const Vec2 p[4] = {t.Apply({rect.x, rect.y}), t.Apply({rect.Right(), rect.y}), t.Apply({rect.Right(), rect.Bottom()}),
                     t.Apply({rect.x, rect.Bottom()})};
  Vec2 lo = p[0], hi = p[0];
  for (const auto& q : p) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  const Rect clip = _clips.back().Intersect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  // Gathered quads belong to the old clip and must be drawn under it. An unchanged clip costs no
  // flush but is still pushed, so that PopClip has its match.
  if (!(clip == _clips.back())) Flush();
  _clips.push_back(clip);
}

void Canvas::PopClip() {
  // The bottom clip, the whole canvas, has to stay: Flush and AddQuad read the last entry.
  if (_clips.size() <= 1) {
    Log::Error("canvas: PopClip without a PushClip");
    return;
  }
  if (!(_clips[_clips.size() - 2] == _clips.back())) Flush();
  _clips.pop_back();
}

Rect Canvas::CurrentClip() const { return _clips.back(); }

void Canvas::PushTransform(const Transform2D& transform) { _transforms.push_back(_transforms.back() * transform); }

void Canvas::PopTransform() {
  if (_transforms.size() <= 1) {
    Log::Error("canvas: PopTransform without a PushTransform");
    return;
  }
  _transforms.pop_back();
}

}  // namespace ostov

/*
 * Turns draw, clear and read-back requests into GL ES calls on the current context. Binding a
 * target records its size, and the member ToGl uses that height to flip top-left rectangles for
 * the viewport, scissor, clears and ReadPixels. SetState issues calls only for what differs from
 * the remembered state; Clear opens some of the same write masks and puts them back from that
 * memory. Draw and DrawIndexed skip empty requests and feed the frame's counters.
 */
#include "engine/render/device.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/render/buffer.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"

namespace ostov {

namespace {

GLenum ToGl(Primitive p) {
  switch (p) {
    case Primitive::Triangles:
      return GL_TRIANGLES;
    case Primitive::TriangleStrip:
      return GL_TRIANGLE_STRIP;
    case Primitive::Lines:
      return GL_LINES;
    case Primitive::LineStrip:
      return GL_LINE_STRIP;
    case Primitive::Points:
      return GL_POINTS;
  }
  return GL_TRIANGLES;
}

GLenum DepthFunc(DepthTest t) {
  switch (t) {
    case DepthTest::Less:
      return GL_LESS;
    case DepthTest::LessEqual:
      return GL_LEQUAL;
    case DepthTest::Greater:
      return GL_GREATER;
    case DepthTest::Always:
    case DepthTest::Off:
      return GL_ALWAYS;
  }
  return GL_LEQUAL;
}

// GL ES 3.0 lists extensions one at a time by index. The whole name must match, so a longer name
// that merely starts with the wanted one does not count.
bool HasExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
    if (ext != nullptr && std::strcmp(ext, name) == 0) return true;
  }
  return false;
}

}  // namespace

Device::Device() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
  _floatTargets = HasExtension("GL_EXT_color_buffer_float") || HasExtension("GL_EXT_color_buffer_half_float");
  // Until a target or window is bound, the context's current viewport size stands for the
  // target's, so ToGl has a height to flip against.
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  _targetWidth = viewport[2];
  _targetHeight = viewport[3];
  _viewport = {0, 0, _targetWidth, _targetHeight};
  // What a shader reads from an input that a mesh leaves out: a compact mesh has no colours,
  // and white leaves the material's own; one without normals faces up, as the packed ones
  // without them do. (Texture coordinates read as zero, the GL default.)
  glVertexAttrib4f(kAttributeColor, 1, 1, 1, 1);
  glVertexAttrib4f(kAttributeNormal, 0, 1, 0, 0);
}

// Defined here because the header only forward-declares VertexArray, and destroying the unique_ptr
// needs the full type.
Device::~Device() = default;

void Device::DrawFullScreen() { DrawGenerated(3); }

void Device::DrawGenerated(int count) {
  if (_empty == nullptr) _empty = std::make_unique<VertexArray>();
  Draw(*_empty, Primitive::Triangles, 0, count);
}

std::string Device::Description() const {
  auto text = [](GLenum what) {
    const auto* s = reinterpret_cast<const char*>(glGetString(what));
    return s != nullptr ? std::string(s) : std::string("?");
  };
  return fmt::format("{} ({})", text(GL_VERSION), text(GL_RENDERER));
}

void Device::BindTarget(const RenderTarget& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFramebuffer());
  // The size must be stored before the scissor and viewport are set: ToGl flips with
  // _targetHeight, and the previous target's height would shift the rectangle.
  _targetWidth = target.Width();
  _targetHeight = target.Height();
  SetScissor(std::nullopt);
  SetViewport({0, 0, _targetWidth, _targetHeight});
}

void Device::BindWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  _targetWidth = width;
  _targetHeight = height;
  SetScissor(std::nullopt);
  SetViewport({0, 0, width, height});
}

// GL's y is the rectangle's lower edge measured from the bottom. On a target 720 high, y 10 and
// height 100 give 720 - 10 - 100 = 610.
PixelRect Device::ToGl(const PixelRect& r) const { return {r.x, _targetHeight - r.y - r.height, r.width, r.height}; }

void Device::SetViewport(const PixelRect& rect) {
  _viewport = rect;
  const PixelRect gl = ToGl(rect);
  glViewport(gl.x, gl.y, gl.width, gl.height);
}

void Device::SetScissor(const std::optional<PixelRect>& rect) {
  if (!rect) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const PixelRect gl = ToGl(*rect);
  glEnable(GL_SCISSOR_TEST);
  // GL rejects a negative size and would keep the previous box, so a negative width or height
  // becomes 0, which lets nothing through.
  glScissor(gl.x, gl.y, std::max(gl.width, 0), std::max(gl.height, 0));
}

void Device::SetState(const RenderState& state) {
  if (_stateKnown && state == _state) return;
  // ApplyState compares against _state as the old value, so the new one is stored only afterwards.
  ApplyState(state, !_stateKnown);
  _state = state;
  _stateKnown = true;
}

void Device::InvalidateState() { _stateKnown = false; }

void Device::ColorMask(const RenderState& s) {
  const GLboolean c = s.colorWrite ? GL_TRUE : GL_FALSE;
  glColorMask(c, c, c, s.colorWrite && !s.keepAlpha ? GL_TRUE : GL_FALSE);
}

void Device::ApplyState(const RenderState& s, bool all) {
  // Meshes wind their front faces clockwise (left-handed axes).
  if (all) glFrontFace(GL_CW);
  if (all || s.blend != _state.blend) {
    switch (s.blend) {
      case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
      // For example, source alpha 0.5 over a target alpha of 0.5 leaves 0.5 + 0.5 * (1 - 0.5) =
      // 0.75.
      case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha gathers as coverage, so a target drawn with see-through parts composes correctly later.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      // The alpha factors zero and one keep the target's alpha unchanged while colour adds up.
      case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
      case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
  }
  if (all || s.depthTest != _state.depthTest) {
    // With the test disabled GL writes no depth either, whatever depthWrite says. Always keeps the
    // test on, so it can still write depth.
    if (s.depthTest == DepthTest::Off) {
      glDisable(GL_DEPTH_TEST);
    } else {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(DepthFunc(s.depthTest));
    }
  }
  if (all || s.depthWrite != _state.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  if (all || s.cull != _state.cull) {
    if (s.cull == CullMode::None) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
  }
  if (all || s.colorWrite != _state.colorWrite || s.keepAlpha != _state.keepAlpha) ColorMask(s);
  if (all || s.depthBiasSlope != _state.depthBiasSlope || s.depthBiasUnits != _state.depthBiasUnits) {
    if (s.depthBiasSlope == 0 && s.depthBiasUnits == 0) {
      glDisable(GL_POLYGON_OFFSET_FILL);
    } else {
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(s.depthBiasSlope, s.depthBiasUnits);
    }
  }
}

void Device::Clear(const std::optional<Color>& color, bool depth, bool keepStencil) {
  GLbitfield mask = 0;
  if (color) {
    // GL clears through the write masks, so they are opened first; a state with colour writes off
    // or alpha kept would otherwise leave old values behind.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color->r, color->g, color->b, color->a);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0F);
    mask |= GL_DEPTH_BUFFER_BIT;
    if (!keepStencil) {
      glStencilMask(0xFF);
      mask |= GL_STENCIL_BUFFER_BIT;
    }
  }
  if (mask == 0) return;
  // The viewport does not limit a clear; the scissor does.
  GLboolean scissorOn = glIsEnabled(GL_SCISSOR_TEST);
  GLint scissor[4] = {};
  glGetIntegerv(GL_SCISSOR_BOX, scissor);
  const PixelRect gl = ToGl(_viewport);
  // Both limits apply, so the clear covers their overlap. A viewport spanning x 0 to 100 and a
  // scissor spanning 50 to 150 give x0 = 50, x1 = 100 and a width of 50; without overlap the width
  // is 0 and nothing is cleared.
  if (scissorOn) {
    const int x0 = std::max(gl.x, scissor[0]), y0 = std::max(gl.y, scissor[1]);
    const int x1 = std::min(gl.x + gl.width, scissor[0] + scissor[2]);
    const int y1 = std::min(gl.y + gl.height, scissor[1] + scissor[3]);
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(gl.x, gl.y, gl.width, gl.height);
  }
  glClear(mask);
  glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  if (!scissorOn) glDisable(GL_SCISSOR_TEST);
  // With no remembered state the masks stay open; the next SetState then applies every field and
  // sets them.
  if (_stateKnown) {
    ColorMask(_state);
    glDepthMask(_state.depthWrite ? GL_TRUE : GL_FALSE);
  }
}

// A list of 7 vertices counts 7 / 3 = 2 triangles and a strip of 5 counts 5 - 2 = 3, each times
// the instances. Lines and points add only to the draw calls.
void Device::Count(Primitive primitive, int count, int instances) {
  ++_stats.drawCalls;
  if (primitive == Primitive::Triangles) _stats.triangles += std::int64_t(count / 3) * instances;
  if (primitive == Primitive::TriangleStrip) _stats.triangles += std::int64_t(std::max(count - 2, 0)) * instances;
}

void Device::Draw(const VertexArray& vertices, Primitive primitive, int first, int count, int instances) {
  if (count <= 0 || instances <= 0) return;
  vertices.Bind();
  if (instances == 1) {
    // The ostov:: prefix is needed: inside the class, plain ToGl finds the member that flips
    // rectangles, which hides the free function.
    glDrawArrays(ostov::ToGl(primitive), first, count);
  } else {
    glDrawArraysInstanced(ostov::ToGl(primitive), first, count, instances);
  }
  Count(primitive, count, instances);
}

void Device::DrawIndexed(const VertexArray& vertices, Primitive primitive, int count, IndexType type,
                         std::size_t firstIndex, int instances) {
  if (count <= 0 || instances <= 0) return;
  vertices.Bind();
  const GLenum glType = type == IndexType::UInt16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  // GL takes a byte offset into the index buffer, passed as a pointer. A firstIndex of 6 becomes
  // 12 bytes for 16-bit indices and 24 for 32-bit ones.
  const auto* offset = reinterpret_cast<const void*>(firstIndex * (type == IndexType::UInt16 ? 2 : 4));
  if (instances == 1) {
    glDrawElements(ostov::ToGl(primitive), count, glType, offset);
  } else {
    glDrawElementsInstanced(ostov::ToGl(primitive), count, glType, offset, instances);
  }
  Count(primitive, count, instances);
}

Image Device::ReadPixels(const PixelRect& rect) const {
  Image image(rect.width, rect.height);
  if (image.Empty()) return image;
  // GL hands back the bottom row first, so the rectangle is flipped going in and the rows are
  // flipped coming out.
  const PixelRect gl = ToGl(rect);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(gl.x, gl.y, gl.width, gl.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  image.FlipVertically();
  return image;
}

Image Device::ReadTarget(const RenderTarget& target) const {
  target.Resolve();
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  // After a resolve the single-sampled framebuffer holds the picture.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.ResolvedFramebuffer());
  Image image(target.Width(), target.Height());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  image.FlipVertically();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
  return image;
}

}  // namespace ostov

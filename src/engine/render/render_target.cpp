/*
 * Builds the GL objects behind an offscreen picture in one constructor, which leaves them fixed in
 * size and sample count afterwards. The single-sampled framebuffer exists in every target and owns
 * the textures that are read; a multisampled one is added beside it only for Rgba8 colour. Draws
 * go to DrawFramebuffer, so Resolve has to run after drawing and before the colour texture is
 * sampled.
 */
#include "engine/render/render_target.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace ostov {

namespace {

GlObject NewFramebuffer() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  return {name, [](std::uint32_t n) { glDeleteFramebuffers(1, &n); }};
}

GlObject NewRenderbuffer(int samples, GLenum format, int width, int height) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return {name, [](std::uint32_t n) { glDeleteRenderbuffers(1, &n); }};
}

bool CheckComplete(const char* what) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  Log::Error("render target ({}) is incomplete: status 0x{:x}", what, status);
  return false;
}

}  // namespace

// Sizes below 1 are raised to 1. The framebuffer bound on entry is bound again at the end, so a
// target can be made in the middle of a frame.
RenderTarget::RenderTarget(int width, int height, const RenderTargetOptions& options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

  _framebuffer = NewFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  if (options.color) {
    _color = std::make_unique<Texture>(
        _width, _height, options.colorFormat,
        TextureOptions{.filter =
                           options.filter == TextureFilter::Nearest ? TextureFilter::Nearest : TextureFilter::Linear});
    _color->SetFlippedV(true);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color->Name(), 0);
  } else {
    // With no colour attached, drawing and reading colour are switched off, since some drivers
    // otherwise report the framebuffer incomplete.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }
  if (options.depth && options.depthTexture) {
    _depthTexture = std::make_unique<Texture>(_width, _height, TextureFormat::Depth24);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depthTexture->Name(), 0);
  } else if (options.depth) {
    // Depth comes packed with stencil here, unlike the depth texture; the renderer marks the sky
    // in stencil when it finds such bits.
    _depthBuffer = NewRenderbuffer(1, GL_DEPTH24_STENCIL8, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer.Name());
  }
  _complete = CheckComplete("single-sampled");

  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A request for 8 where the driver allows 4 gives 4; 0 gives 1.
  _samples = std::clamp(options.samples, 1, std::max(maxSamples, 1));
  if (_samples > 1 && options.color && options.colorFormat == TextureFormat::Rgba8) {
    _msFramebuffer = NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _msFramebuffer.Name());
    _msColor = NewRenderbuffer(_samples, GL_RGBA8, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor.Name());
    if (options.depth) {
      _msDepth = NewRenderbuffer(_samples, GL_DEPTH24_STENCIL8, _width, _height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _msDepth.Name());
    }
    _complete = _complete && CheckComplete("multisampled");
  } else {
    // Samples() reports what was built: a depth-only target asked for 4 says 1.
    _samples = 1;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

std::uint32_t RenderTarget::DrawFramebuffer() const {
  return _msFramebuffer ? _msFramebuffer.Name() : _framebuffer.Name();
}

void RenderTarget::Resolve() const {
  if (!_msFramebuffer) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFramebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
  // A multisampled blit needs equal rectangles on both sides. Only colour is copied, not depth.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

}  // namespace ostov

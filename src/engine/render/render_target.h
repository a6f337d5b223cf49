#pragma once
// An offscreen framebuffer: a colour texture, depth, and optionally multisampling that is
// resolved into the texture before it is read.

#include <memory>

#include "engine/render/gl_object.h"
#include "engine/render/texture.h"

namespace ostov {

struct RenderTargetOptions {
  bool color = true;
  TextureFormat colorFormat = TextureFormat::Rgba8;
  TextureFilter filter = TextureFilter::Linear;
  bool depth = true;
  // Depth kept in a texture that shaders can read (shadow maps); otherwise a renderbuffer.
  bool depthTexture = false;
  int samples = 1;  // 1: no multisampling; clamped to what the driver allows
};

class RenderTarget {
 public:
  RenderTarget(int width, int height, const RenderTargetOptions& options = {});

  int Width() const { return _width; }
  int Height() const { return _height; }
  int Samples() const { return _samples; }
  // Null when the target has none.
  const Texture* ColorTexture() const { return _color.get(); }
  const Texture* DepthTexture() const { return _depthTexture.get(); }
  bool Complete() const { return _complete; }

  // The framebuffer that draws land in (the multisampled one when there is one).
  std::uint32_t DrawFramebuffer() const;
  // The framebuffer that holds the final picture after Resolve.
  std::uint32_t ResolvedFramebuffer() const { return _framebuffer.Name(); }
  // Copies the multisampled picture into the colour texture; nothing to do without multisampling.
  void Resolve() const;

 private:
  int _width;
  int _height;
  int _samples = 1;
  bool _complete = false;
  std::unique_ptr<Texture> _color;
  std::unique_ptr<Texture> _depthTexture;
  GlObject _framebuffer;
  GlObject _depthBuffer;
  GlObject _msFramebuffer;
  GlObject _msColor;
  GlObject _msDepth;
};

}  // namespace ostov

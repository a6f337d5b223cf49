/*
 * Creates 2D GL textures and rewrites parts of them. The three constructors settle size and
 * format, then hand over to one creation step that allocates the storage, uploads pixels if given,
 * and sets sampling state. That step also decides whether the texture has mipmaps, and later
 * updates rely on this to rebuild them. Creating, updating and binding all change the current GL
 * binding, so a context must be current and callers cannot count on their earlier binding.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/assets/image.h"
#include "engine/render/gl.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif

namespace ostov {

namespace {

struct FormatInfo {
  GLint internal;
  GLenum format;
  GLenum type;
};

FormatInfo Info(TextureFormat f) {
  switch (f) {
    case TextureFormat::Rgba8:
      return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case TextureFormat::Alpha8:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::Rgba16F:
      return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case TextureFormat::Depth24:
      return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    case TextureFormat::Depth32F:
      return {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT};
  }
  // Reached only by a value outside the enum; every named format returns from the switch.
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

bool IsDepth(TextureFormat f) { return f == TextureFormat::Depth24 || f == TextureFormat::Depth32F; }

}  // namespace

// Sizes below 1 become 1, so an empty picture still gets a one-pixel texture.
Texture::Texture(int width, int height, const std::uint8_t* rgba, const TextureOptions& options)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _format(options.alphaOnly ? TextureFormat::Alpha8 : TextureFormat::Rgba8) {
  Create(rgba, options);
}

// The temporary that Alpha() may return lives until the delegated constructor has finished, so its
// pointer stays valid through the upload.
Texture::Texture(const Image& image, const TextureOptions& options)
    : Texture(image.Width(), image.Height(),
              image.Empty()       ? nullptr
              : options.alphaOnly ? image.Alpha().data()
                                  : image.Data(),
              options) {}

Texture::Texture(int width, int height, TextureFormat format, const TextureOptions& options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {
  Create(nullptr, options);
}

void Texture::Create(const std::uint8_t* rgba, const TextureOptions& options) {
  GLuint name = 0;
  glGenTextures(1, &name);
  // Ownership is taken before anything else is done, so the name is deleted with the object.
  _texture = GlObject(name, [](std::uint32_t n) { glDeleteTextures(1, &n); });
  glBindTexture(GL_TEXTURE_2D, name);
  // GL assumes rows padded to 4 bytes by default. A one-byte-a-pixel picture 5 wide has 5-byte
  // rows, which would be read as 8 and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const FormatInfo info = Info(_format);
  const bool filled = _format == TextureFormat::Rgba8 || _format == TextureFormat::Alpha8;
  glTexImage2D(GL_TEXTURE_2D, 0, info.internal, _width, _height, 0, info.format, info.type, filled ? rgba : nullptr);
  if (_format == TextureFormat::Alpha8) {
    // The single stored channel lands in red. The swizzle makes shaders read (1, 1, 1, alpha), so
    // they need no special case for this format.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  }

  const bool oneLevel = options.filter == TextureFilter::NearestMipmap;
  // Depth formats never get mipmaps, whatever filter was asked for.
  _mipmapped = (options.filter == TextureFilter::Mipmapped || oneLevel) && !IsDepth(_format);
  const GLint mag = options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  // Without mipmaps the minifying filter must not name any: GL's default does, and a texture
  // lacking those levels would be incomplete. A depth texture asked for as Mipmapped therefore
  // ends with GL_LINEAR both ways.
  const GLint min = !_mipmapped ? mag : oneLevel ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (IsDepth(_format)) {
    // Shadow maps are read with a comparison, which the hardware filters.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  }
  if (options.anisotropy > 1 && _mipmapped) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, options.anisotropy);
    glGetError();  // drivers without the extension refuse it; that is fine
  }
  // Comes after the upload, because the smaller levels are computed from level 0.
  if (_mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

// Only the two byte formats can be rewritten; other formats and empty regions are ignored. The
// region must lie inside the texture, as nothing here clips it.
void Texture::Update(int x, int y, int width, int height, const std::uint8_t* rgba) {
  if ((_format != TextureFormat::Rgba8 && _format != TextureFormat::Alpha8) || width <= 0 || height <= 0) return;
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, Info(_format).format, GL_UNSIGNED_BYTE, rgba);
  if (_mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
}

}  // namespace ostov

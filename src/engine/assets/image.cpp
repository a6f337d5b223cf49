/*
 * Keeps a picture as one flat byte array, four bytes to a pixel, and reads and writes it by pixel,
 * by filtered sample, by rectangle and by row. The float accessors go through the 8-bit ones and
 * both samplers go through the float ones, so the bounds check on a single pixel covers them too.
 * Copying and flipping work on the bytes directly and have to keep their own ranges inside the
 * array.
 */
#include "engine/assets/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ostov {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 and so 128. Clamping first keeps the result within a
// byte.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }
}  // namespace

// A negative size counts as 0 and leaves no pixels. The byte count is worked out from the two
// members declared before _pixels, and in size_t, so a large picture does not overflow int.
Image::Image(int width, int height, Rgba8 fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(std::size_t(_width) * _height * 4) {
  for (std::size_t i = 0; i < _pixels.size(); i += 4) {
    _pixels[i] = fill.r;
    _pixels[i + 1] = fill.g;
    _pixels[i + 2] = fill.b;
    _pixels[i + 3] = fill.a;
  }
}

std::vector<std::uint8_t> Image::Alpha() const {
  std::vector<std::uint8_t> alpha(_pixels.size() / 4);
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = _pixels[4 * i + 3];
  return alpha;
}

Rgba8 Image::At(int x, int y) const {
  // A read outside the picture gives all zeros, transparent black.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
  const std::uint8_t* p = &_pixels[(std::size_t(y) * _width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  std::uint8_t* p = &_pixels[(std::size_t(y) * _width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::SetFloat(int x, int y, const Vec4& c) { Set(x, y, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}); }

Vec4 Image::AtFloat(int x, int y) const {
  const Rgba8 c = At(x, y);
  return Vec4(c.r, c.g, c.b, c.a) / 255.0F;
}

Vec4 Image::Sample(float u, float v) const {
  if (Empty()) return Vec4(0);
  // Pixel centres lie at half steps, hence the 0.5: in a picture 4 wide, u = 0.5 gives fx = 1.5,
  // an even mix of columns 1 and 2.
  const float fx = std::clamp(u * _width - 0.5F, 0.0F, float(_width - 1));
  const float fy = std::clamp(v * _height - 0.5F, 0.0F, float(_height - 1));
  const int x0 = int(fx), y0 = int(fy);
  const int x1 = std::min(x0 + 1, _width - 1), y1 = std::min(y0 + 1, _height - 1);
  const float tx = fx - x0, ty = fy - y0;
  const Vec4 top = glm::mix(AtFloat(x0, y0), AtFloat(x1, y0), tx);
  const Vec4 bottom = glm::mix(AtFloat(x0, y1), AtFloat(x1, y1), tx);
  return glm::mix(top, bottom, ty);
}

Vec4 Image::SampleRepeating(float u, float v) const {
  if (Empty()) return Vec4(0);
  const float fx = (u - std::floor(u)) * float(_width) - 0.5F;
  const float fy = (v - std::floor(v)) * float(_height) - 0.5F;
  // Floor, not a plain cast, because fx can be negative: in a picture 4 wide, u = 0 gives fx =
  // -0.5, so x0 = -1 and tx = 0.5, and column -1 wraps to column 3.
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float tx = fx - float(x0), ty = fy - float(y0);
  auto at = [&](int x, int y) { return AtFloat((x + _width) % _width, (y + _height) % _height); };
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), tx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

void Image::Blit(const Image& source, int x, int y) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + source._width, _width), y1 = std::min(y + source._height, _height);
  // Without this a negative width would turn into a huge byte count. Rows need no such check, as
  // their loop then does not run.
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row) {
    std::memcpy(&_pixels[(std::size_t(row) * _width + x0) * 4],
                &source._pixels[(std::size_t(row - y) * source._width + (x0 - x)) * 4], std::size_t(x1 - x0) * 4);
  }
}

void Image::FlipVertically() {
  const std::size_t stride = std::size_t(_width) * 4;
  std::vector<std::uint8_t> row(stride);
  for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
    std::memcpy(row.data(), &_pixels[top * stride], stride);
    std::memcpy(&_pixels[top * stride], &_pixels[bottom * stride], stride);
    std::memcpy(&_pixels[bottom * stride], row.data(), stride);
  }
}

void Image::MakeOpaque() {
  for (std::size_t i = 3; i < _pixels.size(); i += 4) _pixels[i] = 255;
}

}  // namespace ostov

/*
 * Cuts a picture into a three-by-three grid by its borders and draws each cell that has any area
 * through DrawPicture, so a painter gets nine-slice drawing from that and PictureSize alone.
 */
#include "engine/ui/painter.h"

namespace ostov {

void Painter::DrawSliced(const std::string& picture, const Rect& dest, const SliceBorders& borders, const Color& tint,
                         float borderScale) {
  const Vec2 size = PictureSize(picture);
  if (size.x <= 0 || size.y <= 0) return;
  // Borders shrink together when the rectangle is smaller than they are.
  float l = borders.x * borderScale, t = borders.y * borderScale, r = borders.z * borderScale,
        b = borders.w * borderScale;
  // Borders of 20 and 20 in a rectangle 30 wide shrink by 0.75 to 15 each; the middle column is
  // then empty and skipped.
  const float fitX = (l + r) > dest.w && l + r > 0 ? dest.w / (l + r) : 1;
  const float fitY = (t + b) > dest.h && t + b > 0 ? dest.h / (t + b) : 1;
  l *= fitX, r *= fitX, t *= fitY, b *= fitY;
  const float xs[4] = {dest.x, dest.x + l, dest.Right() - r, dest.Right()};
  const float ys[4] = {dest.y, dest.y + t, dest.Bottom() - b, dest.Bottom()};
  // The cuts in the picture use the unscaled borders, since they mark places in its own pixels.
  const float us[4] = {0, borders.x / size.x, 1 - borders.z / size.x, 1};
  const float vs[4] = {0, borders.y / size.y, 1 - borders.w / size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect d{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (d.Empty()) continue;
      DrawPicture(picture, d, tint, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
    }
  }
}

}  // namespace ostov

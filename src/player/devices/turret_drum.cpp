/*
 * Paints a cylinder seen from the side using flat rectangles and lines. The drawing functions work
 * with angles around the drum, take their sine to place them on the visible face, and use the
 * cosine to fade them towards the edges. DrumFrame then maps that position to the screen for
 * either orientation. DrawTurretDrum layers body, knurl, scale and index in that order, and the
 * turn in clicks moves the knurl and the scale together.
 */
#include "player/devices/turret_drum.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/color.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace talvorek {

namespace {

constexpr float kPi = 3.14159265F;
constexpr float kKnurlStep = 2 * kPi / 56;  // radians between knurl ridges
constexpr float kScaleStep = 2 * kPi / 64;  // radians between click marks
// One click moves the knurl by the same angle as the scale, so both look like one solid drum.
constexpr float kKnurlPerClick = kScaleStep;

// DrawBody can ask for a factor of up to 1.4, so the channels are clamped; alpha is multiplied,
// not replaced.
ostov::Color Shade(const ostov::Color& c, float k, float alpha) {
  return {std::clamp(c.r * k, 0.0F, 1.0F), std::clamp(c.g * k, 0.0F, 1.0F), std::clamp(c.b * k, 0.0F, 1.0F),
          c.a * alpha};
}

// Places a drum coordinate: `along` in -1..1 across the turning face, `across` 0..1 along the axis.
struct DrumFrame {
  ostov::Rect r;
  bool vertical;
  float Length() const { return vertical ? r.w : r.h; }
  float Width() const { return vertical ? r.h : r.w; }
  // For a horizontal axis `along` is flipped, because screen y runs down: -1 is the bottom edge
  // and 1 the top. With a vertical axis -1 is the left edge and 1 the right.
  ostov::Vec2 At(float along, float across) const {
    const float a = (along + 1) * 0.5F;
    return vertical ? ostov::Vec2(r.x + a * r.w, r.y + across * r.h)
                    : ostov::Vec2(r.x + across * r.w, r.y + (1 - a) * r.h);
  }
  // Takes the smaller corner and absolute sizes, since the flip in At can put the second point
  // above the first and would give a negative height.
  ostov::Rect Band(float a0, float a1, float c0, float c1) const {
    const ostov::Vec2 p = At(a0, c0);
    const ostov::Vec2 q = At(a1, c1);
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
  }
};

void DrawBody(ostov::Painter& painter, const DrumFrame& f, float alpha) {
  const ostov::Color steel = ostov::Color::Hex(0x5A6068);
  constexpr int kStrips = 40;
  // The strips cover equal angles of the visible half turn, so their sines crowd together at the
  // edges and the face looks round.
  for (int i = 0; i < kStrips; ++i) {
    const float t0 = -kPi / 2 + kPi * float(i) / kStrips;
    const float t1 = -kPi / 2 + kPi * float(i + 1) / kStrips;
    const float mid = (t0 + t1) / 2;
    // Light from above and a little to the left of the viewer.
    const float light = 0.22F + 0.78F * std::pow(std::max(0.0F, std::cos(mid + 0.35F)), 1.6F);
    painter.FillRect(f.Band(std::sin(t0), std::sin(t1), 0, 1), Shade(steel, 0.35F + 1.05F * light, alpha));
  }
}

void DrawKnurl(ostov::Painter& painter, const DrumFrame& f, float turn, float c0, float c1, float alpha) {
  const ostov::Color dark = ostov::Color::Hex(0x15181B);
  const ostov::Color light = ostov::Color::Hex(0xC9CED4);
  // The pattern repeats after one ridge, so the remainder is enough. One click is 56/64, or 0.875,
  // of a ridge step; two clicks are 1.75, which leaves 0.75.
  const float phase = std::fmod(turn * kKnurlPerClick, kKnurlStep);
  const float skew = kKnurlStep * 1.6F;
  const float thickness = std::max(1.0F, f.Width() * 0.012F);
  painter.PushClip(f.Band(-0.97F, 0.97F, c0, c1));
  // Two passes with opposite skew cross each other and form the diamond pattern.
  for (int dir : {-1, 1}) {
    // A quarter turn holds 14 ridge steps, so 40 to either side covers the visible half with room
    // for phase and skew.
    for (int k = -40; k <= 40; ++k) {
      const float a = float(k) * kKnurlStep - phase;
      const float b = a + float(dir) * skew;
      const float mid = (a + b) / 2;
      if (std::abs(mid) > kPi / 2 - 0.12F) continue;
      // Beyond a quarter turn the sine would fold back onto the face, so line ends are held at the
      // drum's edge.
      const float ta = std::clamp(a, -kPi / 2, kPi / 2);
      const float tb = std::clamp(b, -kPi / 2, kPi / 2);
      const float fade = std::cos(mid);
      painter.DrawLine(f.At(std::sin(ta), c0), f.At(std::sin(tb), c1), thickness * (0.6F + fade),
                       Shade(dark, 1, alpha * (0.45F + 0.5F * fade)));
      // The pale line sits slightly beside the dark one and gives the ridge relief; the shift
      // shrinks towards the edges with the fade.
      const float offset = 0.018F * fade;
      painter.DrawLine(f.At(std::sin(ta) + offset, c0), f.At(std::sin(tb) + offset, c1), thickness * 0.6F,
                       Shade(light, 1, alpha * 0.28F * fade));
    }
  }
  painter.PopClip();
}

void DrawScale(ostov::Painter& painter, const DrumFrame& f, float turn, float c0, float c1, float alpha) {
  painter.FillRect(f.Band(-1, 1, c0, c1), ostov::Color{0.06F, 0.07F, 0.08F, 0.55F * alpha});
  ostov::Font* font = ostov::FontLibrary::Shared().Find("Bold");
  const float fontSize = std::clamp((c1 - c0) * f.Width() * 0.42F, 9.0F, 26.0F);
  const int centre = int(std::lround(turn));
  painter.PushClip(f.Band(-0.98F, 0.98F, c0, c1));
  // A quarter turn holds 16 marks, so 18 to either side fill the face. At a turn of 7.4 the centre
  // is 7 and its mark stands 0.4 of a step before the index.
  for (int c = centre - 18; c <= centre + 18; ++c) {
    const float a = (float(c) - turn) * kScaleStep;
    if (std::abs(a) > kPi / 2 - 0.05F) continue;
    const float along = std::sin(a);
    const float fade = std::cos(a);
    // Also holds for negative counts, as -10 % 5 is 0, so both sides of zero are numbered alike.
    const bool major = c % 5 == 0;
    const float tick = major ? 0.42F : 0.22F;
    const ostov::Color ink{0.93F, 0.95F, 0.97F, alpha * (0.25F + 0.75F * fade)};
    painter.DrawLine(f.At(along, c0), f.At(along, c0 + (c1 - c0) * tick), major ? 2.0F : 1.2F, ink);
    // Numbers stop about 70 degrees from the middle, where the cosine falls below 0.35; the marks
    // themselves go on.
    if (!major || font == nullptr || fade < 0.35F) continue;
    ostov::TextStyle style;
    style.font = font;
    style.size = std::round(fontSize * (0.7F + 0.3F * fade));
    style.wrap = false;
    const ostov::TextLayout layout = ostov::LayoutText(std::to_string(c), style, {0, 0});
    const ostov::Vec2 at = f.At(along, c0 + (c1 - c0) * 0.72F);
    painter.DrawText(layout, *font, at - layout.extent * 0.5F, ink);
  }
  painter.PopClip();
}

// Stays at `along` 0, the place where DrawScale puts the mark equal to the current turn.
void DrawIndex(ostov::Painter& painter, const DrumFrame& f, float c0, float c1, float alpha) {
  const ostov::Color amber = ostov::Color::Hex(0xF2B33D);
  const ostov::Color mark{amber.r, amber.g, amber.b, alpha};
  painter.DrawLine(f.At(0, c0 - 0.02F), f.At(0, c0 + (c1 - c0) * 0.5F), 2.5F, mark);
  // A small wedge on the drum's edge points at the mark.
  const float w = 0.06F;
  for (int i = 0; i < 4; ++i) {
    const float s = w * (1 - float(i) / 4);
    painter.DrawLine(f.At(-s, c0 - 0.02F - float(i) * 0.015F), f.At(s, c0 - 0.02F - float(i) * 0.015F), 1.5F, mark);
  }
}

}  // namespace

void DrawTurretDrum(ostov::Painter& painter, const ostov::Rect& screen, const DrumLook& look) {
  if (screen.Empty() || look.alpha <= 0.01F) return;
  const float radius = std::min(screen.w, screen.h) * 0.18F;
  painter.FillRect({screen.x - 3, screen.y - 3, screen.w + 6, screen.h + 6},
                   ostov::Color{0.02F, 0.02F, 0.03F, 0.6F * look.alpha}, radius + 3);
  const DrumFrame frame{screen.Inset(2, 2, 2, 2), look.vertical};
  painter.PushClip(frame.r);
  DrawBody(painter, frame, look.alpha);
  DrawKnurl(painter, frame, look.turn, 0.40F, 0.97F, look.alpha);
  DrawScale(painter, frame, look.turn, 0.04F, 0.36F, look.alpha);
  painter.PopClip();
  // Drawn after the clip is lifted, because the wedge reaches past the drum's edge: with c0 at
  // 0.04 its last line lies at -0.025.
  DrawIndex(painter, frame, 0.04F, 0.36F, look.alpha);
  // Bright bevels where the drum's ends catch the light.
  const ostov::Color bevel{1, 1, 1, 0.18F * look.alpha};
  painter.FillRect(frame.Band(-1, 1, 0.0F, 0.012F), bevel);
  painter.FillRect(frame.Band(-1, 1, 0.375F, 0.39F), ostov::Color{0, 0, 0, 0.5F * look.alpha});
}

}  // namespace talvorek

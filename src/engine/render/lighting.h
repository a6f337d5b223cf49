#pragma once
// The light and air of a scene: the sun, point lights, ambient light, haze and sky colours.
// Colours are display colours; intensities multiply them.

#include <vector>

#include "engine/base/color.h"

namespace ostov {

struct SunLight {
  Vec3 direction{0.3F, -0.8F, 0.5F};  // the way the light travels (from the sun down to the ground)
  Color color = Color::Hex(0xFFF1DC);
  float intensity = 3.2F;  // 0.. ; about 3 is a clear midday
  bool castsShadows = true;
  float shadowStrength = 0.85F;  // 0 no shadow .. 1 black shadow before ambient
};

struct PointLight {
  Vec3 position{0};
  float range = 10;  // metres; no light beyond
  Color color = Color::White();
  float intensity = 1;
  // Lights on the same layers as the objects they reach (a bit mask); all by default.
  std::uint32_t layers = ~0U;
};

struct Environment {
  Color ambientSky = Color::Hex(0x8FAFD8);     // light from the open sky
  Color ambientGround = Color::Hex(0x6E6A55);  // light bounced from the ground
  float ambientIntensity = 0.9F;

  Color fogColor = Color::Hex(0xB4C4D6);      // haze away from the sun
  Color hazeSunColor = Color::Hex(0xEBD7B4);  // haze towards the sun, warmer
  float hazeSunPower = 6;                     // how tightly the warm haze gathers round the sun, 1..64
  float fogDensity = 0.00022F;                // per metre at `fogBaseHeight`; 0 clear air
  float fogHeightFalloff = 0.0012F;           // per metre: thinner air higher up; 0 even
  float fogBaseHeight = 0;                    // metres
  float fogMaxOpacity = 1;                    // 0..1
  bool fog = true;                            // the scene's haze is on; a camera may say otherwise

  Color skyZenith = Color::Hex(0x3F6FB5);
  Color skyHorizon = Color::Hex(0xA9C2DE);
  float sunDiscSize = 0.6F;  // degrees across
  float sunGlow = 0.3F;      // 0..
  float sunGlowPower = 96;   // tightness of the glow

  float exposure = 1;  // before the tone curve
  float wetness = 0;   // 0 dry .. 1 soaked: what rain does to a material that can get wet
};

}  // namespace ostov

#include "engine/render/sun_shafts.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_library.h"
#include "engine/scene/kept_search.h"
#include "engine/scene/object.h"

namespace ostov {

namespace {

constexpr const char* kMaskProgram = "effect/shafts-mask";
constexpr const char* kBlurProgram = "effect/shafts-blur";
constexpr const char* kLayProgram = "effect/shafts-lay";
constexpr int kShrink = 4;            // the shafts are worked out at a quarter of the picture's width and height
constexpr float kFullSun = 3.2F;      // the intensity of a clear midday sun
constexpr float kLeastShown = 0.01F;  // below this the shafts are not drawn at all

// The same few lines in every pass: a fixed per-pixel offset in 0..1 that breaks the steps of
// a blur into fine grain, the same in every frame so that it never crawls.
const char* const kGrain = R"(
float Grain(vec2 pixel) { return fract(52.9829189 * fract(dot(pixel, vec2(0.06711056, 0.00583715)))); }
)";

// The open sky round the light, from a 4 x 4 block of the picture in four filtered taps: where
// nothing was drawn the picture's alpha is 0. Near the light the sky counts whatever its colour
// (the light itself, blurred), a little farther out as it is bright (a lit cloud, the glow).
const char* const kMaskFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texelSize;
uniform vec4 LightPlace;  // xy the light's place 0..1, z the picture's width / height
out vec4 o_color;
void main() {
  vec4 c = 0.25 * (texture(u_source, v_uv + u_texelSize * vec2(-1.0, -1.0)) +
                   texture(u_source, v_uv + u_texelSize * vec2(1.0, -1.0)) +
                   texture(u_source, v_uv + u_texelSize * vec2(-1.0, 1.0)) +
                   texture(u_source, v_uv + u_texelSize * vec2(1.0, 1.0)));
  float sky = 1.0 - c.a;
  vec2 d = (v_uv - LightPlace.xy) * vec2(LightPlace.z, 1.0);
  float r2 = dot(d, d);
  float bright = max(dot(c.rgb, vec3(0.299, 0.587, 0.114)) - 0.55, 0.0);
  float m = sky * (exp(-r2 * 14.0) + 1.2 * bright * exp(-r2 * 3.0));
  o_color = vec4(vec3(m), 1.0);
}
)";

// Gathers the mask along the way from each pixel toward the light's place: Blur.z is the share
// of that way covered. Twelve taps, nearer ones weighing a little more.
const char* const kBlurFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec4 Blur;  // xy the light's place 0..1, z reach
out vec4 o_color;
void main() {
  vec2 toward = (Blur.xy - v_uv) * Blur.z;
  float j = Grain(gl_FragCoord.xy);
  float sum = 0.0;
  float weights = 0.0;
  for (int i = 0; i < 12; ++i) {
    float t = (float(i) + j) / 12.0;
    float w = 1.0 - 0.5 * t;
    sum += w * texture(u_source, v_uv + toward * t).r;
    weights += w;
  }
  o_color = vec4(vec3(sum / weights), 1.0);
}
)";

// The picture with the shafts' light over it, as a screen over its colours, so that what is
// already bright does not burn out; a grain of under one step of the target hides its steps.
const char* const kLayFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform sampler2D u_shafts;
uniform vec4 ShaftColor;  // the light's colour times the strength of the shafts
out vec4 o_color;
void main() {
  vec3 c = texture(u_source, v_uv).rgb;
  vec3 add = ShaftColor.rgb * texture(u_shafts, v_uv).r;
  vec3 lit = c + add * (1.0 - c) + (Grain(gl_FragCoord.xy) - 0.5) / 255.0 * step(0.001, add.g);
  o_color = vec4(lit, 1.0);
}
)";

float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

}  // namespace

void AddSunShaftsShaders(ShaderLibrary& library) {
  library.AddEffect(kMaskProgram, kMaskFragment);
  library.AddEffect(kBlurProgram, std::string(kGrain) + kBlurFragment);
  library.AddEffect(kLayProgram, std::string(kGrain) + kLayFragment);
}

SunShafts::SunShafts() { ComponentChanges<SunShafts>::Note(); }

SunShafts::~SunShafts() { ComponentChanges<SunShafts>::Note(); }

void SunShafts::OnEnable() { ComponentChanges<SunShafts>::Note(); }

void SunShafts::OnDisable() {
  ComponentChanges<SunShafts>::Note();
  // Nothing is kept while off: its pictures are made again when it comes back on.
  for (auto& t : _targets) t.reset();
  _shown = 0;
}

bool SunShafts::DrawsIn(const CameraView& view, float aspect) {
  _shown = 0;
  const Light* light = Sun.Get();
  if (light == nullptr || !light->ActiveAndEnabled() || view.clear != ClearMode::Sky) return false;
  const Vec3 toLight = -light->GetObject().Forward();
  const float elevation = std::asin(std::clamp(toLight.y, -1.0F, 1.0F)) / kDegToRad;
  // A light a degree under the horizon is hidden by the land anyway.
  const float risen = Smooth(-1, 3, elevation);
  const float bright = std::min(std::max(light->Intensity, 0.0F) / kFullSun, 1.0F);
  float shown = std::clamp(Strength, 0.0F, 1.0F) * risen * bright;
  if (shown < kLeastShown) return false;

  // The light at infinity, as a point of the picture; behind the eye it has no place there.
  const Vec4 clip = view.Projection(aspect) * view.View() * Vec4(toLight, 0);
  if (!(clip.w > 1e-4F)) return false;
  const Vec2 ndc = Vec2(clip) / clip.w;
  // From just outside the picture the shafts still reach in; they fade as the light goes farther.
  const float edge = std::max(std::abs(ndc.x), std::abs(ndc.y));
  shown *= 1 - Smooth(1.0F, 1.6F, edge);
  if (shown < kLeastShown) return false;
  _shown = shown;
  _place = ndc * 0.5F + Vec2(0.5F);
  _aspect = aspect;
  _light = light->Tint;
  return true;
}

void SunShafts::Prepare(ShaderLibrary& shaders) {
  shaders.Get(kMaskProgram);
  shaders.Get(kBlurProgram);
  shaders.Get(kLayProgram);
}

void SunShafts::Render(EffectContext& context, const Texture& source) {
  if (!_lay) {
    _mask = std::make_shared<Material>(kMaskProgram);
    _blur = std::make_shared<Material>(kBlurProgram);
    _lay = std::make_shared<Material>(kLayProgram);
  }
  const int width = std::max(1, int(context.Size().x) / kShrink);
  const int height = std::max(1, int(context.Size().y) / kShrink);
  if (_targets[0] == nullptr || _targets[0]->Width() != width || _targets[0]->Height() != height) {
    for (auto& t : _targets) t = std::make_unique<RenderTarget>(width, height, RenderTargetOptions{.depth = false});
  }
  _mask->SetVector("LightPlace", Vec4(_place, _aspect, 0));
  bool drawn = context.BlitInto(*_targets[0], source, *_mask);
  // A long gather, then a short one over its result: 144 taps' worth along each shaft.
  _blur->SetVector("Blur", Vec4(_place, Reach, 0));
  drawn = drawn && context.BlitInto(*_targets[1], *_targets[0]->ColorTexture(), *_blur);
  _blur->SetVector("Blur", Vec4(_place, Reach / 12, 0));
  drawn = drawn && context.BlitInto(*_targets[0], *_targets[1]->ColorTexture(), *_blur);
  const float amount = drawn ? Intensity * _shown : 0.0F;
  _lay->SetVector("ShaftColor", Vec4(_light.r * amount, _light.g * amount, _light.b * amount, 1));
  context.Blit(source, *_lay, {{"u_shafts", _targets[0]->ColorTexture()}});
}

OSTOV_DESCRIBE(SunShafts) {
  type.Field("Sun", &SunShafts::Sun)
      .Field("Strength", &SunShafts::Strength)
      .Field("Intensity", &SunShafts::Intensity)
      .Field("Reach", &SunShafts::Reach);
}

}  // namespace ostov

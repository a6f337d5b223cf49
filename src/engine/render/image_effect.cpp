#include "engine/render/image_effect.h"

#include <cmath>

#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

namespace ostov {

bool EffectContext::Blit(const Texture& source, const Material& material, std::initializer_list<EffectInput> inputs) {
  const Shader* shader = _shaders.Get(material.shader, material.Keywords());
  if (shader == nullptr) return false;
  _device.SetState(
      {.blend = BlendMode::Opaque, .depthTest = DepthTest::Off, .depthWrite = false, .cull = CullMode::None});
  shader->Use();
  shader->SetVec2("u_texelSize", Vec2(1.0F / float(source.Width()), 1.0F / float(source.Height())));
  shader->SetFloat("u_time", _seconds);
  // The material first: a texture of its that reaches the GPU only now (the grain of a night
  // sight, on its first picture) is made on whatever unit is active, and would take the place of
  // the picture on unit 0.
  int unit = material.Apply(*shader, 1);
  for (const EffectInput& input : inputs) {
    if (input.texture == nullptr) continue;
    input.texture->Bind(unit);
    shader->SetInt(input.name, unit++);
  }
  source.Bind(0);
  shader->SetInt("u_source", 0);
  _device.DrawFullScreen();
  return true;
}

bool EffectContext::BlitInto(const RenderTarget& target, const Texture& source, const Material& material,
                             std::initializer_list<EffectInput> inputs) {
  if (!_bindDestination) return false;
  _device.BindTarget(target);
  const bool drawn = Blit(source, material, inputs);
  _bindDestination();
  return drawn;
}

void MaterialEffect::Render(EffectContext& context, const Texture& source) {
  if (material != nullptr) context.Blit(source, *material);
}

FollowedLevel::FollowedLevel() = default;
FollowedLevel::~FollowedLevel() = default;

const Texture* FollowedLevel::Follow(EffectContext& context, const Texture& source, Material& meter, float seconds) {
  if (_targets[0] == nullptr) {
    for (auto& t : _targets)
      t = std::make_unique<RenderTarget>(1, 1, RenderTargetOptions{.filter = TextureFilter::Nearest, .depth = false});
    _lastSeconds.reset();
  }
  // A frame drawn twice at one moment, or time stood still, leaves the level where it is; a
  // jump back in time starts afresh.
  float follow = 1;
  if (_lastSeconds) {
    const float elapsed = context.Seconds() - *_lastSeconds;
    if (elapsed >= 0) follow = 1.0F - std::exp(-elapsed / std::max(seconds, 1e-3F));
  }
  const RenderTarget& previous = *_targets[size_t(_current)];
  const RenderTarget& next = *_targets[size_t(1 - _current)];
  meter.SetFloat("u_follow", follow);
  if (!context.BlitInto(next, source, meter, {{"u_previous", previous.ColorTexture()}})) return nullptr;
  _current = 1 - _current;
  _lastSeconds = context.Seconds();
  return next.ColorTexture();
}

}  // namespace ostov

#include "engine/render/image_effect.h"

#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

namespace ostov {

bool EffectContext::Blit(const Texture& source, const Material& material) {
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
  material.Apply(*shader, 1);
  source.Bind(0);
  shader->SetInt("u_source", 0);
  _device.DrawFullScreen();
  return true;
}

void MaterialEffect::Render(EffectContext& context, const Texture& source) {
  if (material != nullptr) context.Blit(source, *material);
}

}  // namespace ostov

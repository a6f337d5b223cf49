#pragma once
// Full-screen effects: each takes what its camera drew and draws it again, changed (a tone
// change, night vision, a thermal picture).

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace ostov {

class Device;
class Material;
class ShaderLibrary;
class Texture;

// What an effect has to draw with. The destination is bound, with its viewport set.
class EffectContext {
 public:
  EffectContext(Device& device, ShaderLibrary& shaders, float seconds, Vec2 size)
      : _device(device), _shaders(shaders), _seconds(seconds), _size(size) {}

  // Draws `source` over the destination through `material`'s shader. The shader reads the
  // picture as `u_source`, with `u_texelSize` (1/width, 1/height) and `u_time` (seconds).
  // False when the material's shader cannot be used.
  bool Blit(const Texture& source, const Material& material);
  Vec2 Size() const { return _size; }
  float Seconds() const { return _seconds; }

 private:
  Device& _device;
  ShaderLibrary& _shaders;
  float _seconds;
  Vec2 _size;
};

class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  bool enabled = true;
  // Draws `source` into the bound destination.
  virtual void Render(EffectContext& context, const Texture& source) = 0;
};

// The common kind: the picture drawn through one material.
class MaterialEffect : public ImageEffect {
 public:
  explicit MaterialEffect(std::shared_ptr<Material> material) : material(std::move(material)) {}
  std::shared_ptr<Material> material;
  void Render(EffectContext& context, const Texture& source) override;
};

}  // namespace ostov

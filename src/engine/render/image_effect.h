#pragma once
// Full-screen effects: each takes what its camera drew and draws it again, changed (a tone
// change, night vision, a thermal picture).

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace ostov {

class Device;
class Material;
class RenderTarget;
class ShaderLibrary;
class Texture;

// A texture that an effect's shader reads besides the picture, by the name of its sampler.
struct EffectInput {
  const char* name;
  const Texture* texture;
};

// What an effect has to draw with. The destination is bound, with its viewport set.
class EffectContext {
 public:
  // `bindDestination` binds the destination again after a draw elsewhere; without it an effect
  // cannot draw into targets of its own.
  EffectContext(Device& device, ShaderLibrary& shaders, float seconds, Vec2 size,
                std::function<void()> bindDestination = {})
      : _device(device),
        _shaders(shaders),
        _seconds(seconds),
        _size(size),
        _bindDestination(std::move(bindDestination)) {}

  // Draws `source` over the destination through `material`'s shader. The shader reads the
  // picture as `u_source`, with `u_texelSize` (1/width, 1/height) and `u_time` (seconds), and
  // each of `inputs` by its name. False when the material's shader cannot be used.
  bool Blit(const Texture& source, const Material& material, std::initializer_list<EffectInput> inputs = {});
  // The same into `target`; the destination is bound again afterwards. False as well when the
  // destination cannot be bound again.
  bool BlitInto(const RenderTarget& target, const Texture& source, const Material& material,
                std::initializer_list<EffectInput> inputs = {});
  Vec2 Size() const { return _size; }
  float Seconds() const { return _seconds; }

 private:
  Device& _device;
  ShaderLibrary& _shaders;
  float _seconds;
  Vec2 _size;
  std::function<void()> _bindDestination;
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

// A level measured from the picture every frame and followed smoothly, as an eye or a camera's
// exposure follows the light: kept on the GPU, so nothing is read back. The meter's shader draws
// one pixel; it reads the picture as `u_source`, the level kept so far as `u_previous` and, as
// `u_follow`, the share of the way from there to its new measure to go this frame (0..1; 1 the
// first time). It writes the new level, 0..1, packed by `PackLevel` in effect shaders' prelude.
class FollowedLevel {
 public:
  FollowedLevel();
  ~FollowedLevel();
  FollowedLevel(const FollowedLevel&) = delete;
  FollowedLevel& operator=(const FollowedLevel&) = delete;

  // Measures `source` and returns the texture that holds the level now, for a shader that
  // unpacks it with `UnpackLevel`; null when it cannot be drawn. The level goes 63 % of the
  // way to a changed measure in `seconds` of the context's time, whatever the frame rate.
  const Texture* Follow(EffectContext& context, const Texture& source, Material& meter, float seconds);
  // The next measure is taken as it is (after a pause, or when the effect comes back on).
  void Reset() { _lastSeconds.reset(); }

 private:
  std::array<std::unique_ptr<RenderTarget>, 2> _targets;
  int _current = 0;
  std::optional<float> _lastSeconds;
};

}  // namespace ostov

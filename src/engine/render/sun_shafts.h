#pragma once
// Light shafts: where the sun (or the moon) stands in or near the picture, the open sky round it
// is blurred outward from its place at a quarter of the picture's size, so that its light
// streams past whatever stands against it (ridges, trees, a roof's edge), and is laid over the
// view. Off, or with nothing to add (the light behind the eye, under the horizon or put out by
// the weather), it costs the camera nothing.

#include <memory>

#include "engine/render/components.h"

namespace ostov {

class RenderTarget;

class SunShafts : public ImageEffectComponent {
 public:
  OSTOV_COMPONENT(SunShafts)
  SunShafts();
  ~SunShafts() override;

  Handle<Light> Sun;       // the light whose place the shafts come from, along its forward axis
  float Strength = 1;      // 0..1: how much of it the weather lets through; the sky sets it
  float Intensity = 0.3F;  // 0..1: how bright the shafts of a full midday sun are
  float Reach = 0.85F;     // 0..1: the share of the way to the light a shaft gathers over

  // Where the light stood in the last view it drew in: 0..1 across and up the picture (it may
  // lie a little outside), and the strength of its shafts there, 0 when it drew none.
  Vec2 LightPlace() const { return _place; }
  float Shown() const { return _shown; }

  bool DrawsIn(const CameraView& view, float aspect) override;
  void ViewWhileOn(CameraView& view) const override { view.markSky = true; }
  void Prepare(ShaderLibrary& shaders) override;
  void Render(EffectContext& context, const Texture& source) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> _mask;
  std::shared_ptr<Material> _blur;
  std::shared_ptr<Material> _lay;
  std::unique_ptr<RenderTarget> _targets[2];
  Vec2 _place{0.5F};
  float _aspect = 16.0F / 9.0F;
  float _shown = 0;
  Color _light = Color::White();
};

// The programs the effect draws with.
void AddSunShaftsShaders(ShaderLibrary& library);

}  // namespace ostov

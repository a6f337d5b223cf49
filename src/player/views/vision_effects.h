#pragma once
// The optics' full-screen effects: night vision, the two thermal pictures, a second night
// effect with a lens, and the picture of the scope display. Each sits on an optic camera's
// object and is on exactly while its component is enabled; the three vision effects tell the
// scene through their events when they come on and go off.

#include <memory>
#include <string>

#include "engine/render/components.h"
#include "engine/render/image_effect.h"
#include "player/views/vision_event.h"

namespace ostov {
class Material;
class TextureAsset;
}  // namespace ostov

namespace talvorek {

// The fields that start with an underscore and a capital carry the names of the shader
// properties they feed.
// NOLINTBEGIN(bugprone-reserved-identifier)

// What the three vision effects share: a shader found by name, a grain texture (made on first
// use when none is set) and a material made on the first picture and dropped at switch-off.
class VisionEffect : public ostov::ImageEffectComponent {
 public:
  OSTOV_COMPONENT(VisionEffect)

  std::string Shader;  // a name in the renderer's shader library
  std::shared_ptr<ostov::TextureAsset> _NoiseTex;

  void Render(ostov::EffectContext& context, const ostov::Texture& source) override;
  void Prepare(ostov::ShaderLibrary& shaders) override;
  void ViewWhileOn(ostov::CameraView& view) const override;
  // The material of the current picture, made on first use; null while off.
  ostov::Material* EffectMaterial() const { return _material.get(); }

 protected:
  // The event this effect raises, and the state it reports when switched on.
  virtual VisionEvent& Event() const = 0;
  virtual bool ShownWhenSwitchedOn() const { return true; }
  // Writes the effect's parameters into its material.
  virtual void SetProperties(ostov::Material& material) const = 0;
  virtual const char* DefaultShader() const = 0;
  // A thermal picture: the camera draws hot and cold bodies by their materials' tag.
  virtual bool ReadsHeat() const { return false; }
  // Draws the picture through the material; false when the shader cannot draw here.
  virtual bool Draw(ostov::EffectContext& context, const ostov::Texture& source, ostov::Material& material);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetThermalMode(bool on);

  std::shared_ptr<ostov::Material> _material;
  bool _unusable = false;  // the shader did not draw; the effect goes off at the next frame
};

class Nightvision : public VisionEffect {
 public:
  OSTOV_COMPONENT(Nightvision)
  float _LuminanceThreshold = 0.3F;  // brightness below which the picture is lifted, 0..1
  float _ColorAmplification = 6;     // gain of the image intensifier, 1..
  float _LightTreshold = 0.2F;       // brightness above which lights bloom, 0..1
  static inline VisionEvent onNightVisionEnabled;

 protected:
  VisionEvent& Event() const override { return onNightVisionEnabled; }
  void SetProperties(ostov::Material& material) const override;
  const char* DefaultShader() const override { return "Hidden/NightVision"; }
  void Prepare(ostov::ShaderLibrary& shaders) override;
  // The tube's gain follows the light over a moment, not from one frame to the next.
  bool Draw(ostov::EffectContext& context, const ostov::Texture& source, ostov::Material& material) override;
  void OnDisable() override;

 private:
  static constexpr float kGainSeconds = 0.35F;  // time the gain takes to follow a change of light
  static constexpr const char* kGainProgram = "Hidden/NightVisionGain";
  std::shared_ptr<ostov::Material> _meter;
  ostov::FollowedLevel _gain;
};

// The heat picture of the binocular-style thermal sight: bodies glow less than in ThermalVision.
class HeatVision : public VisionEffect {
 public:
  OSTOV_COMPONENT(HeatVision)
  float _ColorAmplification = 0.4F;  // 0..1
  static inline VisionEvent onHeatVisionEnabled;

 protected:
  VisionEvent& Event() const override { return onHeatVisionEnabled; }
  void SetProperties(ostov::Material& material) const override;
  const char* DefaultShader() const override { return "Hidden/ThermalVision2"; }
  bool ReadsHeat() const override { return true; }
};

class ThermalVision : public VisionEffect {
 public:
  OSTOV_COMPONENT(ThermalVision)
  float _ColorAmplification = 0.6F;  // 0..1
  static inline VisionEvent onThermalVisionEnabled;
  // Tells the thermal listeners; the rifle's thermal switch calls it.
  static void RiseThermalVisionEnabled(bool enabled) { onThermalVisionEnabled.Raise(enabled); }

 protected:
  VisionEvent& Event() const override { return onThermalVisionEnabled; }
  // With the scope display on, bodies glow only while the player aims.
  bool ShownWhenSwitchedOn() const override;
  void SetProperties(ostov::Material& material) const override;
  const char* DefaultShader() const override { return "Hidden/ThermalVision"; }
  bool ReadsHeat() const override { return true; }
};
// NOLINTEND(bugprone-reserved-identifier)

// A night picture with a round lens: passes the picture on unchanged without a shader.
class NightVisionImageEffect : public ostov::ImageEffectComponent {
 public:
  OSTOV_COMPONENT(NightVisionImageEffect)
  std::string shader;
  float luminance = 0.44F;   // the intensifier's threshold, 0..1: the lower, the brighter the dark
  float lensRadius = 0.84F;  // radius of the round field, in half heights of the picture, 0..1
  void Render(ostov::EffectContext& context, const ostov::Texture& source) override;
  void Prepare(ostov::ShaderLibrary& shaders) override;

 private:
  std::shared_ptr<ostov::Material> _material;
};

// The scope display's picture on the eyepiece; off (with its surface) without the option.
class SkopeViewPort : public ostov::ImageEffectComponent {
 public:
  OSTOV_COMPONENT(SkopeViewPort)
  std::string shader;
  void Render(ostov::EffectContext& context, const ostov::Texture& source) override;
  void Prepare(ostov::ShaderLibrary& shaders) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  std::shared_ptr<ostov::Material> _material;
};

}  // namespace talvorek

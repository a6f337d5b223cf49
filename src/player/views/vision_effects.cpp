/*
 * Draws the optics' full-screen pictures and announces when a vision comes on or goes off.
 * Enabling a vision effect puts the camera into thermal mode if the effect reads heat, then raises
 * its event. Each picture goes through Render, which builds the material on first need, has the
 * subclass fill it in SetProperties and hands it to Draw. A failed Draw only sets a flag; Update
 * then switches the component off. The last two effects raise no events and fall back to a plain
 * copy when they have no shader name.
 */
#include "player/views/vision_effects.h"

#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/assets/texture_recipes.h"
#include "engine/base/log.h"
#include "engine/render/camera_view.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"

namespace talvorek {

namespace {

// The thermal camera mode: materials tagged "Thermal" are drawn as heat by this program.
constexpr const char* kThermalProgram = "optics/thermal";
constexpr const char* kThermalTag = "Thermal";

// The grain of an image intensifier: fine noise, tiled over the picture.
std::shared_ptr<ostov::TextureAsset> GrainTexture() {
  // The weak pointer lets effects share one texture while any of them holds it; after the last
  // lets go, the next call makes it anew.
  static std::weak_ptr<ostov::TextureAsset> shared;
  if (auto texture = shared.lock()) return texture;
  ostov::NoiseTexture recipe;
  recipe.size = 128;
  recipe.cells = 64;
  auto texture = std::make_shared<ostov::TextureAsset>(recipe.Make());
  shared = texture;
  return texture;
}

}  // namespace

void VisionEffect::Start() {
  if (Shader.empty()) Shader = DefaultShader();
}

void VisionEffect::OnEnable() {
  // Clearing the flag gives a shader that failed earlier another try at each switch-on.
  _unusable = false;
  if (ReadsHeat()) SetThermalMode(true);
  Event().Raise(ShownWhenSwitchedOn());
}

void VisionEffect::OnDisable() {
  // With the material gone, the next switch-on builds one from the Shader name of that moment.
  _material.reset();
  if (ReadsHeat()) SetThermalMode(false);
  Event().Raise(false);
}

void VisionEffect::SetThermalMode(bool on) {
  auto* camera = GetObject().GetComponent<ostov::Camera>();
  if (camera == nullptr) return;
  // Switching off writes empty names; a replacement set on the camera by other code is not
  // restored.
  camera->ReplacementShader = on ? kThermalProgram : "";
  camera->ReplacementTag = on ? kThermalTag : "";
  camera->ReplaceTaggedOnly = on;
}

void VisionEffect::Prepare(ostov::ShaderLibrary& shaders) { shaders.Get(Shader.empty() ? DefaultShader() : Shader); }

void VisionEffect::ViewWhileOn(ostov::CameraView& view) const {
  if (!ReadsHeat()) return;
  // The same three settings as in SetThermalMode, written into the given view instead of the
  // camera component.
  view.replacementShader = kThermalProgram;
  view.replacementTag = kThermalTag;
  view.replaceTaggedOnly = true;
}

void Nightvision::Prepare(ostov::ShaderLibrary& shaders) {
  VisionEffect::Prepare(shaders);
  shaders.Get(kGainProgram);
}

void VisionEffect::Update() {
  // Render only reports the failure, so the component is switched off here and not in the middle
  // of drawing.
  if (!_unusable) return;
  ostov::Log::Warning("{}: the shader \"{}\" cannot draw here; the picture stays plain", GetObject().Path(), Shader);
  SetEnabled(false);
}

void VisionEffect::Render(ostov::EffectContext& context, const ostov::Texture& source) {
  if (_unusable) return;
  if (!_material) {
    _material = std::make_shared<ostov::Material>(Shader.empty() ? DefaultShader() : Shader);
    if (!_NoiseTex) _NoiseTex = GrainTexture();
  }
  _material->SetTexture("_NoiseTex", _NoiseTex);
  // Parameters are written for every picture, so a field changed while the effect is on shows in
  // the next one.
  SetProperties(*_material);
  if (!Draw(context, source, *_material)) _unusable = true;
}

bool VisionEffect::Draw(ostov::EffectContext& context, const ostov::Texture& source, ostov::Material& material) {
  return context.Blit(source, material);
}

// Two passes: the meter material gets the same parameters and yields the followed gain, then the
// picture is drawn with that gain as u_level. A null gain counts as a failed draw and makes Render
// mark the effect unusable.
bool Nightvision::Draw(ostov::EffectContext& context, const ostov::Texture& source, ostov::Material& material) {
  if (!_meter) _meter = std::make_shared<ostov::Material>(kGainProgram);
  SetProperties(*_meter);
  const ostov::Texture* gain = _gain.Follow(context, source, *_meter, kGainSeconds);
  return gain != nullptr && context.Blit(source, material, {{"u_level", gain}});
}

void Nightvision::OnDisable() {
  VisionEffect::OnDisable();
  // Forgetting the level keeps the next switch-on from starting at the gain of an earlier scene.
  _gain.Reset();
}

void Nightvision::SetProperties(ostov::Material& material) const {
  material.SetFloat("_LuminanceThreshold", _LuminanceThreshold);
  material.SetFloat("_ColorAmplification", _ColorAmplification);
  material.SetFloat("_LightTreshold", _LightTreshold);
}

void HeatVision::SetProperties(ostov::Material& material) const {
  material.SetFloat("_ColorAmplification", _ColorAmplification);
}

bool ThermalVision::ShownWhenSwitchedOn() const {
  // With the scope display on and the player not aiming, the event reports false although the
  // effect itself is on.
  return GameSettings::IsEnableScopeDisplay() ? WeaponState::IsAiming() : true;
}

void ThermalVision::SetProperties(ostov::Material& material) const {
  material.SetFloat("_ColorAmplification", _ColorAmplification);
}

void NightVisionImageEffect::Prepare(ostov::ShaderLibrary& shaders) {
  shaders.Get(shader.empty() ? "effect/copy" : shader);
}

void NightVisionImageEffect::Render(ostov::EffectContext& context, const ostov::Texture& source) {
  if (shader.empty()) {
    static const ostov::Material copy("effect/copy");
    context.Blit(source, copy);
    return;
  }
  if (!_material) _material = std::make_shared<ostov::Material>(shader);
  _material->SetVector("_Luminance", ostov::Vec4(luminance));
  _material->SetFloat("_LensRadius", lensRadius);
  context.Blit(source, *_material);
}

void SkopeViewPort::Start() {
  // Without the option both the effect and the surface it shows on are switched off; with it,
  // nothing is changed here.
  if (GameSettings::IsEnableScopeDisplay()) return;
  SetEnabled(false);
  if (auto* surface = GetObject().GetComponent<ostov::MeshRenderer>()) surface->SetEnabled(false);
}

void SkopeViewPort::OnDisable() { _material.reset(); }

void SkopeViewPort::Prepare(ostov::ShaderLibrary& shaders) { shaders.Get(shader.empty() ? "effect/copy" : shader); }

void SkopeViewPort::Render(ostov::EffectContext& context, const ostov::Texture& source) {
  if (!_material) _material = std::make_shared<ostov::Material>(shader.empty() ? "effect/copy" : shader);
  context.Blit(source, *_material);
}

OSTOV_DESCRIBE(VisionEffect) { type.Field("Shader", &VisionEffect::Shader); }

OSTOV_DESCRIBE(Nightvision) {
  type.Extends<VisionEffect>();
  type.Field("_LuminanceThreshold", &Nightvision::_LuminanceThreshold)
      .Field("_ColorAmplification", &Nightvision::_ColorAmplification)
      .Field("_LightTreshold", &Nightvision::_LightTreshold);
}

OSTOV_DESCRIBE(HeatVision) {
  type.Extends<VisionEffect>();
  type.Field("_ColorAmplification", &HeatVision::_ColorAmplification);
}

OSTOV_DESCRIBE(ThermalVision) {
  type.Extends<VisionEffect>();
  type.Field("_ColorAmplification", &ThermalVision::_ColorAmplification);
}

OSTOV_DESCRIBE(NightVisionImageEffect) {
  type.Field("shader", &NightVisionImageEffect::shader)
      .Field("luminance", &NightVisionImageEffect::luminance)
      .Field("lensRadius", &NightVisionImageEffect::lensRadius);
}

OSTOV_DESCRIBE(SkopeViewPort) { type.Field("shader", &SkopeViewPort::shader); }

}  // namespace talvorek

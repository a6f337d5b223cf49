/*
 * Makes bodies answer to thermal and heat vision. The receiver takes a private copy of its
 * renderer's first material at start, subscribes to both vision events while enabled, and turns
 * each event into a glow on that copy and a shown or hidden particle object. ThermalBody works
 * without events: it collects its renderers once at awake, writes a tag and temperature numbers
 * into their materials when enabled, and clears the tag when disabled.
 */
#include "player/views/thermal_bodies.h"

#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "player/views/vision_effects.h"

namespace talvorek {

namespace {

constexpr float kThermalGlow = 1;  // intensity of a body's glow in thermal vision
constexpr float kHeatGlow = 0.4F;  // and in heat vision
constexpr float kHotAbove = 0.3F;  // a body whose maximum temperature is above this is hot

}  // namespace

void ThermalVisionPlayerEventReceiver::Start() {
  auto* renderer = GetObject().GetComponentInChildren<ostov::MeshRenderer>(true);
  if (renderer == nullptr) return;
  if (renderer->Materials.empty()) renderer->LoadFromContent();
  const ostov::Material* shared = renderer->GetMaterial(0);
  // Its own copy, so that one soldier's glow does not light every body that shares the material.
  _material = std::make_shared<ostov::Material>(shared != nullptr ? *shared : ostov::Material());
  if (renderer->Materials.empty())
    renderer->Materials.push_back(_material);
  else
    renderer->Materials[0] = _material;
}

void ThermalVisionPlayerEventReceiver::OnEnable() {
  ShowParticles(_thermal);
  // Key 0 means not subscribed, as Subscribe never returns 0, so a repeated enable adds no second
  // listener.
  if (_thermalKey == 0)
    _thermalKey = ThermalVision::onThermalVisionEnabled.Subscribe(
        [handle = ostov::Handle<ThermalVisionPlayerEventReceiver>(this)](bool shown) {
          // Raise calls a copy of the listener list, so this callback can still run after
          // Unsubscribe; the handle is therefore tested first.
          if (handle) handle->OnThermalVision(shown);
        });
  if (_heatKey == 0)
    _heatKey = HeatVision::onHeatVisionEnabled.Subscribe(
        [handle = ostov::Handle<ThermalVisionPlayerEventReceiver>(this)](bool shown) {
          if (handle) handle->OnHeatVision(shown);
        });
}

void ThermalVisionPlayerEventReceiver::OnDisable() {
  ShowParticles(false);
  Unsubscribe();
}

void ThermalVisionPlayerEventReceiver::OnDestroy() { Unsubscribe(); }

// Zeroing the keys makes a second call, from OnDestroy after OnDisable, do nothing, and lets
// OnEnable subscribe again.
void ThermalVisionPlayerEventReceiver::Unsubscribe() {
  if (_thermalKey != 0) ThermalVision::onThermalVisionEnabled.Unsubscribe(_thermalKey);
  if (_heatKey != 0) HeatVision::onHeatVisionEnabled.Unsubscribe(_heatKey);
  _thermalKey = _heatKey = 0;
}

void ThermalVisionPlayerEventReceiver::OnThermalVision(bool shown) {
  _thermal = shown;
  ShowParticles(shown);
  Glow(shown, kThermalGlow);
}

void ThermalVisionPlayerEventReceiver::OnHeatVision(bool shown) {
  // Both events write the same flag, so it holds whichever came last; OnEnable restores the
  // particles from it.
  _thermal = shown;
  ShowParticles(shown);
  Glow(shown, kHeatGlow);
}

void ThermalVisionPlayerEventReceiver::ShowParticles(bool shown) {
  if (Particles) Particles->SetActive(shown);
}

void ThermalVisionPlayerEventReceiver::Glow(bool shown, float intensity) {
  // Null until Start has found a renderer; an event before that changes no glow.
  if (!_material) return;
  const float glow = shown ? intensity : 0.0F;
  _material->SetFloat("_EmissiveIntensity", glow);
  // The lit picture under a vision effect shows the glow as light of the body's own.
  _material->SetVector("Emission", ostov::Vec4(1, 1, 1, glow));
}

void ThermalBody::Awake() {
  for (auto* renderer : GetObject().GetComponentsInChildren<ostov::MeshRenderer>(true))
    _renderers.emplace_back(renderer);
}

void ThermalBody::OnEnable() {
  // The comparison is strict: a maximum of exactly 0.3 is tagged Cold, the default of 1 Hot.
  const std::string tag = MaximumTemperature > kHotAbove ? "Hot" : "Cold";
  for (const auto& renderer : _renderers) {
    if (!renderer) continue;
    if (renderer->Materials.empty()) renderer->LoadFromContent();
    for (const auto& material : renderer->Materials) {
      if (!material) continue;
      // Materials are written in place, so bodies that share one also share its tag and numbers.
      material->SetTag("Thermal", tag);
      material->SetFloat("_ThermalPowExponent", ThermalDistribution);
      material->SetFloat("_ThermalMax", MaximumTemperature);
      material->SetFloat("_ThermalMin", MinimumTemperature);
    }
  }
}

void ThermalBody::OnDisable() {
  for (const auto& renderer : _renderers) {
    if (!renderer || renderer->GetObject().Name == "bright") continue;
    for (const auto& material : renderer->Materials)
      if (material) material->SetTag("Thermal", "");
  }
}

OSTOV_DESCRIBE(ThermalVisionPlayerEventReceiver) {
  type.Field("Particles", &ThermalVisionPlayerEventReceiver::Particles);
}

OSTOV_DESCRIBE(ThermalBody) {
  type.Field("ThermalDistribution", &ThermalBody::ThermalDistribution)
      .Field("MaximumTemperature", &ThermalBody::MaximumTemperature)
      .Field("MinimumTemperature", &ThermalBody::MinimumTemperature);
}

}  // namespace talvorek

#pragma once
// What makes bodies show in thermal and heat vision: an enemy's glow and particles, and the
// hot or cold tag that the thermal camera mode draws materials by.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Material;
class MeshRenderer;
class Object;
}  // namespace ostov

namespace talvorek {

// On an enemy body: glows and shows its particles while thermal or heat vision is on. The
// enemy switches it off when the soldier dies and on when he comes back.
class ThermalVisionPlayerEventReceiver : public ostov::Component {
 public:
  OSTOV_COMPONENT(ThermalVisionPlayerEventReceiver)
  ostov::Handle<ostov::Object> Particles;  // optional

  void OnThermalVision(bool shown);
  void OnHeatVision(bool shown);
  bool LastThermalState() const { return _thermal; }
  // The body's own material, taken at start; null without a renderer.
  ostov::Material* BodyMaterial() const { return _material.get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Glow(bool shown, float intensity);
  void ShowParticles(bool shown);
  void Unsubscribe();

  bool _thermal = false;
  std::shared_ptr<ostov::Material> _material;
  int _thermalKey = 0;
  int _heatKey = 0;
};

// Tags the materials of an object and its children hot or cold for the thermal camera mode.
class ThermalBody : public ostov::Component {
 public:
  OSTOV_COMPONENT(ThermalBody)
  float ThermalDistribution = 4;  // exponent of the glow's fall-off, 1..
  float MaximumTemperature = 1;   // 0..1; above 0.3 the body counts as hot
  float MinimumTemperature = 0;   // 0..1

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ostov::Handle<ostov::MeshRenderer>> _renderers;
};

}  // namespace talvorek

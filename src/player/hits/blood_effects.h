#pragma once
// The parts of a blood effect: an object that removes itself, a splat that rises and fades in
// and out, and drops flung from the wound that stain what they land on.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class DecalSet;
class MeshRenderer;
struct Template;
}  // namespace ostov

namespace talvorek {

// Removes its object a moment after it appears.
class BloodEffect : public ostov::Component {
 public:
  OSTOV_COMPONENT(BloodEffect)
  bool SmartDestoy = false;        // true: something else removes the object
  float ManualDestroyTime = 0.5F;  // s

 protected:
  void Awake() override;
};

// A splat sprite: it rises a little, fades in fast and out slowly.
class Splatter : public ostov::Component {
 public:
  OSTOV_COMPONENT(Splatter)
  float FadeInTime = 80;        // alpha per second
  float FadeOutTime = 0.05F;    // alpha per second
  bool SmartDestoy = true;      // gone when faded out; false: gone after ManualDestroyTime
  float ManualDestroyTime = 5;  // s
  bool Fadeout = false;         // the fade-out has begun

  ostov::MeshRenderer* CachedRenderer();
  float Alpha();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetAlpha(float alpha);
  ostov::Handle<ostov::MeshRenderer> _renderer;
  bool _rendererLooked = false;
};

// A drop of blood flung from a wound; where it lands on something allowed, it leaves a stain.
class BloodDrop : public ostov::Component, public ostov::PhysicsListener {
 public:
  OSTOV_COMPONENT(BloodDrop)
  static constexpr const char* kBloodDecals = "Prefabs/DecalSystem/Prefabs/BloodDecals";

  float ChunkSpeed = 500;                                 // newtons, bound of each component of the fling
  float TimeToLive = 2;                                   // s
  std::vector<std::string> AllowedTags;                   // tags of what the drop stains
  float m_DecalProjectorOffset = 0.5F;                    // metres back toward the camera
  ostov::Vec3 m_DecalProjectorScale{0.03F, 0.3F, 0.03F};  // metres
  float m_CullingAngle = 80;                              // degrees, 0..180
  float m_MeshOffset = 0;                                 // metres
  int m_MaximumNumberOfProjectors = 1;                    // stains kept per drop, 1..

  ostov::DecalSet* Stains() const { return _decals.Get(); }
  int StainCount() const { return int(_projectors.size()); }

  void OnCollisionEnter(const ostov::Collision& collision) override;
  void TemplatesMadeInPlay(std::vector<std::string>& paths) const override { paths.emplace_back(kBloodDecals); }

 protected:
  void Awake() override;

 private:
  void Stain(const ostov::Collision& collision);

  ostov::Handle<ostov::DecalSet> _decals;
  std::vector<int> _projectors;  // oldest first
  int _cell = 0;
};

}  // namespace talvorek

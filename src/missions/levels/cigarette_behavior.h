#pragma once
// A smoker's cigarette: a small light at his face that pulses for a few seconds and then goes
// dark for longer. His body (and a rifle) show only while it glows, so that at night he is a
// spark in the dark more often than a figure.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Light;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace ostov

namespace talvorek {

class CigaretteBehavior : public ostov::Component {
 public:
  OSTOV_COMPONENT(CigaretteBehavior)

  float minIntensity = 0;                                         // while dark
  float maxIntensity = 7;                                         // top of the pulse
  float middleIntensity = 2;                                      // bottom of the pulse
  float delayOn = 0;                                              // s of glow left
  float delayOff = 0;                                             // s of dark left
  ostov::Handle<ostov::SkinnedMeshRenderer> skinnedMeshRenderer;  // the body, shown while glowing
  ostov::Handle<ostov::MeshRenderer> riflelMeshRenderer;          // shown and hidden with the body

  ostov::Light* Light() const { return _light.Get(); }
  void SetLight(ostov::Light* light);
  void SetVisible(bool vis);

  // The glowing intensity at scene time `t` s: a pulse a second between the middle and the top.
  static float GlowIntensity(double t, float middle, float top);

 protected:
  void Start() override;
  void Update() override;

 private:
  ostov::Handle<ostov::Light> _light;
};

}  // namespace talvorek

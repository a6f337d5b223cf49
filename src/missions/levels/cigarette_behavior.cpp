/*
 * Alternates a smoker between a glowing and a dark phase with two countdowns. Update runs delayOn
 * while it is positive and delayOff otherwise; the one that runs out draws the other and shows or
 * hides the renderers. The light is optional, and the phases go on without it.
 */
#include "missions/levels/cigarette_behavior.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/components.h"
#include "engine/scene/world.h"

namespace talvorek {

float CigaretteBehavior::GlowIntensity(double t, float middle, float top) {
  // Folds each second into a triangle from 0 up to 1 and back. With middle 2 and top 7, t = 0.25
  // gives r = 0.5, p = 0.5 and 4.5; t = 0.5 gives the top, 7.
  const double r = std::clamp(2 * t - 2 * std::floor(t), 0.0, 2.0);
  const double p = 1 - std::abs(r - 1);
  return static_cast<float>(middle + (top - middle) * p);
}

void CigaretteBehavior::SetLight(ostov::Light* light) { _light = ostov::Handle<ostov::Light>(light); }

void CigaretteBehavior::SetVisible(bool vis) {
  if (auto* body = skinnedMeshRenderer.Get()) body->SetEnabled(vis);
  if (auto* rifle = riflelMeshRenderer.Get()) rifle->SetEnabled(vis);
}

// Starts in the glowing phase. Without a positive delay neither branch of Update would run.
void CigaretteBehavior::Start() { delayOn = static_cast<float>(ostov::Random::Shared().Range(5, 8)); }

void CigaretteBehavior::Update() {
  const double t = Clock().Time;
  const float dt = Clock().DeltaTime;
  ostov::Light* light = _light.Get();
  if (delayOn > 0) {
    delayOn -= dt;
    if (light != nullptr) light->Intensity = GlowIntensity(t, middleIntensity, maxIntensity);
    if (delayOn <= 0) {
      delayOff = static_cast<float>(ostov::Random::Shared().Range(7, 15));
      SetVisible(false);
    }
  } else if (delayOff > 0) {
    delayOff -= dt;
    if (light != nullptr)
      light->Intensity = maxIntensity + (minIntensity - maxIntensity) * static_cast<float>(std::min(2 * t, 1.0));
    if (delayOff <= 0) {
      SetVisible(true);
      delayOn = static_cast<float>(ostov::Random::Shared().Range(1, 4));
    }
  }
}

OSTOV_DESCRIBE(CigaretteBehavior) {
  type.Field("minIntensity", &CigaretteBehavior::minIntensity)
      .Field("maxIntensity", &CigaretteBehavior::maxIntensity)
      .Field("middleIntensity", &CigaretteBehavior::middleIntensity)
      .Field("delayOn", &CigaretteBehavior::delayOn)
      .Field("delayOff", &CigaretteBehavior::delayOff)
      .Field("skinnedMeshRenderer", &CigaretteBehavior::skinnedMeshRenderer)
      .Field("riflelMeshRenderer", &CigaretteBehavior::riflelMeshRenderer);
  type.Method("SetVisible", &CigaretteBehavior::SetVisible);
}

}  // namespace talvorek

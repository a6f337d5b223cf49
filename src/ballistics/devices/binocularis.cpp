/*
 * Sets up the zoomable binoculars and moves their magnification. InitIncrease fills the step list
 * and the zoom range; the step controls look up the current magnification in the list by exact
 * value, while ZoomBy and ZoomToMaximum work from the range and can leave it off the steps. The
 * night-vision state is passed to the current WeaponScene.
 */
#include "ballistics/devices/binocularis.h"

#include <algorithm>

#include "ballistics/rifles/weapon_scene.h"
#include "core/weapon_state.h"

namespace talvorek {

void BaseBinocularis::NightVision() {
  if (!_isNightVisionEnable || !WeaponScene::Current) return;
  // False is sent on as well, so the effect goes off only when this runs again after aiming ends
  // or the switch changes.
  WeaponScene::Current->SetNightVisionEffect("SkopeCameraBinocularis", WeaponState::IsAiming() && _isNightVisionOn);
}

void BaseBinocularis::InitIncrease(float from, float to, int minZoom, int maxZoom) {
  _increaseRate.clear();
  // Multiples of 0.5 are exact in a float, so the last step is reached and StepIndex can compare
  // for equality: 8 to 12 gives nine steps.
  for (float rate = from; rate <= to; rate += 0.5F) _increaseRate.push_back(rate);
  _currentIncreaseRate = from;
  _isZoomedScope = true;
  _minZoom = minZoom;
  _maxZoom = maxZoom;
}

x8_Binoclularis::x8_Binoclularis() {
  InitIncrease(8, 12, 8, 12);
  SetIsRangeDetector(true);
}

x8_Binocularis_Speed::x8_Binocularis_Speed() {
  InitIncrease(8, 20, 8, 24);
  SetIsRangeDetector(true);
  SetIsSpeedDetector(true);
}

namespace {

// Index of the current magnification among the steps, or -1.
int StepIndex(const IConcreteBinocularis& binoculars) {
  const auto& steps = binoculars.IncreaseRate();
  auto found = std::find(steps.begin(), steps.end(), binoculars.CurrentIncreaseRate());
  return found == steps.end() ? -1 : static_cast<int>(found - steps.begin());
}

}  // namespace

void ZoomStepUp(IConcreteBinocularis& binoculars) {
  if (!binoculars.IsZoomedScope()) return;
  const int index = StepIndex(binoculars);
  // An empty step list also ends here, so the modulo below never divides by zero.
  if (index < 0) return;
  const auto& steps = binoculars.IncreaseRate();
  binoculars.SetCurrentIncreaseRate(steps[(index + 1) % steps.size()]);
}

void ZoomStepDown(IConcreteBinocularis& binoculars) {
  if (!binoculars.IsZoomedScope()) return;
  const int index = StepIndex(binoculars);
  if (index < 0) return;
  const auto& steps = binoculars.IncreaseRate();
  // Adding the size before subtracting 1 keeps the unsigned sum from passing below zero: with nine
  // steps, index 0 gives 8, the last step.
  binoculars.SetCurrentIncreaseRate(steps[(index + steps.size() - 1) % steps.size()]);
}

void ZoomToMinimum(IConcreteBinocularis& binoculars) {
  if (!binoculars.IsZoomedScope() || binoculars.IncreaseRate().empty()) return;
  binoculars.SetCurrentIncreaseRate(binoculars.IncreaseRate().front());
}

void ZoomToMaximum(IConcreteBinocularis& binoculars) {
  if (!binoculars.IsZoomedScope()) return;
  binoculars.SetCurrentIncreaseRate(static_cast<float>(binoculars.MaxZoom()));
}

void ZoomBy(IConcreteBinocularis& binoculars, float amount) {
  if (!binoculars.IsZoomedScope()) return;
  binoculars.SetCurrentIncreaseRate(std::clamp(binoculars.CurrentIncreaseRate() + amount,
                                               static_cast<float>(binoculars.MinZoom()),
                                               static_cast<float>(binoculars.MaxZoom())));
}

}  // namespace talvorek

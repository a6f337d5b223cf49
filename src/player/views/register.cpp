/*
 * Adds the view components to the type registry handed in, one call for each type.
 */
#include "player/register.h"
#include "engine/scene/registry.h"
#include "player/views/on_aim.h"
#include "player/views/on_aim_binocularis.h"
#include "player/views/range_finder.h"
#include "player/views/thermal_bodies.h"
#include "player/views/vision_effects.h"

namespace talvorek::player {

// A derived view needs its own line: OnAimBinocularis and OnAimMeteo are added beside OnAim,
// although their descriptions extend it.
void RegisterViews(ostov::TypeRegistry& registry) {
  registry.Add<OnAim>();
  registry.Add<OnAimBinocularis>();
  registry.Add<OnAimMeteo>();
  registry.Add<VisionEffect>();
  registry.Add<Nightvision>();
  registry.Add<HeatVision>();
  registry.Add<ThermalVision>();
  registry.Add<NightVisionImageEffect>();
  registry.Add<SkopeViewPort>();
  registry.Add<ThermalVisionPlayerEventReceiver>();
  registry.Add<ThermalBody>();
  registry.Add<RangeFinder>();
}

}  // namespace talvorek::player

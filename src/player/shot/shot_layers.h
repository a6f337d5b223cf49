#pragma once
// Physics layers and reaches of the shot.

#include <cstdint>

#include "player/hits/collision_detector_script.h"

namespace talvorek {

// What bullets and the binoculars' range finder hit.
inline constexpr uint32_t kBulletLayers = CollisionDetectorScript::HitLayerMask;
// Layer 25 alone: the rays that look for a target to follow in slow motion.
inline constexpr uint32_t kSlowMotionLayers = 0x2000000U;
// A slow-motion target's root object lies on this layer.
inline constexpr int kSlowMotionRootLayer = 31;
// The bullet in flight, its tracer and the trail it leaves in slow motion: what the bullet
// camera's close-up draws over its view.
inline constexpr int kBulletCloseUpLayer = 15;

inline constexpr float kRangeFinderReach = 4000;      // m
inline constexpr float kSlowMotionSightReach = 4000;  // m
inline constexpr float kSegmentOverreach = 0.1F;      // m a segment's ray reaches past its end
inline constexpr float kSlowMotionLead = 20;          // m before the target at which following may begin

// The benchrest range's ground, told of every bullet that hits nothing.
inline constexpr const char* kBenchrestTerrain = "BenchrestTerrain";

}  // namespace talvorek

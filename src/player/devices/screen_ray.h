#pragma once
// Taps on things in the world: the weather station's keys and its mode button are 3D parts of
// the device in hand, found by a short ray from the main camera through the tapped point.

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics_scene.h"

namespace ostov {
class World;
}

namespace talvorek {

// The layer "SceneButtons": buttons on scene models that answer a tap.
inline constexpr int kSceneButtonsLayer = 26;
// What a ray hits unless told otherwise: every layer but 2, which rays ignore.
inline constexpr ostov::LayerMask kDefaultRayLayers = ~ostov::LayerBit(2);

// Where the mouse or a finger went down in this frame, in screen px.
std::vector<ostov::Vec2> TapsThisFrame(const ostov::World& world);
// The first collider that a ray from the main camera through `tap` meets within `reach` metres.
std::optional<ostov::PhysicsHit> TapHit(ostov::World& world, ostov::Vec2 tap, float reach, ostov::LayerMask layers);

}  // namespace talvorek

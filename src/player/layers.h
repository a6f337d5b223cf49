#pragma once
// The physics and drawing layers of the player rig, by the names its scenes use. Cameras pick
// what they draw by these (the scope view hides the held rifle and the hands from the main
// camera while aiming; the reticle camera draws only the reticle).

#include <cstdint>

namespace talvorek::Layers {

inline constexpr int UI = 5;              // the HUD: the fire button's object lies here
inline constexpr int Weapon = 8;          // the held rifle, binoculars and weather station
inline constexpr int Player = 9;          // the player's body and its look rotator
inline constexpr int Hand = 10;           // the arms
inline constexpr int Wheels = 11;         // the turret wheels of the HUD
inline constexpr int WheelStub = 12;      // the frame behind the wheels
inline constexpr int SightReticel = 13;   // the reticle, seen only by the reticle camera
inline constexpr int SkopeViewPort = 14;  // the eyepiece that shows the scope picture on the model

constexpr std::uint32_t Bit(int layer) { return 1U << static_cast<unsigned>(layer); }

}  // namespace talvorek::Layers

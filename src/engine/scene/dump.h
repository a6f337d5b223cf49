#pragma once
// A readable listing of the world for developers and scripted plays: every scene, and in it
// every object indented under its parent with its components.
//
//   scene Range (active)
//     Camera: Camera, AudioListener
//       Scope [inactive]: Reticle (disabled)

#include <string>

namespace ostov {

class World;

std::string DumpWorld(const World& world);

}  // namespace ostov

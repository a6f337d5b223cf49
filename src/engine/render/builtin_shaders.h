#pragma once
// The engine's own shader programs.

#include <string>

namespace ostov {

class ShaderLibrary;

void AddBuiltinShaders(ShaderLibrary& library);
// The per-camera uniform block and the shared lighting, fog and tone-curve functions.
const std::string& FramePreludeSource();
// The vertex inputs of every mesh: its own attributes and, when drawn as copies, each copy's
// three matrix rows and tint.
const std::string& MeshInputsSource();
// The vertex stage of every full-screen effect: one triangle over the screen, `v_uv` 0..1.
const std::string& EffectVertexSource();

}  // namespace ostov

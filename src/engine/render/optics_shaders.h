#pragma once
// Shader programs of optics: reticles drawn in the angles of the camera that sees them, the
// night-vision and thermal pictures, and the thermal mode's replacement program.
//
//   "optics/reticle"          a reticle in milliradians (see the properties in the source), or a
//                             picture (BaseMap) with the RETICLE_MAP keyword
//   "optics/thermal"          replacement program for a thermal camera: heat from a material's
//                             tag and its _ThermalMin, _ThermalMax, _ThermalPowExponent and
//                             _EmissiveIntensity, marked in alpha for the thermal pictures
//   "Hidden/NightVision"      effect: _NoiseTex, _LuminanceThreshold, _ColorAmplification, _LightTreshold
//   "Hidden/ThermalVision"    effect, white hot: _NoiseTex, _ColorAmplification
//   "Hidden/ThermalVision2"   effect, a heat palette: _NoiseTex, _ColorAmplification
//   "optics/lens_night"       effect, a round intensified field: _Luminance, _LensRadius
//   "optics/eyepiece"         effect, the scope's picture darkened toward its rim

namespace ostov {

class ShaderLibrary;

void AddOpticsShaders(ShaderLibrary& library);

}  // namespace ostov

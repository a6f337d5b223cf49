#pragma once
// The shaders of the far trees.

namespace ostov {

class ShaderLibrary;

// "world/far_trees": instanced pictures that turn to the eye, lit once per corner. A far tree
// shows no shadow of its own and its picture carries its shading, so what is left for each pixel
// is the picture, the snow on it and the haze: far less than the lit meshes' work, which a
// software rasteriser pays for every pixel of every picture in a magnified view of the woods.
// The snow's own picture is read only with SNOW, for the same reason.
void AddForestShaders(ShaderLibrary& library);

}  // namespace ostov

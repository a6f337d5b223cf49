#pragma once
// Art described in content files: models (meshes from recipes, below "models") and materials
// (below "materials"), loaded through the shared resources as kinds "mesh" and "material".
//
// A model lists its pieces; each is one recipe, placed, and becomes a part of the mesh:
//
//   pieces:
//     - box: [1.2, 1.2, 0.05]          # or cylinder, cone, sphere, plane, lathe, extrude, loft
//                                      # (extrude: {outline, depth, smooth, holes: [outline, ...]})
//       bevel: 0.01                    # boxes round their edges, extrusions chamfer their faces
//       position: [0, 1, 0]            # metres; rotation: Euler degrees; scale: factors
//       material: materials/wood       # the part's material, unless the renderer names one
//       part: 0                        # joins an earlier part instead of starting its own
//       sway: 0.8                      # how freely its vertices move in the wind, 0..1
//       bone: 3                        # a skinned model's piece, written in that bone's frame
//
// Every model also gets a plainer level for distance, made from the same pieces (see ModelRecipe).
//
// A material names its shader, keywords, state, properties and textures:
//
//   shader: lit
//   keywords: [ALPHA_TEST]
//   cull: back                         # back, front, none
//   blend: opaque                      # opaque, alpha, additive
//   depthBias: [-1, -4]                # slope and constant depth offset, for decals
//   properties: {BaseColor: [0.55, 0.42, 0.25, 1], Smoothness: 0.3}
//   textures:
//     BaseMap: {noise: {size: 256, cells: 8, low: [...], high: [...]}}   # or wood, checker,
//                                                    # rings, svg: {file, size}, or a picture's path

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/mesh_data.h"

namespace ostov {

class DataNode;
class Material;
class Resources;

struct ModelRecipe {
  MeshData mesh;
  std::vector<std::string> partMaterials;  // per part, a material path or empty
  // The same model with fewer facets on its round pieces and without its pieces too thin to see,
  // drawn in its place from `plainFrom` metres off (at magnification 1), where the difference is
  // under a pixel. Its parts are the model's, some perhaps empty; its box may be smaller. With
  // `plainFrom` infinite there is none: the model has nothing that distance would hide.
  MeshData plain;
  float plainFrom = std::numeric_limits<float>::infinity();
};

// Both throw ContentError naming file and line.
ModelRecipe ModelFromData(const DataNode& file);
std::shared_ptr<Material> MaterialFromData(const DataNode& file, Resources& resources);

// Registers the "mesh" and "material" kinds and the checks of their folders.
void AddRenderResources(Resources& resources);

}  // namespace ostov

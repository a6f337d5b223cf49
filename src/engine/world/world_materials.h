#pragma once
// The art of the landscape, made from recipes on first use: the ground's, sky's and
// precipitation's materials, and the tree, impostor and grass meshes with theirs.

#include <memory>

namespace ostov {

class Material;
class MeshAsset;
class ShaderLibrary;
class TextureAsset;

// The shaders the landscape draws with; call once for each shader library.
void AddWorldShaders(ShaderLibrary& library);

std::shared_ptr<Material> MakeTerrainMaterial(std::shared_ptr<TextureAsset> paint, float size);
std::shared_ptr<Material> MakeSkyMaterial();
// `count` streaks or flakes in a box that follows each camera.
std::shared_ptr<MeshAsset> MakePrecipitationMesh(int count);
std::shared_ptr<Material> MakePrecipitationMaterial(bool snow);

struct PlantArt {
  std::shared_ptr<MeshAsset> mesh;
  std::shared_ptr<Material> material;
  // For a mesh of two parts, the first solid and the second cut by `material`'s alpha: the
  // first part's material, which cuts nothing away. Null for a mesh drawn whole by `material`.
  std::shared_ptr<Material> solid;
};
// A spruce about 1 m tall (scaled per tree), its branches free to sway; its boughs and the
// fringe of needle tips at their rim are the two parts of its mesh.
PlantArt PineArt();
// The same tree with fewer tiers and branches, for the middle distance, its needles' fringe
// left whole.
PlantArt PineMiddleArt();
// The same tree far off: a picture of it that turns to the eye, lit by the sun from wherever it
// stands and white with snow as `Snow` (0..1) asks. Its material lies in no shadow; the one
// below lies in the sun's shadows, at the cost of reading them at every pixel.
PlantArt PineImpostorArt();
std::shared_ptr<Material> PineImpostorShadedMaterial();
// A card of single grass blades, 0.8 m wide and 0.5 m tall, standing upright.
PlantArt GrassArt();
// A cloth of `columns` x `rows` cells; the material for a flag of this colour.
std::shared_ptr<Material> MakeClothMaterial(unsigned rgb);

}  // namespace ostov

#pragma once
// The ground of a scene: heights from a recipe (with the level areas, set heights and roads
// of the shaping components below it), drawn as a tree of square patches, each of the same
// number of cells: near the eye small ones with every sample, farther off (distance divided by
// magnification) larger ones with fewer, so that the far land takes a few draws. How far off a
// coarser patch takes over follows how far it stands off the true ground, as seen from the eye:
// smooth land goes coarse soon, hills keep their outline. Coloured by its
// own shader, with a collider that splits its cells as the drawn ground does, and the height
// content stands on.
//
// The terrain's corner sample lies at its object's position plus Origin; the ground spreads
// Size along +x and +z from there. Heights are metres above the object. Content keeps the
// terrain's object at the world's origin and gives the corner as Origin, so that the shaping
// objects below it stand at their world positions.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/components.h"
#include "engine/world/terrain_recipe.h"

namespace ostov {

class Material;
class MeshAsset;
class TextureAsset;

// Shapes the ground of the terrain it lies below.
// A level rectangle centred on its object, at its object's height.
class TerrainFlat : public Component {
 public:
  OSTOV_COMPONENT(TerrainFlat)
  Vec2 Size{20, 20};   // metres along the object's x and z
  float Falloff = 30;  // metres over which it blends into the land
  bool Paint = true;   // shown as kept, mown ground
};

// The ground round its object is at the object's height.
class TerrainHeight : public Component {
 public:
  OSTOV_COMPONENT(TerrainHeight)
  float Radius = 5;    // metres
  float Falloff = 20;  // metres
};

// A road through world points (x, z; y unused) levelled across its width.
class TerrainRoad : public Component {
 public:
  OSTOV_COMPONENT(TerrainRoad)
  std::vector<Vec3> Points;
  float Width = 4;     // metres
  float Falloff = 12;  // metres
};

class Terrain : public RenderSource {
 public:
  OSTOV_COMPONENT(Terrain)

  int Samples = 1025;  // per side, 2..4097
  float Size = 8192;   // metres per side
  Vec2 Origin{0};      // metres from the object to the corner sample along x and z
  int Seed = 1;
  float HeightScale = 2000;  // metres that a normalised height of 1 stands for
  float BaseHeight = 0;      // metres
  float HillHeight = 12;
  float HillScale = 700;
  float MountainHeight = 900;
  float MountainScale = 2400;
  Vec2 ValleyCentre{0};  // world x, z
  float ValleyAxis = 0;  // degrees from +x toward +z
  Vec2 ValleyHalfSize{2500, 600};
  float ValleyShoulder = 1400;
  // A patch is drawn coarser where its error, seen from the eye, stays within PixelError, but
  // no nearer than this: metres (distance / magnification, to the nearest point of a patch) from
  // which the first coarser level may take over on smooth ground; each next level at twice it.
  float DetailDistance = 125;
  // Screen pixels, on a picture 720 lines tall at the field of view where magnification counts
  // as 1, by which the drawn ground may stand off the true ground: smaller draws finer.
  float PixelError = 6;
  // Metres (distance / magnification) past which the ground is drawn from its broad paint alone,
  // without the fine noises; they fade out over the last half.
  float BaseMapDistance = 400;
  // The same three in a view that looks closely (a sight held to the eye), where things stand on
  // the ground far out and the eye studies it. Its distances are divided by a magnification many
  // times over, so that the wide view's nearest take-over would keep the finest patches out to
  // kilometres even on level ground: there the pixel error decides from much nearer.
  float ClosePixelError = 1.5F;
  float CloseBaseMapDistance = 2000;
  float CloseDetailDistance = 25;
  // The display colour that unmown ground leans to near the eye, by its alpha (0..1), before its
  // grain darkens it a little: the tone of the sward a meadow's grass stands in, so that the
  // clumps' feet melt into the ground.
  Vec4 Sward{0.33F, 0.34F, 0.185F, 0};
  int Layer = 0;

  // The world point of the corner sample, at the object's height.
  Vec3 Corner() const;
  // Heights, metres above the object; edits through SetHeights.
  const Heightmap& Heights() const { return *_heights; }
  // Height of the ground at a world point, metres (world y).
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
  // How much of a road or kept ground lies at a world point, 0..1.
  float PaintAt(float x, float z) const;

  // The height map as blocks of normalised heights (0 the object's height, 1 HeightScale above
  // it); x counts samples along world x, y along world z; blocks are rows of `width`, y outer.
  int Resolution() const { return _heights->Samples(); }
  std::vector<float> GetHeights(int x, int y, int width, int height) const;
  // Writes a block; samples that fall outside the map are skipped. Drawing and the collider
  // follow before the next physics step and frame.
  void SetHeights(int x, int y, int width, const std::vector<float>& heights);
  // Replaces the whole map (of the same resolution or not).
  void SetHeightmap(Heightmap heights);

  // Regenerates from the recipe fields and the shaping components.
  void Rebuild();

  // Things drawn on the ground read its season and wetness from here (0..1 each).
  struct Look {
    float snow = 0;
    float autumn = 0;
    float wetness = 0;
  };
  Look Surface;

  void Submit(RenderScene& scene) override;
  void Prepare(Renderer& renderer) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // A patch of the tree: level 0 draws every sample, each level up covers twice the span
  // with every other sample of the level below.
  struct Patch {
    std::shared_ptr<MeshAsset> mesh;
    Bounds bounds;
    int level = 0;
    int parent = -1;   // index in _patches; -1 for the root
    float error = 0;   // metres the true ground stands off this patch, or off any below it, at most
    bool mown = true;  // kept grass lies somewhere on it
  };
  TerrainRecipe Recipe() const;
  void MakeMaterials();
  void Apply();
  void BuildPatches();
  void AddPatch(int level, int x0, int z0, int parent);
  // Metres by which a coarser neighbour's edge can pass from sample (x, z) on the border of the
  // patch of `level` over samples [x0, x1] x [z0, z1].
  float EdgeGap(int level, int x, int z, int x0, int z0, int x1, int z1) const;
  // Metres by which the true ground dips below the patch's own edge, drawn every `stride`-th
  // sample, on the stretches of the border on either side of sample (x, z).
  float EdgeDip(int x, int z, int stride, int x0, int z0, int x1, int z1) const;
  // Metres (distance / magnification) from which a patch of `level` whose error is `error`
  // metres is fine enough, where the ground may stand `pixelError` pixels off and the first
  // coarser level may take over from `detailDistance`.
  float LevelDistance(int level, float error, float pixelError, float detailDistance) const;
  // Whether kept grass lies anywhere the ground's shader reads the paint over the patch of
  // samples [x0, x1] x [z0, z1]; its filtered reads reach one sample past each side.
  bool KeptGrassWithin(int x0, int z0, int x1, int z1) const;
  void UpdateCollider();

  std::shared_ptr<Heightmap> _heights = std::make_shared<Heightmap>(2, 1.0F);
  std::shared_ptr<TextureAsset> _paint;
  std::shared_ptr<TextureAsset> _normals;  // one texel a height sample, made with the patches
  Image _paintImage;
  // For the views that pass over the ground, then for those that look closely; for ground with
  // kept grass on it, then for ground without: the full ground, then the plainer variants for
  // ground past the single blades, past the tufts and past the grain (the last one serves both).
  std::array<std::array<std::array<std::shared_ptr<Material>, 4>, 2>, 2> _materials;
  std::vector<Patch> _patches;
  std::vector<std::vector<float>> _errors;  // per level, metres, a row of patches at a time
  // While the patches are made: per count of samples along x and z, the first patch of that shape.
  std::map<std::pair<int, int>, std::shared_ptr<const MeshAsset>> _shapes;
  // While the patches are made: per sample, how many samples up to it along both axes (the
  // sample itself among them) hold kept grass; one row and column of zeros before the first.
  std::vector<std::uint32_t> _keptCounts;
  bool _meshesStale = true;
  bool _colliderStale = true;
};

}  // namespace ostov

#pragma once
// A set of decals drawn in one batch with one material: bullet holes on walls and ground, blood
// on bodies. Each decal is cut once, when it is placed, from the surface under its projector;
// those on a skin keep the skin's bone weights and bend with it. The set keeps at most
// MaxDecals, dropping the oldest first.

#include <memory>
#include <string>
#include <vector>

#include "engine/effects/decal_cutter.h"
#include "engine/render/components.h"
#include "engine/scene/handle.h"

namespace ostov {

class Material;
class MeshAsset;
class SpareMeshes;
class TerrainCollider;

class DecalSet : public RenderSource {
 public:
  OSTOV_COMPONENT(DecalSet)

  int MaxDecals = 50;                       // 1..
  int AtlasColumns = 4;                     // cells across the material's picture, 1..
  int AtlasRows = 4;                        // cells down it, 1..
  std::shared_ptr<Material> DecalMaterial;  // null: bullet holes
  std::string MaterialPath;                 // a material file, loaded at start

  AtlasGrid Atlas() const { return {AtlasColumns, AtlasRows}; }
  int CellCount() const { return Atlas().Count(); }

  // Each returns the new decal's number, or 0 when nothing under the projector took it.
  int AddOnMesh(const DecalProjector& projector, const MeshData& mesh, const Mat4& meshToWorld);
  int AddOnTerrain(const DecalProjector& projector, const HeightfieldShape& field, const Mat4& fieldToWorld);
  // On a terrain collider's field, which starts at the collider's corner in its object.
  int AddOnTerrain(const DecalProjector& projector, const TerrainCollider& ground);
  int AddOnSkin(const DecalProjector& projector, SkinnedMeshRenderer& skin);
  // On whatever `target` is drawn or stands as: its terrain collider, its skin, or its mesh.
  int AddOn(const DecalProjector& projector, Object& target);

  bool Contains(int id) const;
  void Remove(int id);
  void Clear();
  int Count() const { return int(_decals.size()); }
  // The triangles of every decal not on a skin, in this object's space.
  MeshData StaticGeometry() const;

  void Submit(RenderScene& scene) override;
  // The material's variants, and spare meshes for the first holes.
  void Prepare(Renderer& renderer) override;
  ~DecalSet() override;

 protected:
  void Start() override;

 private:
  struct Decal {
    int Id = 0;
    DecalPiece Piece;
    Handle<SkinnedMeshRenderer> Skin;  // empty: the piece is in this object's space
  };
  struct SkinBatch {
    Handle<SkinnedMeshRenderer> Skin;
    std::shared_ptr<MeshAsset> Geometry;
    std::vector<Mat4> Bones;
  };

  int Keep(DecalPiece piece, Handle<SkinnedMeshRenderer> skin);
  void Rebuild();
  // `mesh` with `data` in it; null takes a spare or makes one.
  std::shared_ptr<MeshAsset> Refill(std::shared_ptr<MeshAsset> mesh, MeshData data);
  const Material* MaterialInUse() const;

  std::vector<Decal> _decals;  // oldest first
  int _nextId = 1;
  bool _dirty = false;
  std::shared_ptr<MeshAsset> _static;
  bool _staticEmpty = true;  // _static is kept, empty, once its decals are gone
  std::weak_ptr<SpareMeshes> _spares;
  std::vector<SkinBatch> _skins;
};

}  // namespace ostov

/*
 * Keeps the decals cut for one object and submits them as few merged meshes: one for pieces on
 * still surfaces and one for each skin. The adding methods cut at once and pass the piece to Keep,
 * which marks the set dirty; Submit rebuilds the merged meshes when it next runs, so several
 * changes between two submits cost one rebuild. Meshes are refilled where possible, and otherwise
 * taken from the renderer's spares, which Prepare makes known and the destructor gives back to.
 */
#include "engine/effects/decal_set.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/effects/effect_pictures.h"
#include "engine/physics/colliders.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/spare_meshes.h"
#include "engine/scene/object.h"

namespace ostov {

namespace {

// Per bone, from the skin's bind-pose space to the world.
std::vector<Mat4> BonesToWorld(const SkinnedMeshRenderer& skin) {
  // Starts with the skin object's matrix for each bone, so a bone whose object is gone leaves its
  // vertices placed by the mesh.
  std::vector<Mat4> bones(skin.Bones.size(), skin.GetObject().WorldMatrix());
  for (std::size_t i = 0; i < skin.Bones.size(); ++i) {
    const Object* bone = skin.Bones[i].Get();
    if (bone == nullptr) continue;
    bones[i] = bone->WorldMatrix() * (i < skin.BindPoses.size() ? skin.BindPoses[i] : Mat4(1));
  }
  return bones;
}

}  // namespace

void DecalSet::Start() {
  if (!MaterialPath.empty()) DecalMaterial = Resources::Shared().Load<Material>(MaterialPath, "material");
}

int DecalSet::AddOnMesh(const DecalProjector& projector, const MeshData& mesh, const Mat4& meshToWorld) {
  // The inverse of this object's matrix brings the piece into this object's space. It therefore
  // moves with this object, not with the mesh it was cut from.
  return Keep(CutMesh(projector, mesh, meshToWorld, glm::inverse(GetObject().WorldMatrix()), Atlas()), {});
}

int DecalSet::AddOnTerrain(const DecalProjector& projector, const HeightfieldShape& field, const Mat4& fieldToWorld) {
  return Keep(CutTerrain(projector, field, fieldToWorld, glm::inverse(GetObject().WorldMatrix()), Atlas()), {});
}

int DecalSet::AddOnTerrain(const DecalProjector& projector, const TerrainCollider& ground) {
  // The shift by Center is applied first, in the collider's space, and the object's matrix then
  // takes the result to the world.
  const Mat4 fieldToWorld = ground.GetObject().WorldMatrix() * glm::translate(Mat4(1), ground.Center());
  return AddOnTerrain(projector, ground.Heightfield(), fieldToWorld);
}

int DecalSet::AddOnSkin(const DecalProjector& projector, SkinnedMeshRenderer& skin) {
  // Must come before the check, since Geometry may be filled only by this call.
  skin.LoadFromContent();
  if (skin.Geometry == nullptr) return 0;
  const std::vector<Mat4> bones = BonesToWorld(skin);
  return Keep(CutSkin(projector, skin.Geometry->Data(), bones, skin.GetObject().WorldMatrix(), Atlas()),
              Handle<SkinnedMeshRenderer>(&skin));
}

int DecalSet::AddOn(const DecalProjector& projector, Object& target) {
  // The first component found decides: an object with both a terrain collider and a mesh is cut by
  // its heightfield.
  if (auto* terrain = target.GetComponent<TerrainCollider>()) return AddOnTerrain(projector, *terrain);
  if (auto* skin = target.GetComponent<SkinnedMeshRenderer>()) return AddOnSkin(projector, *skin);
  if (auto* renderer = target.GetComponent<MeshRenderer>()) {
    renderer->LoadFromContent();
    if (renderer->Geometry != nullptr) return AddOnMesh(projector, renderer->Geometry->Data(), target.WorldMatrix());
  }
  return 0;
}

int DecalSet::Keep(DecalPiece piece, Handle<SkinnedMeshRenderer> skin) {
  // Tested before room is made, so a projector that hit nothing does not push out an older decal.
  // With MaxDecals at 3 and three kept, a fourth piece drops the oldest; a limit of 0 or less
  // still keeps one.
  if (piece.indices.empty()) return 0;
  while (!_decals.empty() && int(_decals.size()) >= std::max(1, MaxDecals)) _decals.erase(_decals.begin());
  const int id = _nextId++;
  _decals.push_back({id, std::move(piece), std::move(skin)});
  _dirty = true;
  return id;
}

bool DecalSet::Contains(int id) const {
  return std::any_of(_decals.begin(), _decals.end(), [id](const Decal& d) { return d.Id == id; });
}

void DecalSet::Remove(int id) {
  // Removing an unknown id, such as one already pushed out by newer decals, causes no rebuild.
  if (std::erase_if(_decals, [id](const Decal& d) { return d.Id == id; }) > 0) _dirty = true;
}

void DecalSet::Clear() {
  _decals.clear();
  _dirty = true;
}

MeshData DecalSet::StaticGeometry() const {
  MeshData mesh;
  for (const Decal& d : _decals)
    if (!d.Skin) mesh.Append(d.Piece);
  return mesh;
}

std::shared_ptr<MeshAsset> DecalSet::Refill(std::shared_ptr<MeshAsset> mesh, MeshData data) {
  // Tries the cheapest source first: the mesh already held, then a spare, then a new asset when
  // the pool is gone or was never set.
  if (mesh != nullptr) {
    mesh->Replace(std::move(data));
    return mesh;
  }
  if (auto spares = _spares.lock()) return spares->Take(std::move(data), "decals of " + GetObject().Name);
  auto made = std::make_shared<MeshAsset>(std::move(data));
  made->name = "decals of " + GetObject().Name;
  return made;
}

void DecalSet::Rebuild() {
  _dirty = false;
  // The meshes on the GPU stay and take the new geometry: a new hole refills them.
  MeshData still = StaticGeometry();
  _staticEmpty = still.indices.empty();
  // Once made, the still mesh is kept even when its last decal goes, and is refilled by the next
  // one; Submit skips it meanwhile through _staticEmpty.
  if (!_staticEmpty || _static != nullptr) _static = Refill(std::move(_static), std::move(still));
  // Set aside because the batches are formed anew from the decals, while their meshes can serve
  // again.
  std::vector<SkinBatch> old = std::move(_skins);
  _skins.clear();
  std::vector<MeshData> merged;
  for (const Decal& d : _decals) {
    if (!d.Skin) continue;
    auto batch =
        std::find_if(_skins.begin(), _skins.end(), [&](const SkinBatch& b) { return b.Skin.Get() == d.Skin.Get(); });
    if (batch == _skins.end()) {
      // The insert may move the vector's storage, so `batch` takes the returned iterator. `merged`
      // grows in step, so one index serves both vectors.
      batch = _skins.insert(_skins.end(), SkinBatch{d.Skin, nullptr, {}});
      merged.emplace_back();
    }
    merged[std::size_t(batch - _skins.begin())].Append(d.Piece);
  }
  for (std::size_t i = 0; i < _skins.size(); ++i) {
    std::shared_ptr<MeshAsset> reused;
    // Any old mesh will do for any skin, since its contents are replaced. Going from three skins
    // to two reuses two meshes and leaves one in `old` for the pool.
    if (!old.empty()) {
      reused = std::move(old.back().Geometry);
      old.pop_back();
    }
    _skins[i].Geometry = Refill(std::move(reused), std::move(merged[i]));
  }
  if (auto spares = _spares.lock())
    for (SkinBatch& gone : old) spares->Give(std::move(gone.Geometry));
}

void DecalSet::Prepare(Renderer& renderer) {
  // Covers a set whose path is given but whose material is not loaded yet, so that the right
  // material is prepared and not the default one.
  if (DecalMaterial == nullptr && !MaterialPath.empty()) Start();
  const Material& material = *MaterialInUse();
  // Holes on walls and ground, and on bodies, which bend with the skin.
  renderer.Prepare(material, false, false);
  renderer.Prepare(material, true, false);
  // Once the pool is known and alive this is passed over, so repeated calls do not ask for more
  // meshes.
  if (_spares.expired()) {
    _spares = renderer.Spares();
    // The first hole on still things, and on one body.
    renderer.Spares()->Want(2);
  }
}

DecalSet::~DecalSet() {
  // The pool is held weakly: if it is gone before this set, the meshes are simply released with
  // their pointers.
  auto spares = _spares.lock();
  if (spares == nullptr) return;
  spares->Give(std::move(_static));
  for (SkinBatch& batch : _skins) spares->Give(std::move(batch.Geometry));
}

const Material* DecalSet::MaterialInUse() const {
  return DecalMaterial != nullptr ? DecalMaterial.get() : DefaultDecalMaterial().get();
}

void DecalSet::Submit(RenderScene& scene) {
  // Has to run before any item is filled, as it may replace the meshes the items point to.
  if (_dirty) Rebuild();
  RenderItem item;
  item.material = MaterialInUse();
  item.layer = GetObject().Layer;
  item.castShadows = false;
  if (_static != nullptr && !_staticEmpty) {
    item.mesh = &_static->Gpu();
    item.world = GetObject().WorldMatrix();
    scene.items.push_back(item);
  }
  for (SkinBatch& batch : _skins) {
    const SkinnedMeshRenderer* skin = batch.Skin.Get();
    // A batch whose skin has gone is left undrawn.
    if (skin == nullptr || batch.Geometry == nullptr) continue;
    const Mat4 world = skin->GetObject().WorldMatrix();
    const Mat4 toMesh = glm::inverse(world);
    batch.Bones = BonesToWorld(*skin);
    Bounds bounds;
    for (Mat4& bone : batch.Bones) {
      // Read while the matrix still leads to the world, as the bounds are in world space. The next
      // line takes it into the mesh's space, so that item.world times the bone gives the world
      // matrix again.
      bounds.Add(Vec3(bone[3]));
      bone = toMesh * bone;
    }
    // The bounds so far hold single points, so they grow on each side by both radii: 0.1 and 0.9
    // add 1 metre.
    const float reach = batch.Geometry->LocalBounds().Radius() + skin->Geometry->LocalBounds().Radius();
    bounds.min -= Vec3(reach);
    bounds.max += Vec3(reach);
    item.mesh = &batch.Geometry->Gpu();
    item.world = world;
    item.bones = batch.Bones;
    item.bounds = bounds;
    scene.items.push_back(item);
  }
}

OSTOV_DESCRIBE(DecalSet) {
  type.Extends<RenderSource>();
  type.Field("MaxDecals", &DecalSet::MaxDecals)
      .Field("AtlasColumns", &DecalSet::AtlasColumns)
      .Field("AtlasRows", &DecalSet::AtlasRows);
  // Binds the path and not the loaded material, which Start or Prepare fetches from it.
  type.Resource("Material", &DecalSet::MaterialPath, "material");
  type.Method("Clear", &DecalSet::Clear);
}

}  // namespace ostov

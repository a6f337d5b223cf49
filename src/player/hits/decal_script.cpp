/*
 * Owns up to three decal sets and places projectors in them: blood on skinned meshes, holes on
 * ordinary meshes and holes on terrain. Start spawns the sets; BulletDecalGen and BloodDecaleGen
 * then make room in their list, build a projector and store the new id together with its set.
 * Blood has a list to itself, while mesh and terrain holes share the other and so count against
 * one limit. With IsDynamicDecal, Start makes just the mesh set and parents it to this object.
 */
#include "player/hits/decal_script.h"

#include "core/game_settings.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/effects/decal_set.h"
#include "engine/physics/colliders.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/hits/effect_spawn.h"

namespace talvorek {

namespace {

bool SceneHasTerrain(const ostov::World& world) { return world.FindFirst<ostov::TerrainCollider>() != nullptr; }

// The surface's outward normal where the bullet struck. A ray that grazes the ground may be handed
// the face from below; the ground always faces up.
ostov::Vec3 SurfaceNormal(const HitInfo& hit) {
  ostov::Vec3 normal(hit.RaycastHit.Ray.Normal);
  // A normal this short counts as missing, and the reversed bullet direction stands in for it.
  if (glm::length(normal) < 0.5F) return -hit.Direction;
  // Only terrain is flipped: (0, -1, 0) becomes (0, 1, 0) on the ground, while the underside of a
  // mesh keeps its downward normal.
  if (normal.y < 0 && dynamic_cast<const ostov::TerrainCollider*>(hit.RaycastHit.Collider.Get()) != nullptr)
    normal = -normal;
  return glm::normalize(normal);
}

}  // namespace

// Each pair is a first cell and an end. Common runs up to 7, where Glass begins, and Glass up to
// 10, where Metall begins; Wood stands apart from 16. Changing one bound means checking its
// neighbour.
std::pair<int, int> DecalScript::CellsOf(DecalStyle style) {
  switch (style) {
    case DecalStyle::Common:
      return {0, 7};
    case DecalStyle::Wood:
      return {16, 19};
    case DecalStyle::Glass:
      return {7, 10};
    case DecalStyle::Metall:
      return {10, 13};
  }
  return {0, 1};
}

void DecalScript::Start() {
  _mainCamera = FindMainCamera(GetWorld());
  if (!IsDynamicDecal) _skinned = MakeSet(m_DecalsPrefab, kSkinnedDecals, false);
  CreateDecalInstanceMeshLithmap();
  // Without this set a terrain hit makes no hole, and BulletDecalGen logs a warning instead.
  if (!IsDynamicDecal && (SceneHasTerrain(GetWorld()) || GameSettings::IsWorldCamera))
    _terrain = MakeSet(m_DecalsPrefabTerrain, kTerrainDecals, false);
}

ostov::Handle<ostov::DecalSet> DecalScript::MakeSet(const std::string& path, const char* fallback, bool attach) {
  // The reference extends the life of the temporary string to the end of the function, so it can
  // still be used in the error message.
  const std::string& wanted = path.empty() ? std::string(fallback) : path;
  std::shared_ptr<const ostov::Template> once;
  ostov::Object* made = SpawnTemplate(GetWorld(), once, wanted, {0, 0, 0}, {1, 0, 0, 0});
  if (made == nullptr) return {};
  if (attach) {
    // Holes on a moving target ride with it.
    made->SetParent(&GetObject(), false);
    // The local pose is reset after parenting, so the set coincides with the holder instead of
    // keeping an offset from where it was spawned.
    made->LocalPosition = {0, 0, 0};
    made->LocalRotation = {1, 0, 0, 0};
    made->LocalScale = {1, 1, 1};
  }
  auto* set = made->GetComponent<ostov::DecalSet>();
  if (set == nullptr) ostov::Log::Error("\"{}\" has no decal set; {} makes no such decals", wanted, GetObject().Path());
  // A null set becomes an empty handle, which users of the sets test for before placing anything.
  return set;
}

void DecalScript::CreateDecalInstanceMeshLithmap() {
  // This overwrites the handle without destroying the set it held, so a rebuild has to call
  // DestroyDecalMeshLithmap first, as ClearDecals does.
  _lightmap = MakeSet(m_DecalsPrefabLigthmap, kLightmapDecals, IsDynamicDecal);
  CreateDecalMeshLithmap();
}

void DecalScript::CreateDecalMeshLithmap() {
  if (ostov::DecalSet* set = _lightmap.Get()) set->Clear();
}

void DecalScript::DestroyDecalMeshLithmap() {
  // DestroyNow removes the old set at once, so it is gone before a replacement is spawned.
  if (ostov::DecalSet* set = _lightmap.Get()) GetWorld().DestroyNow(set->GetObject());
  _lightmap.Reset();
}

ostov::Object* DecalScript::MainCamera() const {
  // The camera found in Start is reused while it lives; after that each call searches again, and
  // the result may be null.
  if (ostov::Object* camera = _mainCamera.Get()) return camera;
  return FindMainCamera(GetWorld());
}

ostov::Vec3 DecalScript::CameraForward() const {
  const ostov::Object* camera = MainCamera();
  return camera != nullptr ? camera->Forward() : ostov::Vec3(0, 0, 1);
}

ostov::Quat DecalScript::ProjectorRotation(const ostov::Vec3& direction) {
  const float spin = ostov::Random::Shared().Range(0.0F, 360.0F);
  // The spin is the right-hand factor, so it applies in the projector's own frame before the turn
  // toward the direction. It varies how the decal lies without changing where it is cast.
  return ostov::ProjectorRotation(direction, {0, 1, 0}) * glm::angleAxis(spin * ostov::kDegToRad, ostov::Vec3(0, 1, 0));
}

void DecalScript::Drop(const Placed& placed) {
  // If the set has been destroyed its handle is empty, and the stored id is simply dropped.
  if (ostov::DecalSet* set = placed.Set.Get()) set->Remove(placed.Id);
}

void DecalScript::BulletDecalGen(const HitInfo& hit, DecalStyle style, float offset) {
  const auto [first, end] = CellsOf(style);
  int cell = ostov::Random::Shared().Range(first, end);
  const ostov::DecalSet* lightmap = _lightmap.Get();
  // A cell the mesh set does not have falls back to 0: 17 for Wood in a 16-cell set becomes 0.
  // Terrain holes go through the same test, so without a mesh set they use cell 0 as well.
  if (lightmap == nullptr || cell >= lightmap->CellCount()) cell = 0;
  m_UVRectangleIndexLigthmap = cell;

  // A hole is cut straight into the surface where the bullet went in, so that it keeps its size
  // however slantwise the wall or the ground is seen or struck. The projector stands off the
  // surface as far as it would stand back along a bullet that struck square on.
  ostov::Vec3 point(hit.RaycastHit.Ray.Point);
  if (offset > 0) point += offset * hit.Direction;
  const ostov::Vec3 normal = SurfaceNormal(hit);
  ostov::DecalProjector projector;
  // Stands off along the normal and casts back against it: on a floor with normal (0, 1, 0) and an
  // offset of 0.5 it hovers half a metre up, facing down.
  projector.Position = point + m_DecalProjectorOffset2 * normal;
  projector.Rotation = ProjectorRotation(-normal);
  projector.Scale = m_DecalProjectorScale2;
  projector.CullingAngle = m_CullingAngle2;
  projector.MeshOffset = m_MeshOffset;
  projector.Cell = cell;

  // Room is made before the surface is examined. The emptiness test protects front() when the
  // limit is 0 or less.
  if (int(m_DecalProjectors2.size()) >= m_MaximumNumberOfProjectors2 && !m_DecalProjectors2.empty()) {
    Drop(m_DecalProjectors2.front());
    m_DecalProjectors2.erase(m_DecalProjectors2.begin());
  }

  ostov::Collider* collider = hit.RaycastHit.Collider.Get();
  if (collider == nullptr) return;
  ostov::Object& surface = collider->GetObject();
  ostov::DecalSet* set = nullptr;
  int id = 0;
  if (auto* ground = dynamic_cast<ostov::TerrainCollider*>(collider)) {
    if (ground->Heightfield().Heights.empty()) {
      ostov::Log::Warning("Terrain is null!");
      return;
    }
    set = _terrain.Get();
    if (set == nullptr) {
      ostov::Log::Warning("{} has no ground decals for a hole in {}", GetObject().Path(), surface.Path());
      return;
    }
    id = set->AddOnTerrain(projector, *ground);
  } else {
    set = _lightmap.Get();
    if (set == nullptr) {
      ostov::Log::Warning("{} has no mesh decals for a hole in {}", GetObject().Path(), surface.Path());
      return;
    }
    // Mesh holes need a surface with a MeshRenderer; a bare collider gets none, without a warning.
    if (surface.GetComponent<ostov::MeshRenderer>() == nullptr) return;
    id = set->AddOn(projector, surface);
  }
  // The set is stored with the id because this list mixes mesh and terrain holes, and Drop must
  // remove each from the right set. An id of 0 means nothing was placed.
  if (id != 0) m_DecalProjectors2.push_back({set, id});
}

void DecalScript::BloodDecaleGen(const HitInfo& hit, ostov::Object& skinned) {
  if (int(m_DecalProjectors.size()) >= m_MaximumNumberOfProjectors && !m_DecalProjectors.empty()) {
    Drop(m_DecalProjectors.front());
    m_DecalProjectors.erase(m_DecalProjectors.begin());
  }
  auto* skin = skinned.GetComponent<ostov::SkinnedMeshRenderer>();
  if (skin == nullptr) return;
  // The load comes before the geometry test, so a mesh is judged by what it holds afterwards.
  skin->LoadFromContent();
  if (skin->Geometry == nullptr) return;
  ostov::DecalSet* set = _skinned.Get();
  if (set == nullptr) {
    ostov::Log::Warning("{} has no blood decals for {}", GetObject().Path(), skinned.Path());
    return;
  }

  ostov::DecalProjector projector;
  // Position and rotation use different directions: the projector stands back along the bullet's
  // path but casts along the camera's view. With no camera the view is taken as (0, 0, 1).
  projector.Position = ostov::Vec3(hit.RaycastHit.Ray.Point) - m_DecalProjectorOffset * hit.Direction;
  projector.Rotation = ProjectorRotation(CameraForward());
  m_UVRectangleIndex = ostov::Random::Shared().Range(0, 2);
  projector.Scale = m_DecalProjectorScale;
  projector.CullingAngle = m_CullingAngle;
  projector.MeshOffset = m_MeshOffset;
  projector.Cell = m_UVRectangleIndex;
  if (const int id = set->AddOnSkin(projector, *skin); id != 0) m_DecalProjectors.push_back({set, id});
}

void DecalScript::Clear() {
  // Projectors leave their sets one by one before the lists are emptied, since the ids would be
  // lost otherwise. The sets themselves stay ready for new decals.
  for (const Placed& placed : m_DecalProjectors) Drop(placed);
  m_DecalProjectors.clear();
  for (const Placed& placed : m_DecalProjectors2) Drop(placed);
  m_DecalProjectors2.clear();
}

OSTOV_DESCRIBE(DecalScript) {
  type.Field("m_MaximumNumberOfProjectors", &DecalScript::m_MaximumNumberOfProjectors)
      .Field("m_MaximumNumberOfProjectors2", &DecalScript::m_MaximumNumberOfProjectors2)
      .Field("m_DecalProjectorScale", &DecalScript::m_DecalProjectorScale)
      .Field("m_DecalProjectorScale2", &DecalScript::m_DecalProjectorScale2)
      .Field("m_CullingAngle", &DecalScript::m_CullingAngle)
      .Field("m_CullingAngle2", &DecalScript::m_CullingAngle2)
      .Field("m_MeshOffset", &DecalScript::m_MeshOffset)
      .Field("m_DecalProjectorOffset", &DecalScript::m_DecalProjectorOffset)
      .Field("m_DecalProjectorOffset2", &DecalScript::m_DecalProjectorOffset2)
      .Field("IsDynamicDecal", &DecalScript::IsDynamicDecal)
      .Resource("m_DecalsPrefab", &DecalScript::m_DecalsPrefab, "template")
      .Resource("m_DecalsPrefabLigthmap", &DecalScript::m_DecalsPrefabLigthmap, "template")
      .Resource("m_DecalsPrefabTerrain", &DecalScript::m_DecalsPrefabTerrain, "template");
  type.Method("Clear", &DecalScript::Clear)
      .Method("CreateDecalInstanceMeshLithmap", &DecalScript::CreateDecalInstanceMeshLithmap)
      .Method("CreateDecalMeshLithmap", &DecalScript::CreateDecalMeshLithmap);
}

}  // namespace talvorek

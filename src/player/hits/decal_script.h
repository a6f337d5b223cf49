#pragma once
// The decal holder of a scene or of one target: bullet holes on meshes and on the ground, blood
// on bodies. It places one projector per hit and keeps each kind to a fixed number, dropping
// the oldest; the decal sets it makes from templates cut and draw them.

#include <string>
#include <vector>

#include "engine/effects/decal_cutter.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "player/hits/hit_info.h"

namespace ostov {
class Camera;
class DecalSet;
class Object;
}  // namespace ostov

namespace talvorek {

class DecalScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(DecalScript)

  // Which cells of the bullet-hole atlas a hole takes.
  enum class DecalStyle : int32_t { Common = 0, Wood = 1, Glass = 2, Metall = 3 };

  int m_MaximumNumberOfProjectors = 10;                    // blood stains kept, 1..
  int m_MaximumNumberOfProjectors2 = 50;                   // bullet holes kept, meshes and ground together, 1..
  ostov::Vec3 m_DecalProjectorScale{0.03F, 0.3F, 0.03F};   // metres, a blood stain's projector
  ostov::Vec3 m_DecalProjectorScale2{0.03F, 0.3F, 0.03F};  // metres, a bullet hole's projector
  float m_CullingAngle = 80;                               // degrees, 0..180, blood
  float m_CullingAngle2 = 80;                              // degrees, 0..180, holes
  float m_MeshOffset = 0;                                  // metres the cut decal is lifted off its surface
  float m_DecalProjectorOffset = 0.05F;                    // metres back along the bullet, blood
  float m_DecalProjectorOffset2 = 0.2F;                    // metres back along the bullet, holes
  bool IsDynamicDecal = false;                             // on a target that moves: holes only, carried by the target
  // Templates of the skinned, mesh and ground decal sets; empty: the standard ones.
  std::string m_DecalsPrefab;
  std::string m_DecalsPrefabLigthmap;
  std::string m_DecalsPrefabTerrain;

  static constexpr const char* kSkinnedDecals = "Prefabs/DecalSystem/Prefabs/Skinned Decals";
  static constexpr const char* kLightmapDecals = "Prefabs/DecalSystem/Prefabs/Bullet Lightmap Decals";
  static constexpr const char* kTerrainDecals = "Prefabs/DecalSystem/Prefabs/Bullet Decals";

  // One bullet hole where the record's ray hit; a positive offset (metres) moves it on along the bullet.
  void BulletDecalGen(const HitInfo& hit, DecalStyle style, float offset);
  // One blood stain on the skinned mesh of `skinned`.
  void BloodDecaleGen(const HitInfo& hit, ostov::Object& skinned);
  // Every projector gone from the lists and the sets.
  void Clear();
  // (Re)makes the mesh decal set from its template.
  void CreateDecalInstanceMeshLithmap();
  void CreateDecalMeshLithmap();
  // Drops the mesh decal set at once (before it is made anew).
  void DestroyDecalMeshLithmap();

  ostov::DecalSet* SkinnedSet() const { return _skinned.Get(); }
  ostov::DecalSet* LightmapSet() const { return _lightmap.Get(); }
  ostov::DecalSet* TerrainSet() const { return _terrain.Get(); }
  int BloodCount() const { return int(m_DecalProjectors.size()); }
  int HoleCount() const { return int(m_DecalProjectors2.size()); }
  int LastHoleCell() const { return m_UVRectangleIndexLigthmap; }
  int LastBloodCell() const { return m_UVRectangleIndex; }

  // The atlas cells a style draws from: first and one past the last.
  static std::pair<int, int> CellsOf(DecalStyle style);
  // The scene's main camera: the one remembered at start, else the object tagged "MainCamera".
  ostov::Object* MainCamera() const;

 protected:
  void Start() override;

 private:
  // A projector as placed: which set took it, and its number there.
  struct Placed {
    ostov::Handle<ostov::DecalSet> Set;
    int Id = 0;
  };

  ostov::Handle<ostov::DecalSet> MakeSet(const std::string& path, const char* fallback, bool attach);
  // Projecting along `direction`, turned a random angle about it.
  static ostov::Quat ProjectorRotation(const ostov::Vec3& direction);
  ostov::Vec3 CameraForward() const;
  static void Drop(const Placed& placed);

  ostov::Handle<ostov::DecalSet> _skinned;
  ostov::Handle<ostov::DecalSet> _lightmap;
  ostov::Handle<ostov::DecalSet> _terrain;
  std::vector<Placed> m_DecalProjectors;   // blood, oldest first
  std::vector<Placed> m_DecalProjectors2;  // holes, oldest first
  int m_UVRectangleIndex = 0;
  int m_UVRectangleIndexLigthmap = 0;
  ostov::Handle<ostov::Object> _mainCamera;
};

}  // namespace talvorek

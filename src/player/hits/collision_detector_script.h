#pragma once
// Every object a bullet can hit carries one of these: its type decides what the hit does. An
// enemy limb goes limp and bleeds, steel and wooden figures fall, a gong swings and rings, paper
// gets a hole and a marker, ground, wood, stone and metal show an impact, a sound and a hole.
// Hits reach enemies as "StopAnimator" and sport targets as "Hit".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "player/hits/decal_script.h"
#include "player/hits/hit_info.h"
#include "player/layers.h"

namespace ostov {
class Object;
struct Template;
}  // namespace ostov

namespace talvorek {

class CollisionDetectorScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(CollisionDetectorScript)

  using HitInfo = talvorek::HitInfo;
  using HitInfo2 = talvorek::HitInfo2;
  using HitType = MeleeHitType;

  // Layers 24, 25, 29 and 30: what bullets and the range finder hit.
  static constexpr int HitLayerMask = 0x63000000;

  static constexpr const char* kSoftBodyEffect = "Prefabs/Effects/SoftBodyShotEffect";
  static constexpr const char* kMetallEffect = "Prefabs/Effects/MetallShotEffect";
  static constexpr const char* kWoodEffect = "Prefabs/Effects/WoodShotEffect";
  static constexpr const char* kBloodSplat = "Prefabs/Effects/BloodSplat";

  std::string RagdollTag = "EnemySoldier";  // tag of the body root a limb belongs to
  bool IsChangeWoodTargetToWood = false;    // a hit wooden figure turns to plain wood instead of going quiet
  bool IsDrawHitTargetPointPrefab = true;   // paper targets place a hit marker
  std::vector<ostov::Handle<ostov::Object>> HitPoints;  // markers placed so far
  std::string HitTargetPointPrefab;                     // template of the hit marker

  CollisionObjectType CollisionType() const { return _collisionObjectType; }
  void SetCollisionType(CollisionObjectType type) { _collisionObjectType = type; }
  bool IsSendHitEnable() const { return _isSendHitEnable; }
  void SetIsSendHitEnable(bool enable) { _isSendHitEnable = enable; }
  // Told the hit object's name when a wooden figure falls.
  const std::function<void(const std::string&)>& Hit() const { return _hit; }
  void SetHit(std::function<void(const std::string&)> hit) { _hit = std::move(hit); }

  // "TargetDestroy": a bullet hit this object.
  void TargetDestroy(const HitInfo& hit);
  // "TargetBloodStart": show the blood on this body now (the bullet camera's moment of impact).
  void TargetBloodStart(const HitInfo& hit);
  // "TargetEmptyDestroy": a melee weapon touched this object.
  void TargetEmptyDestroy(const HitInfo2& hit);
  // Every bullet hole of this object's own holder gone, its mesh decal set made anew.
  void ClearDecals();
  // Every hit marker gone.
  void ClearHitPoint();
  // The impact, blood and marker a hit on this kind of object makes.
  void TemplatesMadeInPlay(std::vector<std::string>& paths) const override;

  // Seconds left of a fallen steel plate's push; 0 or less is idle.
  float DelayForDisableForce() const { return _delayForDisableForce; }
  // The holder this component puts its holes in, found on first use.
  DecalScript* CachedDecals();

 protected:
  void FixedUpdate() override;

 private:
  void Ragdoll(const HitInfo& hit);
  void WoodTarget(const HitInfo& hit);
  void WoodWithMessage(const HitInfo& hit);
  void MetallTarget(const HitInfo& hit);
  void MetallGong(const HitInfo& hit);
  void PaperTarget(const HitInfo& hit);
  void Blood(const HitInfo& hit);
  void Decal(DecalScript* holder, const HitInfo& hit, DecalScript::DecalStyle style);
  // An impact effect at the hit, its up axis along the surface normal.
  void Effect(std::shared_ptr<const ostov::Template>& cache, const char* path, const HitInfo& hit);
  void MetallEffect(const HitInfo& hit);
  ostov::Object& BodyRoot() const;

  CollisionObjectType _collisionObjectType = CollisionObjectType::Empty;
  float _delayForDisableForce = -1;  // s
  bool _isSendHitEnable = true;
  std::function<void(const std::string&)> _hit;
  ostov::Handle<DecalScript> _decals;
  bool _decalsLooked = false;
  std::shared_ptr<const ostov::Template> _softBodyEffect;
  std::shared_ptr<const ostov::Template> _metallEffect;
  std::shared_ptr<const ostov::Template> _woodEffect;
  std::shared_ptr<const ostov::Template> _bloodSplat;
  std::shared_ptr<const ostov::Template> _hitMarker;
};

}  // namespace talvorek

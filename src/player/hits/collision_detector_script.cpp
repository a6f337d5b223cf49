/*
 * Turns a bullet hit into a response chosen by the object's collision type. TargetDestroy is the
 * main entry: its switch spawns an impact effect, asks a DecalScript for a hole and, for targets,
 * sends kHit to the struck object. Fallen targets change their own type or disable the component,
 * so a later hit takes another branch or none. The metal target also starts a countdown, which
 * FixedUpdate runs down to switch off its push. TemplatesMadeInPlay follows the same types, so a
 * new effect in one switch needs its path in the other.
 */
#include "player/hits/collision_detector_script.h"

#include <algorithm>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/hits/effect_spawn.h"

namespace talvorek {

namespace {
// Messages and members of other components, by the names their types describe.
const ostov::MemberName kStopAnimator{"StopAnimator"};
// The payload depends on the sender: wood and metal hits pass the object's name, while PaperTarget
// passes the whole RaycastHit.
const ostov::MemberName kHit{"Hit"};
// The zone's behaviour lives with the missions, above the hits.
const ostov::MemberName kStartMotor{"StartMotor", "ActivateTimeLine"};

using Style = DecalScript::DecalStyle;

// The decal holder on `object` or the nearest of its ancestors; `own` tells whether it was on
// the object itself.
DecalScript* HolderUp(ostov::Object& object, bool& own) {
  own = object.GetComponent<DecalScript>() != nullptr;
  return object.GetComponentInParent<DecalScript>();
}

// Prefers the hit transform and falls back to the collider's object. The result is null when
// neither handle resolves, so callers must test it.
ostov::Object* HitObject(const HitInfo& hit) {
  if (ostov::Object* o = hit.RaycastHit.Transform.Get()) return o;
  if (ostov::Collider* c = hit.RaycastHit.Collider.Get()) return &c->GetObject();
  return nullptr;
}

// A component known only by its registered name: the scenario's classes live above this code.
ostov::Component* ComponentNamed(const ostov::Object& object, std::string_view type) {
  for (int i = 0; i < object.ComponentCount(); ++i)
    if (ostov::Component& c = object.ComponentAt(i); c.TypeName() == type) return &c;
  return nullptr;
}

// The hit object's own sound source plays its clip once over whatever it plays.
void Ring(ostov::Object* hitObject) {
  if (hitObject == nullptr) return;
  if (auto* audio = hitObject->GetComponent<ostov::AudioSource>()) audio->PlayOneShot(audio->Clip());
}

}  // namespace

DecalScript* CollisionDetectorScript::CachedDecals() {
  // The search runs once, and its outcome is final even when it found nothing or the holder has
  // since been destroyed.
  if (_decalsLooked) return _decals.Get();
  _decalsLooked = true;
  DecalScript* chosen = nullptr;
  for (DecalScript* d : GetWorld().FindAll<DecalScript>()) {
    chosen = d;
    // A holder on the player's layer ends the search; failing that, the last one found is kept.
    // For holders on layers other, Player, other the second is chosen; for other, other it is also
    // the second, as the last.
    if (d->GetObject().Layer == Layers::Player) break;
  }
  _decals = chosen;
  return chosen;
}

void CollisionDetectorScript::Decal(DecalScript* holder, const HitInfo& hit, Style style) {
  if (holder == nullptr) {
    ostov::Log::Warning("No decal holder for a hole in {}", GetObject().Path());
    return;
  }
  holder->BulletDecalGen(hit, style, 0);
}

void CollisionDetectorScript::Effect(std::shared_ptr<const ostov::Template>& cache, const char* path,
                                     const HitInfo& hit) {
  // Each path has to be passed with its own cache member, since the cache is what carries the
  // template from one hit to the next.
  SpawnTemplate(GetWorld(), cache, path, ostov::Vec3(hit.RaycastHit.Ray.Point),
                UpAlong(ostov::Vec3(hit.RaycastHit.Ray.Normal)));
}

void CollisionDetectorScript::MetallEffect(const HitInfo& hit) {
  Effect(_metallEffect, kMetallEffect, hit);
  Ring(HitObject(hit));
}

void CollisionDetectorScript::TargetDestroy(const HitInfo& hit) {
  // A fallen wooden figure has gone quiet; it does not fall, nor score, again.
  if (!Enabled()) return;
  // Called for its side effect: the holder is looked up and remembered even when the branch below
  // places no hole.
  CachedDecals();
  switch (_collisionObjectType) {
    case CollisionObjectType::Ragdoll:
      Ragdoll(hit);
      break;
    case CollisionObjectType::Terrain:
    case CollisionObjectType::SoftBody:
      Effect(_softBodyEffect, kSoftBodyEffect, hit);
      Decal(CachedDecals(), hit, Style::Common);
      break;
    case CollisionObjectType::Metall:
      MetallEffect(hit);
      Decal(CachedDecals(), hit, Style::Metall);
      break;
    // Stone shares the metal impact and ring but takes its hole from the Glass cells.
    case CollisionObjectType::Stone:
      MetallEffect(hit);
      Decal(CachedDecals(), hit, Style::Glass);
      break;
    case CollisionObjectType::Tire:
      Decal(CachedDecals(), hit, Style::Common);
      break;
    case CollisionObjectType::Rigidbody:
      // The body hangs without gravity until a hit turns it on; repeated hits just set it again.
      if (auto* body = GetObject().GetComponent<ostov::Rigidbody>()) body->SetUseGravity(true);
      Decal(CachedDecals(), hit, Style::Common);
      break;
    case CollisionObjectType::Wood:
      Effect(_woodEffect, kWoodEffect, hit);
      Decal(CachedDecals(), hit, Style::Wood);
      break;
    case CollisionObjectType::WoodTarget:
      WoodTarget(hit);
      break;
    case CollisionObjectType::WoodWithMessage:
      WoodWithMessage(hit);
      break;
    case CollisionObjectType::MetallTarget:
      MetallTarget(hit);
      break;
    case CollisionObjectType::WitePapareTarget:
      PaperTarget(hit);
      break;
    case CollisionObjectType::MetallGong:
      MetallGong(hit);
      break;
    case CollisionObjectType::Tree:
    // Empty is also the state MetallTarget leaves behind, which is why a fallen plate ignores
    // further bullets.
    case CollisionObjectType::Empty:
    case CollisionObjectType::MetallTargetWithParent:
      break;
  }
}

// Climbs from the parent to the nearest ancestor tagged RagdollTag, without testing this object's
// own tag. For limb, spine, tagged soldier, squad it returns the soldier; with no tag anywhere it
// returns the squad, and with no parent the object itself.
ostov::Object& CollisionDetectorScript::BodyRoot() const {
  ostov::Object* top = &GetObject();
  for (ostov::Object* o = GetObject().Parent(); o != nullptr; o = o->Parent()) {
    if (o->HasTag(RagdollTag)) return *o;
    top = o;
  }
  return *top;
}

void CollisionDetectorScript::Ragdoll(const HitInfo& hit) {
  ostov::Object& root = BodyRoot();
  if (auto* body = root.GetComponent<ostov::Rigidbody>()) {
    // Made kinematic first, so that forces do not move the body in whatever time passes before its
    // destruction takes effect.
    body->SetIsKinematic(true);
    GetWorld().Destroy(*body);
  }
  if (auto* collider = root.GetComponent<ostov::Collider>()) collider->SetEnabled(false);
  // Sent before the animator and clip player are disabled, so receivers can still act on them as
  // they were.
  ostov::SendMessage(root, kStopAnimator, hit);
  if (auto* animator = root.GetComponent<ostov::Animator>()) animator->SetEnabled(false);
  if (auto* clips = root.GetComponent<ostov::ClipPlayer>()) clips->SetEnabled(false);
  // IsHideBlood holds the blood back here; TargetBloodStart draws it without looking at that flag.
  if (!hit.IsHideBlood) Blood(hit);
}

void CollisionDetectorScript::TargetBloodStart(const HitInfo& hit) {
  CachedDecals();
  Blood(hit);
}

void CollisionDetectorScript::Blood(const HitInfo& hit) {
  ostov::Object& root = BodyRoot();
  ostov::SkinnedMeshRenderer* skin = nullptr;
  for (ostov::SkinnedMeshRenderer* s : root.GetComponentsInChildren<ostov::SkinnedMeshRenderer>())
    if (s->ActiveAndEnabled()) skin = s;
  if (skin != nullptr) {
    if (DecalScript* holder = CachedDecals())
      holder->BloodDecaleGen(hit, skin->GetObject());
    else
      ostov::Log::Warning("No decal holder for blood on {}", root.Path());
  }
  // The splat appears even when no skin was found for the decal. It faces back along the bullet's
  // path, toward where the shot came from.
  SpawnTemplate(GetWorld(), _bloodSplat, kBloodSplat, ostov::Vec3(hit.RaycastHit.Ray.Point),
                ostov::LookRotation(-hit.Direction));
}

void CollisionDetectorScript::WoodTarget(const HitInfo& hit) {
  Effect(_woodEffect, kWoodEffect, hit);
  ostov::Object& self = GetObject();
  // Convex comes before the body is freed, because physics engines commonly cannot simulate a
  // moving body with a concave triangle mesh.
  if (auto* mesh = self.GetComponent<ostov::MeshCollider>()) mesh->SetConvex(true);
  if (auto* body = self.GetComponent<ostov::Rigidbody>()) {
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
  }
  if (auto* push = self.GetComponent<ostov::ConstantForce>()) push->SetEnabled(true);
  // A wooden figure may start a part of the scenario when it falls.
  if (ostov::Component* trigger = ComponentNamed(self, kStartMotor.Owner())) ostov::CallMethod(*trigger, kStartMotor);
  ostov::Object* hitObject = HitObject(hit);
  // The name is copied, so it stays valid for the _hit callback whatever the message's receivers
  // do to the object. Without a hit object this component's own name stands in, and only the
  // callback is told.
  const std::string name = hitObject != nullptr ? hitObject->Name : self.Name;
  if (hitObject != nullptr) ostov::SendMessage(*hitObject, kHit, name);
  if (_hit) _hit(name);
  // Either the figure becomes plain wood, and later hits leave an effect and a hole, or the
  // component is disabled and TargetDestroy returns at its first test. The felling hit itself
  // places no hole in either case.
  if (IsChangeWoodTargetToWood)
    _collisionObjectType = CollisionObjectType::Wood;
  else
    SetEnabled(false);
}

void CollisionDetectorScript::WoodWithMessage(const HitInfo& hit) {
  Effect(_woodEffect, kWoodEffect, hit);
  ostov::Object* hitObject = HitObject(hit);
  // The holder nearest the struck object comes first, so the hole lands in that object's own set;
  // the remembered scene holder is the fallback. The type does not change here, so every hit
  // reports again.
  DecalScript* holder = hitObject != nullptr ? hitObject->GetComponentInParent<DecalScript>() : nullptr;
  Decal(holder != nullptr ? holder : CachedDecals(), hit, Style::Wood);
  if (hitObject != nullptr) ostov::SendMessage(*hitObject, kHit, hitObject->Name);
}

void CollisionDetectorScript::MetallTarget(const HitInfo& hit) {
  MetallEffect(hit);
  ostov::Object& self = GetObject();
  if (auto* mesh = self.GetComponent<ostov::MeshCollider>()) mesh->SetConvex(true);
  if (auto* body = self.GetComponent<ostov::Rigidbody>()) {
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
  }
  if (auto* push = self.GetComponent<ostov::ConstantForce>()) {
    // An upward force set beforehand acts as the switch for scaling by energy: 3000 gives a push
    // of 300. Otherwise the configured force and torque are kept. The torque's bounds are both
    // negative, so the plate tips the same way about its x axis each time.
    if (push->RelativeForce.y > 0) {
      push->RelativeForce = {0, hit.Eneregy / 10, 0};
      push->RelativeTorque = {float(ostov::Random::Shared().Range(-6, -2)), 0, 0};
    }
    push->SetEnabled(true);
  }
  if (ostov::Object* hitObject = HitObject(hit)) ostov::SendMessage(*hitObject, kHit, hitObject->Name);
  // Starts the countdown in FixedUpdate. The component stays enabled, unlike a fallen wooden
  // figure, so that the countdown can run; the Empty type is what silences later hits.
  _delayForDisableForce = 1.5F;
  _collisionObjectType = CollisionObjectType::Empty;
}

void CollisionDetectorScript::MetallGong(const HitInfo& hit) {
  MetallEffect(hit);
  ostov::Object& self = GetObject();
  DecalScript* own = self.GetComponent<DecalScript>();
  Decal(own != nullptr ? own : CachedDecals(), hit, Style::Metall);
  if (auto* body = self.GetComponent<ostov::Rigidbody>()) {
    // The impulse shrinks with mass but never falls below 1: energy 3000 on mass 2 gives 30, while
    // energy 50 would give 0.5 and is raised to 1.
    const float push = std::max(hit.Eneregy / (body->Mass() * 50), 1.0F);
    body->AddForce({0, 0, -push}, ostov::ForceMode::Impulse);
  } else {
    ostov::Log::Warning("The gong {} has no rigid body to swing", self.Path());
  }
  ostov::Object* hitObject = HitObject(hit);
  if (hitObject != nullptr && _isSendHitEnable) {
    // Only one hit is reported until SetIsSendHitEnable(true) arms it again. Clearing the flag
    // before sending lets a receiver arm it from within the message.
    _isSendHitEnable = false;
    ostov::SendMessage(*hitObject, kHit, hitObject->Name);
  }
}

void CollisionDetectorScript::PaperTarget(const HitInfo& hit) {
  ostov::Object* hitObject = HitObject(hit);
  if (hitObject == nullptr) return;
  bool own = false;
  DecalScript* holder = HolderUp(*hitObject, own);
  HitInfo placed = hit;
  // A holder on an ancestor means the visible face is a different object from the one struck, so
  // the hit point is moved on to it. If the probe misses, the original hit is used.
  if (holder != nullptr && !own) {
    // The holes belong on the face that carries the holder: find it along the bullet.
    const float d = glm::distance(holder->GetObject().Position(), hitObject->Position());
    // The probe starts 1 mm short of the holder's distance: with d at 0.05 it begins 0.049 beyond
    // the entry point and reaches 0.5 further, so a square shot meets the face from the front.
    const ostov::Vec3 from = ostov::Vec3(hit.RaycastHit.Ray.Point) + d * hit.Direction - 0.001F * hit.Direction;
    if (const auto* physics = ostov::PhysicsScene::Find(GetWorld()))
      if (const auto probe = physics->Raycast(from, hit.Direction, 0.5F, HitLayerMask)) {
        // Only the fields copied below carry over; the others, IsHideBlood among them, go back to
        // their defaults.
        placed = HitInfo{};
        placed.RaycastHit = *probe;
        placed.Direction = hit.Direction;
        placed.Eneregy = hit.Eneregy;
        placed.ConnectionID = hit.ConnectionID;
        placed.GlobalID = hit.GlobalID;
        placed.ShotID = hit.ShotID;
        placed.IsFromSurpriseAttack = hit.IsFromSurpriseAttack;
        placed.BeginBulletPosition = hit.BeginBulletPosition;
        placed.RifleType = hit.RifleType;
      }
  }
  Decal(holder != nullptr ? holder : CachedDecals(), placed, Style::Common);
  if (IsDrawHitTargetPointPrefab) {
    ostov::Object* parent = holder != nullptr ? holder->GetObject().Parent() : GetObject().Parent();
    const ostov::Quat turn = ostov::LookRotation(hit.Direction);
    if (HitTargetPointPrefab.empty())
      ostov::Log::Warning("{} has no hit marker to place", GetObject().Path());
    else if (ostov::Object* made = SpawnTemplate(GetWorld(), _hitMarker, HitTargetPointPrefab,
                                                 ostov::Vec3(placed.RaycastHit.Ray.Point), turn, parent))
      HitPoints.emplace_back(made);
  }
  // Receivers get the original raycast, not the moved one. It goes out last, so the new marker is
  // already in HitPoints if they read or clear that list.
  ostov::SendMessage(*hitObject, kHit, hit.RaycastHit);
}

// Answers for the type held at the time of the call. Types that make only a hole list nothing,
// because the decal sets are spawned by DecalScript.
void CollisionDetectorScript::TemplatesMadeInPlay(std::vector<std::string>& paths) const {
  switch (_collisionObjectType) {
    case CollisionObjectType::Ragdoll:
      paths.emplace_back(kBloodSplat);
      break;
    case CollisionObjectType::Terrain:
    case CollisionObjectType::SoftBody:
      paths.emplace_back(kSoftBodyEffect);
      break;
    case CollisionObjectType::Metall:
    case CollisionObjectType::Stone:
    case CollisionObjectType::MetallTarget:
    case CollisionObjectType::MetallGong:
      paths.emplace_back(kMetallEffect);
      break;
    case CollisionObjectType::Wood:
    case CollisionObjectType::WoodTarget:
    case CollisionObjectType::WoodWithMessage:
      paths.emplace_back(kWoodEffect);
      break;
    case CollisionObjectType::WitePapareTarget:
      if (IsDrawHitTargetPointPrefab && !HitTargetPointPrefab.empty()) paths.push_back(HitTargetPointPrefab);
      break;
    case CollisionObjectType::Tire:
    case CollisionObjectType::Rigidbody:
    case CollisionObjectType::Tree:
    case CollisionObjectType::Empty:
    case CollisionObjectType::MetallTargetWithParent:
      break;
  }
}

void CollisionDetectorScript::TargetEmptyDestroy(const HitInfo2& /*hit*/) {
  // A melee touch rings only the Metall type; Stone, which rings under bullets, stays silent.
  if (_collisionObjectType == CollisionObjectType::Metall) Ring(&GetObject());
}

void CollisionDetectorScript::ClearDecals() {
  auto* holder = GetObject().GetComponent<DecalScript>();
  if (holder == nullptr || holder->LightmapSet() == nullptr) return;
  // The order matters: projectors are removed while their set still exists, then the set is
  // destroyed, then a new one takes its place. Clear also removes the holder's blood decals.
  holder->Clear();
  holder->DestroyDecalMeshLithmap();
  holder->CreateDecalInstanceMeshLithmap();
}

void CollisionDetectorScript::ClearHitPoint() {
  // Markers already destroyed elsewhere resolve to null and are skipped.
  for (const auto& point : HitPoints)
    if (ostov::Object* o = point.Get()) GetWorld().Destroy(*o);
  HitPoints.clear();
}

void CollisionDetectorScript::FixedUpdate() {
  if (_delayForDisableForce <= 0) return;
  _delayForDisableForce -= Clock().FixedDeltaTime;
  // Reached with a value of 0 or less only on the step that ends the countdown, so the push is
  // disabled once. From 1.5 s at a 0.02 s step that is after about 75 steps.
  if (_delayForDisableForce <= 0)
    if (auto* push = GetObject().GetComponent<ostov::ConstantForce>()) push->SetEnabled(false);
}

OSTOV_DESCRIBE(CollisionDetectorScript) {
  type.Property("CollisionType", &CollisionDetectorScript::CollisionType, &CollisionDetectorScript::SetCollisionType)
      .Field("RagdollTag", &CollisionDetectorScript::RagdollTag)
      .Property("IsSendHitEnable", &CollisionDetectorScript::IsSendHitEnable,
                &CollisionDetectorScript::SetIsSendHitEnable)
      .Field("IsChangeWoodTargetToWood", &CollisionDetectorScript::IsChangeWoodTargetToWood)
      .Field("IsDrawHitTargetPointPrefab", &CollisionDetectorScript::IsDrawHitTargetPointPrefab)
      .Field("HitPoints", &CollisionDetectorScript::HitPoints)
      .Resource("HitTargetPointPrefab", &CollisionDetectorScript::HitTargetPointPrefab, "template");
  type.Method("TargetDestroy", &CollisionDetectorScript::TargetDestroy)
      .Method("TargetBloodStart", &CollisionDetectorScript::TargetBloodStart)
      .Method("TargetEmptyDestroy", &CollisionDetectorScript::TargetEmptyDestroy)
      .Method("ClearDecals", &CollisionDetectorScript::ClearDecals)
      .Method("ClearHitPoint", &CollisionDetectorScript::ClearHitPoint);
}

}  // namespace talvorek

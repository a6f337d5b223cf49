/*
 * Runs three kinds of blood object: one that times itself out, a splat whose alpha climbs and then
 * sinks, and a flung drop that leaves a decal where it lands. DestroyAfter is the timer they
 * share; in the first two, SmartDestoy keeps Awake from starting it. The splat's progress lives in
 * its material's alpha plus the Fadeout flag, so Update reads back what SetAlpha wrote the frame
 * before. A drop gets its decal set in Awake, and Stain later adds a projector to it, or returns
 * when there is none.
 */
#include "player/hits/blood_effects.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/effects/decal_set.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/hits/effect_spawn.h"

namespace talvorek {

namespace {

// The coroutine suspends for the wait, so Awake returns at once. It holds the owner by reference,
// which must still be valid when the routine resumes.
ostov::Routine DestroyAfter(ostov::Component& owner, float seconds) {
  co_await ostov::Seconds(seconds);
  owner.GetWorld().Destroy(owner.GetObject());
}

}  // namespace

void BloodEffect::Awake() {
  if (!SmartDestoy) StartRoutine(DestroyAfter(*this, ManualDestroyTime));
}

OSTOV_DESCRIBE(BloodEffect) {
  type.Field("SmartDestoy", &BloodEffect::SmartDestoy).Field("ManualDestroyTime", &BloodEffect::ManualDestroyTime);
}

ostov::MeshRenderer* Splatter::CachedRenderer() {
  // The flag is set before the search, so a missing renderer is remembered too and Update does not
  // search for it again each frame.
  if (!_rendererLooked) {
    _rendererLooked = true;
    _renderer = GetObject().GetComponent<ostov::MeshRenderer>();
    if (ostov::MeshRenderer* r = _renderer.Get()) {
      r->LoadFromContent();
      // Each splat fades on its own: it takes a copy of the material it was given.
      if (!r->Materials.empty() && r->Materials[0])
        r->Materials[0] = std::make_shared<ostov::Material>(*r->Materials[0]);
    }
  }
  return _renderer.Get();
}

float Splatter::Alpha() {
  ostov::MeshRenderer* r = CachedRenderer();
  // A missing renderer or material reads as fully transparent, the same value the fade-in starts
  // from.
  if (r == nullptr || r->GetMaterial() == nullptr) return 0;
  return r->GetMaterial()->GetColor("BaseColor").a;
}

void Splatter::SetAlpha(float alpha) {
  ostov::MeshRenderer* r = CachedRenderer();
  if (r == nullptr) return;
  // Without a usable first material the whole list is replaced by one new material, so there is a
  // colour to hold the alpha. Red, green and blue are read and written back unchanged.
  if (r->Materials.empty() || r->Materials[0] == nullptr) r->Materials = {std::make_shared<ostov::Material>()};
  ostov::Material& m = *r->Materials[0];
  ostov::Color c = m.GetColor("BaseColor");
  c.a = alpha;
  m.SetColor("BaseColor", c);
}

void Splatter::Awake() {
  GetObject().LocalPosition.y += ostov::Random::Shared().Range(0.10F, 0.15F);
  // This is also the first use of CachedRenderer, so the private material copy exists before
  // Update begins to fade.
  SetAlpha(0);
  Fadeout = false;
  if (!SmartDestoy) StartRoutine(DestroyAfter(*this, ManualDestroyTime));
}

void Splatter::Update() {
  const float alpha = Alpha();
  const float dt = Clock().DeltaTime;
  // One step may overshoot 1, as nothing here limits it: at 80 per second a 0.02 s frame adds 1.6,
  // so a single Update completes the fade-in.
  if (alpha < 1 && !Fadeout) {
    SetAlpha(alpha + dt * FadeInTime);
    return;
  }
  // The flag latches the change of direction. Without it, alpha falling just under 1 would count
  // as fading in again.
  Fadeout = true;
  // This tests the alpha read at the start of the frame, so the object goes one Update after its
  // alpha has reached 0. From 1 at 0.05 per second that takes about 20 s.
  if (alpha <= 0 && SmartDestoy) GetWorld().Destroy(GetObject());
  SetAlpha(alpha - dt * FadeOutTime);
}

OSTOV_DESCRIBE(Splatter) {
  type.Field("FadeInTime", &Splatter::FadeInTime)
      .Field("FadeOutTime", &Splatter::FadeOutTime)
      .Field("SmartDestoy", &Splatter::SmartDestoy)
      .Field("ManualDestroyTime", &Splatter::ManualDestroyTime)
      .Field("Fadeout", &Splatter::Fadeout);
}

void BloodDrop::Awake() {
  ostov::Random& random = ostov::Random::Shared();
  // The axes are drawn independently, so with 500 the fling can reach about 866 at a corner of the
  // cube.
  if (auto* body = GetObject().GetComponent<ostov::Rigidbody>())
    body->AddForce({random.Range(-ChunkSpeed, ChunkSpeed), random.Range(-ChunkSpeed, ChunkSpeed),
                    random.Range(-ChunkSpeed, ChunkSpeed)});
  StartRoutine(DestroyAfter(*this, TimeToLive));
  // The stains stay after the drop: its decal set is an object of its own.
  static std::shared_ptr<const ostov::Template> shared;
  // The template cache is static and shared by all drops, while each drop gets a spawned object of
  // its own.
  ostov::Object* made = SpawnTemplate(GetWorld(), shared, kBloodDecals, {0, 0, 0}, {1, 0, 0, 0});
  if (made == nullptr) return;
  _decals = made->GetComponent<ostov::DecalSet>();
  if (!_decals) ostov::Log::Error("\"{}\" has no decal set; blood drops leave no stains", kBloodDecals);
}

void BloodDrop::OnCollisionEnter(const ostov::Collision& collision) {
  const ostov::Object* other = collision.Other.Get();
  // Several contacts can arrive before the destruction takes effect; only the first allowed one
  // may stain.
  if (other == nullptr || GetObject().Destroying()) return;
  // "Untagged" stands for an object that carries no tag at all.
  const auto allowed = [&](const std::string& t) {
    return other->HasTag(t) || (t == "Untagged" && other->Tags.empty());
  };
  // An empty AllowedTags matches nothing: the drop then passes over every contact and lives out
  // TimeToLive.
  if (std::none_of(AllowedTags.begin(), AllowedTags.end(), allowed)) return;
  Stain(collision);
  GetWorld().Destroy(GetObject());
}

void BloodDrop::Stain(const ostov::Collision& collision) {
  ostov::DecalSet* set = _decals.Get();
  ostov::Collider* collider = collision.Collider.Get();
  if (set == nullptr || collider == nullptr) return;
  // The emptiness test protects front() when the limit is 0 or less.
  if (int(_projectors.size()) >= m_MaximumNumberOfProjectors && !_projectors.empty()) {
    set->Remove(_projectors.front());
    _projectors.erase(_projectors.begin());
  }
  const ostov::Object* camera = FindMainCamera(GetWorld());
  // With no camera the eye is put one normal above the contact. On flat ground d is then (0, -1,
  // 0), and an offset of 0.5 puts the projector half a metre up.
  const ostov::Vec3 eye = camera != nullptr ? camera->Position() : collision.Point + collision.Normal;
  const ostov::Vec3 toward = collision.Point - eye;
  const ostov::Vec3 d = glm::length(toward) > 1e-6F ? glm::normalize(toward) : ostov::Vec3(0, -1, 0);

  ostov::DecalProjector projector;
  projector.Position = collision.Point - d * m_DecalProjectorOffset;
  // Drops fall: the stain is cast straight down, turned at random about the vertical.
  projector.Rotation =
      glm::angleAxis(ostov::Random::Shared().Range(0.0F, 360.0F) * ostov::kDegToRad, ostov::Vec3(0, 1, 0));
  projector.Scale = m_DecalProjectorScale;
  projector.CullingAngle = m_CullingAngle;
  projector.MeshOffset = m_MeshOffset;
  projector.Cell = _cell;

  ostov::Object& surface = collider->GetObject();
  int id = 0;
  if (auto* ground = dynamic_cast<ostov::TerrainCollider*>(collider)) {
    if (ground->Heightfield().Heights.empty()) {
      ostov::Log::Warning("Terrain is null!");
      return;
    }
    id = set->AddOnTerrain(projector, *ground);
  } else {
    if (surface.GetComponent<ostov::MeshRenderer>() == nullptr) return;
    id = set->AddOn(projector, surface);
  }
  // An id of 0 means no decal was made, so there is nothing to remove later.
  if (id != 0) _projectors.push_back(id);
  // The next cell wraps at the set's count: with 4 cells it runs 0, 1, 2, 3, 0.
  _cell = _cell + 1 >= set->CellCount() ? 0 : _cell + 1;
}

OSTOV_DESCRIBE(BloodDrop) {
  type.Field("ChunkSpeed", &BloodDrop::ChunkSpeed)
      .Field("TimeToLive", &BloodDrop::TimeToLive)
      .Field("AllowedTags", &BloodDrop::AllowedTags)
      .Field("m_DecalProjectorOffset", &BloodDrop::m_DecalProjectorOffset)
      .Field("m_DecalProjectorScale", &BloodDrop::m_DecalProjectorScale)
      .Field("m_CullingAngle", &BloodDrop::m_CullingAngle)
      .Field("m_MeshOffset", &BloodDrop::m_MeshOffset)
      .Field("m_MaximumNumberOfProjectors", &BloodDrop::m_MaximumNumberOfProjectors);
}

}  // namespace talvorek

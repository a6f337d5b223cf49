#include "player/hits/player_death_collider.h"

#include <cmath>

#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"
#include "player/hits/effect_spawn.h"
#include "player/shooting_provider.h"

namespace talvorek {

namespace {

// The dead body: a slab the size of a man, standing from 0.25 m below the body's origin.
constexpr ostov::Vec3 kBodySize{0.5F, 1.5F, 0.01F};
constexpr ostov::Vec3 kBodyMiddle{0, 0.5F, 0};
// What a body lies on: the ground and what stands on it, as the bullets meet them, not bodies.
constexpr ostov::LayerMask kGround =
    static_cast<ostov::LayerMask>(CollisionDetectorScript::HitLayerMask) & ~ostov::LayerBit(25);

IGetShooting* Provider() {
  const auto& rifle = WeaponState::Rifle;
  return rifle != nullptr ? rifle->NetorkShootinProvider.get() : nullptr;
}

}  // namespace

void PlayerDeathCollider::Start() { _mainCamera = FindMainCamera(GetWorld()); }

ostov::AudioSource* PlayerDeathCollider::CachedAudio() {
  if (!_audioLooked) {
    _audioLooked = true;
    _audio = GetObject().GetComponent<ostov::AudioSource>();
  }
  return _audio.Get();
}

void PlayerDeathCollider::TargetDestroy(const HitInfo& hit) {
  ostov::Log::Info("Попадание от {}", hit.ConnectionID.ToString());
  HitInfo confirmed = hit;
  if (const ostov::Object* camera = _mainCamera.Get())
    confirmed.Range = int(std::trunc(glm::distance(camera->Position(), hit.BeginBulletPosition)));
  if (IGetShooting* provider = Provider()) provider->HitConfirmationFromKilled(confirmed);
}

void PlayerDeathCollider::TargetEmptyDestroy(const HitInfo2& hit) {
  if (hit.HitType == MeleeHitType::Axe) Dead(false);
}

void PlayerDeathCollider::OnParticleCollision(ostov::Object& emitter) {
  if (emitter.Name == "bullet_trace") Dead(true);
}

void PlayerDeathCollider::Dead(bool isAudio) {
  if (const ostov::Object* camera = _mainCamera.Get())
    SpawnTemplate(GetWorld(), _bloodSplat, CollisionDetectorScript::kBloodSplat, camera->Position(),
                  UpAlong(camera->Forward()));
  else
    ostov::Log::Warning("{}: no main camera to show the player's blood at", GetObject().Path());
  if (!_isDead) {
    if (isAudio) {
      ostov::AudioSource* audio = CachedAudio();
      if (_hitShots.empty() || audio == nullptr)
        ostov::Log::Warning("{}: no hit sound to play", GetObject().Path());
      else
        audio->PlaySound(_hitShots[std::size_t(ostov::Random::Shared().Range(0, int(_hitShots.size())))]);
    }
    _delayAfterKill = kDelayAfterKill;
    _isDead = true;
  }
  for (const auto& receiver : DeadSignalObj)
    if (ostov::Object* o = receiver.Get()) ostov::SendMessage(*o, "DeadSignal");
}

void PlayerDeathCollider::Update() {
  const float dt = Clock().DeltaTime;
  KeepBodyAboveGround();
  if (_delayAfterKill > 0) {
    _delayAfterKill -= dt;
    if (_delayAfterKill <= 0) {
      KillLive(false);
      if (IsAutoLiveAfterKill) _delayForLife = kDelayForLife;
    }
  } else if (_delayForLife > 0) {
    _delayForLife -= dt;
    if (_delayForLife <= 0) KillLive(true);
  }
}

void PlayerDeathCollider::KillLive(bool isLife) {
  SetColliderForDead(isLife);
  IGetShooting* provider = Provider();
  if (!isLife) {
    if (provider != nullptr) provider->Dead();
    return;
  }
  if (provider != nullptr) provider->Live();
  _isDead = false;
}

void PlayerDeathCollider::SetColliderForDead(bool isLife) {
  const auto players = GetWorld().FindWithTag("Player");
  if (players.empty()) return;
  ostov::Object& player = *players.front();
  if (!isLife) {
    // A thin slab that topples: the body falls over. Made in one batch, so that the body is the
    // slab's (not the walking capsule's) and is made swept.
    ostov::Rigidbody* body = nullptr;
    {
      ostov::World::Batch batch(GetWorld());
      auto& box = player.AddComponent<ostov::BoxCollider>();
      box.SetSize(kBodySize);
      box.SetCenter(kBodyMiddle);
      body = &player.AddComponent<ostov::Rigidbody>();
      body->Continuous = true;
      body->SetMass(60);
    }
    _body = body;
    _bodyMiddle = BodyMiddle();
    _bodyEyes = BodyEyes();
    return;
  }
  _body = {};
  if (auto* body = player.GetComponent<ostov::Rigidbody>()) GetWorld().DestroyNow(*body);
  if (auto* box = player.GetComponent<ostov::BoxCollider>()) GetWorld().DestroyNow(*box);
}

ostov::Vec3 PlayerDeathCollider::BodyMiddle() const {
  const ostov::Rigidbody* body = _body.Get();
  if (body == nullptr) return ostov::Vec3(0.0F);
  const ostov::Object& player = body->GetObject();
  return player.Position() + player.Rotation() * kBodyMiddle;
}

ostov::Vec3 PlayerDeathCollider::BodyEyes() const {
  const ostov::Object* camera = _mainCamera.Get();
  return camera != nullptr ? camera->Position() : BodyMiddle();
}

void PlayerDeathCollider::KeepBodyAboveGround() {
  ostov::Rigidbody* body = _body.Get();
  if (body == nullptr || body->IsKinematic()) return;
  const ostov::Vec3 middle = BodyMiddle();
  const ostov::Vec3 eyes = BodyEyes();
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
  std::optional<ostov::Vec3> back;
  if (auto hit = physics.Linecast(_bodyMiddle, middle, kGround, ostov::QueryTriggers::Ignore))
    back = ostov::Vec3(hit->Ray.Point) + ostov::Vec3(hit->Ray.Normal) * (kBodySize.z / 2) - middle;
  else if (auto seen = physics.Linecast(_bodyEyes, eyes, kGround, ostov::QueryTriggers::Ignore))
    back = ostov::Vec3(seen->Ray.Point) + ostov::Vec3(seen->Ray.Normal) * 0.1F - eyes;
  _bodyMiddle = middle;
  _bodyEyes = eyes;
  if (!back) return;
  // It lies where it met the ground, held there until the revival takes the body away.
  ostov::Object& player = body->GetObject();
  player.SetPosition(player.Position() + *back);
  body->SetIsKinematic(true);
  _bodyMiddle = BodyMiddle();
  _bodyEyes = BodyEyes();
}

OSTOV_DESCRIBE(PlayerDeathCollider) {
  type.Property("HitShots", &PlayerDeathCollider::HitShots, &PlayerDeathCollider::SetHitShots)
      .Property("IsDead", &PlayerDeathCollider::IsDead, &PlayerDeathCollider::SetIsDead)
      .Field("DeadSignalObj", &PlayerDeathCollider::DeadSignalObj)
      .Field("IsAutoLiveAfterKill", &PlayerDeathCollider::IsAutoLiveAfterKill);
  type.Method("TargetDestroy", &PlayerDeathCollider::TargetDestroy)
      .Method("TargetEmptyDestroy", &PlayerDeathCollider::TargetEmptyDestroy)
      .Method("Dead", &PlayerDeathCollider::Dead)
      .Method("SetIsDead", &PlayerDeathCollider::SetIsDead)
      .Method("SetColliderForDead", &PlayerDeathCollider::SetColliderForDead)
      .Method("KillLive", &PlayerDeathCollider::KillLive);
}

void PlayerDeathCollider::TemplatesMadeInPlay(std::vector<std::string>& paths) const {
  paths.emplace_back(CollisionDetectorScript::kBloodSplat);
}

}  // namespace talvorek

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
    // A thin slab that topples: the body falls over.
    auto& box = player.AddComponent<ostov::BoxCollider>();
    box.SetSize({0.5F, 1.5F, 0.01F});
    box.SetCenter({0, 0.5F, 0});
    player.AddComponent<ostov::Rigidbody>().SetMass(60);
    return;
  }
  if (auto* body = player.GetComponent<ostov::Rigidbody>()) GetWorld().DestroyNow(*body);
  if (auto* box = player.GetComponent<ostov::BoxCollider>()) GetWorld().DestroyNow(*box);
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

}  // namespace talvorek

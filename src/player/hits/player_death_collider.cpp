#include "player/hits/player_death_collider.h"

#include <cmath>

#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/hits/collision_detector_script.h"
#include "player/hits/effect_spawn.h"
#include "player/hits/fallen_body.h"
#include "player/shooting_provider.h"

namespace talvorek {

namespace {
// Messages and members of other components, by the names their types describe.
const ostov::MemberName kDeadSignal{"DeadSignal"};

// Where a hit man bleeds, as he sees it: before his eyes, out of his walking capsule (0.5 m
// round) and a little below them while he stands, so that the spray shows at the bottom of the
// view and the drops fall free on the ground ahead; level with them once he lies.
constexpr float kWoundAhead = 0.55F;    // m
constexpr float kWoundBelowEye = 0.3F;  // m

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
    Bleed(*camera);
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
    if (ostov::Object* o = receiver.Get()) ostov::SendMessage(*o, kDeadSignal);
}

void PlayerDeathCollider::Bleed(const ostov::Object& camera) {
  // Not at the eye: a splat there hangs on the lens, and its drops stain the hands or nothing.
  const auto level = [](ostov::Vec3 v) {
    v.y = 0;
    return glm::length(v) > 1e-3F ? glm::normalize(v) : ostov::Vec3(0.0F);
  };
  ostov::Vec3 ahead = level(camera.Forward());
  // A man who fell on his back looks up; his feet are where his view's top is.
  if (ahead == ostov::Vec3(0.0F)) ahead = level(camera.Up());
  if (ahead == ostov::Vec3(0.0F)) ahead = ostov::Vec3(0, 0, 1);
  const float below = _fallen ? 0.0F : kWoundBelowEye;
  const ostov::Vec3 wound = camera.Position() + kWoundAhead * ahead - below * ostov::Vec3(0, 1, 0);
  // The effect's forward axis points back the way the blood came: toward the eye, so that the
  // mist and the drops fly on into the view and down to the ground before him.
  SpawnTemplate(GetWorld(), _bloodSplat, CollisionDetectorScript::kBloodSplat, wound, ostov::LookRotation(-ahead));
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
  if (isLife) {
    FallenBody::Rise(player);
    _fallen = {};
    return;
  }
  _fallen = &FallenBody::Fall(player, _mainCamera.Get());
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

#pragma once
// The player's hit box, on the trigger object tagged "PlayerTrigger": enemy tracers and melee
// blows kill the player; blood and a hit sound show it, the body falls, the mission hears
// "DeadSignal", the shooting provider hears of the death and, unless the mission forbids it,
// of the revival five seconds later. An opponent's bullet is only confirmed, never deadly.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_scene.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "player/hits/hit_info.h"

namespace ostov {
class AudioSource;
struct Template;
}  // namespace ostov

namespace talvorek {

class FallenBody;

class PlayerDeathCollider : public ostov::Component, public ostov::PhysicsListener {
 public:
  OSTOV_COMPONENT(PlayerDeathCollider)
  static constexpr float kDelayAfterKill = 0.3F;  // s from a deadly hit to the death
  static constexpr float kDelayForLife = 5;       // s from the death to the revival

  std::vector<ostov::Handle<ostov::Object>> DeadSignalObj;  // told "DeadSignal"
  bool IsAutoLiveAfterKill = true;

  const std::vector<std::string>& HitShots() const { return _hitShots; }
  void SetHitShots(const std::vector<std::string>& clips) { _hitShots = clips; }
  bool IsDead() const { return _isDead; }
  void SetIsDead(bool dead) { _isDead = dead; }

  // "TargetDestroy": an opponent's bullet; confirmed to the provider with its range.
  void TargetDestroy(const HitInfo& hit);
  // "TargetEmptyDestroy": a melee blow kills silently.
  void TargetEmptyDestroy(const HitInfo2& hit);
  void OnParticleCollision(ostov::Object& emitter) override;
  void TemplatesMadeInPlay(std::vector<std::string>& paths) const override;
  // A deadly hit; with `isAudio` a hit sound plays.
  void Dead(bool isAudio);
  // The body's dead physics (it falls over) or its living one.
  void SetColliderForDead(bool isLife);
  void KillLive(bool isLife);

  float DelayAfterKill() const { return _delayAfterKill; }
  float DelayForLife() const { return _delayForLife; }
  ostov::AudioSource* CachedAudio();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<std::string> _hitShots;  // sound resources
  bool _isDead = false;
  float _delayAfterKill = 0;  // s
  float _delayForLife = 0;    // s
  std::shared_ptr<const ostov::Template> _bloodSplat;
  ostov::Handle<ostov::AudioSource> _audio;
  bool _audioLooked = false;
  ostov::Handle<ostov::Object> _mainCamera;
  ostov::Handle<FallenBody> _fallen;  // the body on the ground, while he is dead
  void Bleed(const ostov::Object& camera);
};

}  // namespace talvorek

/*
 * Runs two independent figures that share the ragdoll helpers: held at Start, released when they
 * fall. SecondNumberSoldierScript passes a pose flag to its animator, and a hit reaches its
 * listeners through StopAnimator, while Kill and Stop drop it silently. PlayerControlScript
 * alternates two timers in Update, and OnAnimatorMove shifts it forward while the walking timer
 * runs. In both, _stopAnimation marks the fallen state.
 */
#include "missions/soldiers/crew_figures.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "missions/soldiers/soldier_body.h"
#include "player/hits/hit_info.h"
#include "player/views/thermal_bodies.h"

namespace talvorek {

OSTOV_DESCRIBE(SecondNumberSoldierScript) {
  type.Property("IsNotCombat", &SecondNumberSoldierScript::IsNotCombat, &SecondNumberSoldierScript::SetIsNotCombat)
      .Property("StopAnimation", &SecondNumberSoldierScript::StopAnimation,
                &SecondNumberSoldierScript::SetStopAnimation)
      .Field("StopAmimatorSusb", &SecondNumberSoldierScript::StopAmimatorSusb);
  type.Method("SetIsNotCombat", &SecondNumberSoldierScript::SetIsNotCombatNumber)
      .Method("Kill", &SecondNumberSoldierScript::Kill)
      .Method("Stop", &SecondNumberSoldierScript::Stop)
      .Method("StopAnimator", &SecondNumberSoldierScript::StopAnimator);
}

void SecondNumberSoldierScript::Start() {
  _animator = ostov::Handle<ostov::Animator>(GetObject().GetComponent<ostov::Animator>());
  soldiers::HoldRagdoll(GetObject(), true);
  // The pose may have been set before the animator was fetched, when only the flag could be
  // stored; this hands it over.
  SetIsNotCombat(_isNotCombat);
}

void SecondNumberSoldierScript::SetIsNotCombat(bool value) {
  _isNotCombat = value;
  if (ostov::Animator* a = _animator.Get(); a != nullptr && a->HasParameter("IsNotCombat"))
    a->SetBool("IsNotCombat", value);
}

void SecondNumberSoldierScript::Kill() {
  if (ostov::Animator* a = _animator.Get()) a->SetEnabled(false);
  Stop();
}

void SecondNumberSoldierScript::Stop() {
  // Whichever of Stop and StopAnimator comes first decides: after Kill or Stop, a later hit
  // returns early and no listener hears of it.
  if (_stopAnimation) return;
  _stopAnimation = true;
  // He falls where he stood: nothing else lets the held body go.
  soldiers::HoldRagdoll(GetObject(), false);
  if (auto* glow = GetObject().GetComponentInChildren<ThermalVisionPlayerEventReceiver>(true)) glow->SetEnabled(true);
}

void SecondNumberSoldierScript::StopAnimator(const HitInfo& /*hit*/) {
  if (_stopAnimation) return;
  Stop();
  for (const ostov::Handle<IEnemyDead>& listener : StopAmimatorSusb)
    if (IEnemyDead* l = listener.Get()) l->EnemyDead();
}

OSTOV_DESCRIBE(PlayerControlScript) {
  type.Property("StopAnimation", &PlayerControlScript::StopAnimation, &PlayerControlScript::SetStopAnimation)
      .Field("meshMoveSpeed", &PlayerControlScript::meshMoveSpeed)
      .Field("animSpeed", &PlayerControlScript::animSpeed);
  type.Method("StopAnimator", &PlayerControlScript::StopAnimator);
}

void PlayerControlScript::Start() {
  _anim = ostov::Handle<ostov::Animator>(GetObject().GetComponent<ostov::Animator>());
  soldiers::HoldRagdoll(GetObject(), true);
  ostov::Animator* a = _anim.Get();
  // Without an animator both timers stay at 0, and the figure neither walks nor turns to its
  // cycle.
  if (a == nullptr) return;
  if (a->LayerCount() == 2) a->SetLayerWeight(1, 1);
  a->SetFloat("Speed", 0);
  a->SetFloat("Direction", 0);
  a->Speed = animSpeed;
  curretTimeIdle = 5;
}

void PlayerControlScript::Update() {
  ostov::Animator* a = _anim.Get();
  if (_stopAnimation || a == nullptr) return;
  const float dt = Clock().DeltaTime;
  // One timer runs at a time. The walking one is checked first, so when it ends, the 5 s of
  // standing already lose this frame's time: at 0.1 s a frame, 4.9 remain.
  if (curretTimeRun > 0) {
    curretTimeRun -= dt;
    if (curretTimeRun <= 0) {
      a->SetFloat("Speed", 0);
      a->SetFloat("Direction", 1);
      curretTimeIdle = 5;
      a->Speed = animSpeed;
    }
  }
  if (curretTimeIdle > 0) {
    curretTimeIdle -= dt;
    if (curretTimeIdle <= 0) {
      a->SetFloat("Speed", 1);
      a->SetFloat("Direction", 0);
      a->Speed = animSpeed;
      curretTimeRun = 20;
    }
  }
}

void PlayerControlScript::OnAnimatorMove() {
  ostov::Animator* a = _anim.Get();
  if (_stopAnimation || a == nullptr || curretTimeRun <= 0) return;
  ostov::Object& self = GetObject();
  // The step comes from the "Speed" parameter, not from animSpeed, which changes playback alone.
  // With both speeds at 1, a 20 s walk covers about 20 m.
  self.SetPosition(self.Position() + self.Forward() * (a->GetFloat("Speed") * meshMoveSpeed * Clock().DeltaTime));
}

void PlayerControlScript::StopAnimator(const HitInfo& /*hit*/) {
  // The flag halts Update and OnAnimatorMove but leaves the timers as they are, so clearing it
  // through SetStopAnimation resumes the cycle where it stood.
  _stopAnimation = true;
  soldiers::HoldRagdoll(GetObject(), false);
}

}  // namespace talvorek

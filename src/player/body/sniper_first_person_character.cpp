/*
 * Moves the player's body and plays the effects of that movement. Update runs each frame: it keeps
 * jump presses, notices landings and steps the landing dip and the field-of-view kick. FixedUpdate
 * reads the axes, bends the wished direction along the ground and moves the controller, then uses
 * the result to push bodies, count footsteps and place the camera. The two meet in m_Jump,
 * m_Jumping, m_MoveDir and the step counters. Start has to run first, because it fills the handles
 * and sets up the camera effects. The last two methods act on a soldier passed in and leave the
 * body alone.
 */
#include "player/body/sniper_first_person_character.h"

#include <algorithm>
#include <utility>

#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/virtual_input.h"
#include "player/hits/collision_detector_script.h"

namespace talvorek {

// Members are looked up by these strings at run time, as SetSoldierFire does with the soldier's
// fields, so renaming a C++ member must not change its string. Rifle is a property because its
// handle is private and goes through the getter and setter.
OSTOV_DESCRIBE(SniperFirstPersonCharacter) {
  using C = SniperFirstPersonCharacter;
  type.Field("m_WalkSpeed", &C::m_WalkSpeed)
      .Field("m_RunSpeed", &C::m_RunSpeed)
      .Field("m_WalkSpeedDevider", &C::m_WalkSpeedDevider)
      .Field("m_RunstepLenghten", &C::m_RunstepLenghten)
      .Field("m_JumpSpeed", &C::m_JumpSpeed)
      .Field("m_StickToGroundForce", &C::m_StickToGroundForce)
      .Field("m_GravityMultiplier", &C::m_GravityMultiplier)
      .Field("m_StepInterval", &C::m_StepInterval)
      .Field("m_UseFovKick", &C::m_UseFovKick)
      .Field("m_UseHeadBob", &C::m_UseHeadBob)
      .Field("HeadBobSway", &C::HeadBobSway)
      .Field("HeadBobRise", &C::HeadBobRise)
      .Field("FovKickDegrees", &C::FovKickDegrees)
      .Field("LandingDip", &C::LandingDip)
      .Field("m_FootstepSounds", &C::m_FootstepSounds)
      .Field("m_FootstepSoundsTerrains", &C::m_FootstepSoundsTerrains)
      .Field("m_FootstepSoundsRock", &C::m_FootstepSoundsRock)
      .Field("m_FootstepSoundsMetall", &C::m_FootstepSoundsMetall)
      .Field("m_FootstepSoundsWood", &C::m_FootstepSoundsWood)
      .Field("m_JumpSound", &C::m_JumpSound)
      .Field("m_LandSound", &C::m_LandSound)
      .Property("Rifle", &C::Rifle, &C::SetRifle);
  type.Method("SwitchMove", &C::SwitchMove)
      .Method("SetWalkSpeed", &C::SetWalkSpeed)
      .Method("CreateAnimator", &C::CreateAnimator);
}

namespace {
constexpr float kPoseSeconds = 0.1F;    // s the arms take between the walking and running poses
constexpr float kAimSpeedShare = 0.4F;  // share of the speed left while aiming
constexpr float kPushShare = 0.1F;      // share of the body's velocity given as an impulse to what it walks into

// The soldier's behaviour lives above the player; his scene fields are set by the names his type
// gives them: what he aims at, the object his sight must reach, and his order to fire.
const ostov::MemberName kTargetTransform{"TargetTransform", "Soldier2AnimationScript"};
const ostov::MemberName kTargetTrigger{"TargetTrigger", "Soldier2AnimationScript"};
const ostov::MemberName kFire{"Fire", "Soldier2AnimationScript"};
}  // namespace

ostov::CharacterController* SniperFirstPersonCharacter::MCharacterController() const {
  return m_CharacterController.Get();
}

// While movement is off, FixedUpdate returns before it moves the controller, so gravity, footsteps
// and head bob pause too, and Update takes no new jump press. m_MoveDir keeps its last value.
void SniperFirstPersonCharacter::SwitchMove(bool enable) { _enableMove = enable; }

void SniperFirstPersonCharacter::Start() {
  ostov::Object& self = GetObject();
  m_CharacterController = self.GetComponent<ostov::CharacterController>();
  if (!m_CharacterController)
    ostov::Log::Warning("{}: the body has no character controller; it stays put", self.Path());
  m_Camera = self.GetComponentInChildren<ostov::Camera>();
  // A camera below the body wins; the world's main camera is only the fallback.
  if (!m_Camera) m_Camera = ostov::Camera::Main(GetWorld());
  if (ostov::Camera* camera = m_Camera.Get()) {
    m_OriginalCameraPosition = camera->GetObject().LocalPosition;
    m_FovKick.Increase = FovKickDegrees;
    m_FovKick.Setup(camera->FieldOfView);
    // Starting from the camera's own width keeps Update from writing the field of view until the
    // kick gives a different value.
    _lastFieldOfView = camera->FieldOfView;
    m_HeadBob.HorizontalRange = HeadBobSway;
    m_HeadBob.VerticalRange = HeadBobRise;
    m_HeadBob.Setup(m_OriginalCameraPosition, m_StepInterval);
    m_MouseLook.Init(self, camera->GetObject());
  } else {
    ostov::Log::Warning("{}: the body has no camera; no head bob or field-of-view kick", self.Path());
  }
  m_JumpBob.Amount = LandingDip;
  m_StepCycle = 0;
  // Both counters start at 0, so the first physics step with real movement passes the mark and
  // sounds a footstep at once. Later marks lie m_StepInterval ahead.
  m_NextStep = m_StepCycle / 2;
  m_Jumping = false;
  m_AudioSource = self.GetComponent<ostov::AudioSource>();
}

void SniperFirstPersonCharacter::Update() {
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  // The press is held until a grounded FixedUpdate uses it, since a frame can pass without a
  // physics step. A press made in the air is kept too and acts on the first grounded step.
  if (!m_Jump && _enableMove) m_Jump = input.ButtonDown("Jump");

  ostov::CharacterController* controller = m_CharacterController.Get();
  const bool grounded = controller != nullptr && controller->IsGrounded();
  // Landing is the change from airborne to grounded. m_PreviouslyGrounded starts true, so a body
  // that begins on the ground plays no landing sound.
  if (!m_PreviouslyGrounded && grounded) {
    m_JumpBob.Start();
    Play(m_LandSound);
    // Brings the next footstep close to the landing: with the cycle at 12 the mark becomes 12.5,
    // whatever was left of the old interval.
    m_NextStep = m_StepCycle + 0.5F;
    m_MoveDir.y = 0;
    m_Jumping = false;
  }
  // Walking off an edge: m_MoveDir.y still holds the downward stick speed, and clearing it lets
  // the fall start from rest. A jump is left out, or it would lose its take-off speed. This must
  // come before m_PreviouslyGrounded is overwritten.
  if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0;
  m_PreviouslyGrounded = grounded;

  const float dt = Clock().DeltaTime;
  m_JumpBob.Step(dt);
  if (ostov::Camera* camera = m_Camera.Get(); camera != nullptr && m_UseFovKick) {
    const float fov = m_FovKick.Step(dt);
    // Written only as the kick changes it, so other code may set the view's width meanwhile.
    if (fov != _lastFieldOfView) {
      camera->FieldOfView = fov;
      _lastFieldOfView = fov;
    }
  }
}

void SniperFirstPersonCharacter::ReadInput() {
  const ostov::VirtualInput& input = ostov::VirtualInput::Shared();
  m_Input = ostov::Vec2(input.Axis("Horizontal"), input.Axis("Vertical"));
  const bool wasWalking = _isWalkingSniper;
  const bool aiming = WeaponState::IsAiming();
  // Running needs the button held, no aiming and the standing stance; anything else counts as
  // walking.
  _isWalkingSniper = !input.Button("Run") || aiming || WeaponState::WalkMode != SniperState::Walk;
  // A share of 0 has to stop running as well, and the running speed does not use the share, so it
  // is handled apart.
  if (m_WalkSpeedDevider == 0) {
    _speed = 0;
  } else {
    // With the default speeds and a share of 0.5, walking gives 0.5 * 3 = 1.5 m/s, and aiming cuts
    // that to 0.6. Aiming forces walking above, so the cut never meets m_RunSpeed.
    _speed = (_isWalkingSniper ? m_WalkSpeedDevider * m_WalkSpeed : m_RunSpeed) * (aiming ? kAimSpeedShare : 1.0F);
  }
  if (glm::length(m_Input) > 1) m_Input = glm::normalize(m_Input);

  // Below this line runs only in the step where the pace changes, so the pose and the kick start
  // once per change.
  if (_isWalkingSniper == wasWalking) return;
  // Ends a pose change still under way, so that two routines don't write the arms at once. The new
  // one starts from wherever the arms are. This stops every routine of this component, so one
  // added later would be stopped here too.
  StopAllRoutines();
  if (_isWalkingSniper) {
    StartRoutine(WeaponPose(ostov::Vec3(0.0F), ostov::Quat(1, 0, 0, 0), kPoseSeconds));
  } else {
    StartRoutine(WeaponPose(_kickPos, ostov::LookRotation(glm::normalize(_kickRot)), kPoseSeconds));
  }
  // The kick runs beside the arms' pose: both follow the change of pace.
  const ostov::CharacterController* controller = m_CharacterController.Get();
  const bool moving = controller != nullptr && glm::length(controller->Velocity()) > 0;
  if (m_UseFovKick && moving) {
    if (_isWalkingSniper) {
      m_FovKick.KickDown();
    } else {
      m_FovKick.KickUp();
    }
  }
}

// Turns `move` along the surface under the body and notes that surface's kind for the footsteps.
// The controller must exist; FixedUpdate checks it before calling.
void SniperFirstPersonCharacter::FindGround(ostov::Vec3& move) {
  ostov::CharacterController& controller = *m_CharacterController.Get();
  const ostov::Object& self = GetObject();
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
  // Past the body's own capsule, to what it stands on.
  const ostov::QueryFilter filter{ostov::kAllLayers, ostov::QueryTriggers::Ignore, controller.Id()};
  const auto ray = physics.Physics().SphereCast(ostov::DVec3(self.Position()), controller.Radius(),
                                                ostov::DVec3(0, -1, 0), controller.Height() / 2, filter);
  // Reset first, so that in the air, or on a collider without a detector, no earlier ground
  // lingers and ChooseFootstep falls back to the default list.
  _groundCollistionType = CollisionObjectType::Empty;
  if (!ray) return;
  const std::optional<ostov::PhysicsHit> hit = physics.ToSceneHit(*ray);
  const ostov::Vec3 normal(hit->Ray.Normal);
  // Takes out the part of the move that points into or away from the surface. With normal (0, 0.8,
  // 0.6) and move (0, 0, 1) the dot is 0.6 and the move becomes (0, -0.48, 0.64).
  if (glm::length(normal) > 0) move -= normal * glm::dot(move, normal);
  if (const ostov::Collider* collider = hit->Collider.Get()) {
    if (const auto* detector = collider->GetObject().GetComponent<CollisionDetectorScript>()) {
      _groundCollistionType = detector->CollisionType();
    }
  }
}

void SniperFirstPersonCharacter::FixedUpdate() {
  if (!_enableMove) {
    _speed = 0;
    return;
  }
  // Runs before the controller check, so the pace and the arms' pose follow the input even without
  // a controller.
  ReadInput();
  ostov::CharacterController* controller = m_CharacterController.Get();
  // FindGround, PushBodies, ProgressStepCycle and UpdateCameraPosition use the controller without
  // a check of their own and rely on this return.
  if (controller == nullptr) return;

  const float dt = Clock().DeltaTime;
  const ostov::Object& self = GetObject();
  ostov::Vec3 desired = self.Forward() * m_Input.y + self.Right() * m_Input.x;
  FindGround(desired);
  // Only the direction is kept, so a half-pushed pad moves at full _speed. The length test avoids
  // normalising a zero vector. On the slope worked out in FindGround the result is (0, -0.6, 0.8),
  // so 3 m/s gives 2.4 m/s across the ground.
  desired = glm::length(desired) < 1e-5F ? ostov::Vec3(0.0F) : glm::normalize(desired);
  m_MoveDir.x = desired.x * _speed;
  m_MoveDir.z = desired.z * _speed;

  if (controller->IsGrounded()) {
    // A steady downward speed keeps the body on slopes and steps. It is set anew each grounded
    // step and so does not build up; a jump replaces it.
    m_MoveDir.y = -m_StickToGroundForce;
    if (m_Jump) {
      m_MoveDir.y = m_JumpSpeed;
      Play(m_JumpSound);
      m_Jump = false;
      m_Jumping = true;
    }
  } else {
    const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
    // In the air the vertical speed carries over and grows. With gravity at -9.81, a multiplier of
    // 2 and a 0.02 s step, a take-off speed of 5 becomes about 4.61 after one step.
    m_MoveDir += ostov::Vec3(physics.Physics().Gravity()) * m_GravityMultiplier * dt;
  }
  // Move takes a distance, hence the dt. The calls after it read the flags, hits and velocity that
  // this move leaves, so they must follow it.
  m_CollisionFlags = controller->Move(m_MoveDir * dt);
  PushBodies();
  ProgressStepCycle(dt);
  UpdateCameraPosition(dt);
}

// Speed at which the step cycle advances: the body's real speed plus the wished one. With the
// defaults, walking gives 3 + 3 = 6, a footstep about every 0.83 s; running gives 7 + 7 * 0.7 =
// 11.9, about every 0.42 s.
float SniperFirstPersonCharacter::StrideSpeed() const {
  const ostov::CharacterController* controller = m_CharacterController.Get();
  const float bodySpeed = controller != nullptr ? glm::length(controller->Velocity()) : 0.0F;
  return bodySpeed + _speed * (_isWalkingSniper ? 1.0F : m_RunstepLenghten);
}

void SniperFirstPersonCharacter::ProgressStepCycle(float dt) {
  const ostov::CharacterController* controller = m_CharacterController.Get();
  // Needs both real motion and input, so a body that is carried along, or pushes against a wall
  // without moving, does not step.
  if (glm::length(controller->Velocity()) > 0 && glm::length(m_Input) > 0) m_StepCycle += StrideSpeed() * dt;
  if (m_StepCycle <= m_NextStep) return;
  // The mark is set from the present cycle, not from the old mark, so one long step sounds a
  // single footstep.
  m_NextStep = m_StepCycle + m_StepInterval;
  PlayFootStepAudio();
}

FootstepChoice SniperFirstPersonCharacter::ChooseFootstep(CollisionObjectType ground, bool lying, bool walking) {
  FootstepChoice choice;
  // Running on hard ground leaves Volume empty, and PlayFootStepAudio then keeps the source's
  // present volume.
  if (walking) choice.Volume = 0.3F;
  switch (ground) {
    case CollisionObjectType::Ragdoll:
    case CollisionObjectType::Terrain:
    case CollisionObjectType::SoftBody:
      // Soft ground: heard even lying, very quietly.
      choice.List = FootstepChoice::Sounds::Terrains;
      choice.Volume = lying ? 0.01F : (walking ? 0.05F : 0.2F);
      return choice;
    case CollisionObjectType::Metall:
      choice.List = FootstepChoice::Sounds::Metall;
      break;
    case CollisionObjectType::Stone:
    case CollisionObjectType::Tire:
      choice.List = FootstepChoice::Sounds::Rock;
      break;
    case CollisionObjectType::Tree:
    case CollisionObjectType::Wood:
    case CollisionObjectType::WoodTarget:
    case CollisionObjectType::WoodWithMessage:
      choice.List = FootstepChoice::Sounds::Wood;
      break;
    default:
      break;
  }
  choice.Silent = lying;  // lying still on hard ground makes no sound
  return choice;
}

void SniperFirstPersonCharacter::PlayFootStepAudio() {
  const ostov::CharacterController* controller = m_CharacterController.Get();
  if (controller == nullptr || !controller->IsGrounded()) return;
  ostov::AudioSource* audio = m_AudioSource.Get();
  if (audio == nullptr) return;
  const FootstepChoice choice =
      ChooseFootstep(_groundCollistionType, WeaponState::WalkMode == SniperState::Lay, _isWalkingSniper);
  // Set even for a silent choice, and on the same source that Play uses for jumping and landing.
  if (choice.Volume) audio->Volume = *choice.Volume;
  if (choice.Silent) return;
  // The order must match FootstepChoice::Sounds, whose value is the index. Pointers are used so
  // that the swap below reorders the member lists themselves.
  std::vector<std::string>* lists[] = {&m_FootstepSounds, &m_FootstepSoundsTerrains, &m_FootstepSoundsRock,
                                       &m_FootstepSoundsMetall, &m_FootstepSoundsWood};
  std::vector<std::string>& sounds = *lists[static_cast<int>(choice.List)];
  if (sounds.empty()) return;
  // Never the same step twice running: the one just played waits at the front.
  const int count = static_cast<int>(sounds.size());
  // Index 0 is left out unless it is the only sound, which then simply repeats.
  const int n = count == 1 ? 0 : ostov::Random::Shared().Range(1, count);
  audio->PlaySound(sounds[static_cast<size_t>(n)]);
  // From a, b, c with n = 2, c is played and the list becomes c, b, a; the next pick is b or a.
  std::swap(sounds[static_cast<size_t>(n)], sounds[0]);
}

void SniperFirstPersonCharacter::UpdateCameraPosition(float dt) {
  ostov::Camera* camera = m_Camera.Get();
  if (camera == nullptr) return;
  ostov::Object& eye = camera->GetObject();
  const ostov::CharacterController* controller = m_CharacterController.Get();
  const bool walking = glm::length(controller->Velocity()) > 0 && controller->IsGrounded();
  if (m_UseHeadBob && walking) {
    ostov::Vec3 position = m_HeadBob.Step(StrideSpeed(), dt);
    // The landing dip is taken off the height in both branches, so it shows whether the body walks
    // on or stands still.
    position.y -= m_JumpBob.Offset();
    eye.LocalPosition = position;
  } else {
    eye.LocalPosition.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
  }
}

void SniperFirstPersonCharacter::PushBodies() {
  // Touching nothing but the ground pushes nothing, so bodies underfoot are left alone while
  // walking over them.
  if (m_CollisionFlags == ostov::kTouchedBelow) return;
  ostov::CharacterController* controller = m_CharacterController.Get();
  const ostov::PhysicsScene& physics = ostov::PhysicsScene::Of(GetWorld());
  for (const ostov::CharacterHit& hit : controller->Hits()) {
    ostov::Collider* collider = physics.ColliderOf(hit.Collider);
    if (collider == nullptr) continue;
    ostov::Rigidbody* body = collider->AttachedRigidbody();
    // Fixed scenery has no body, and kinematic bodies are not moved by forces.
    if (body == nullptr || body->IsKinematic()) continue;
    // At 3 m/s the impulse is 0.3 along the body's velocity, applied at the contact point so that
    // off-centre hits also turn the object.
    body->AddForceAtPosition(controller->Velocity() * kPushShare, ostov::Vec3(hit.Point), ostov::ForceMode::Impulse);
  }
}

// The arguments are taken by value because the routine outlives the call that starts it;
// references to the caller's temporaries would dangle after the first wait.
ostov::Routine SniperFirstPersonCharacter::WeaponPose(ostov::Vec3 position, ostov::Quat rotation, float seconds) {
  ostov::Object* arms = _rifle.Get();
  if (arms == nullptr) co_return;
  const ostov::Vec3 fromPosition = arms->LocalPosition;
  const ostov::Quat fromRotation = arms->LocalRotation;
  float elapsed = 0;
  while (elapsed < seconds) {
    // Looked up again after each wait, as the arms may have been destroyed between frames.
    arms = _rifle.Get();
    if (arms == nullptr) co_return;
    const float t = elapsed / seconds;
    arms->LocalPosition = glm::mix(fromPosition, position, t);
    arms->LocalRotation = glm::slerp(fromRotation, rotation, t);
    elapsed += Clock().DeltaTime;
    co_await ostov::EndOfFrame();
  }
  // The loop stops before t reaches 1, so the end pose is set exactly here. With 0.04 s frames and
  // 0.1 s in all, t goes 0, 0.4, 0.8 and then this.
  if ((arms = _rifle.Get()) != nullptr) {
    arms->LocalPosition = position;
    arms->LocalRotation = rotation;
  }
}

void SniperFirstPersonCharacter::Play(const std::string& sound) {
  if (sound.empty()) return;
  if (ostov::AudioSource* audio = m_AudioSource.Get()) audio->PlaySound(sound);
}

void SniperFirstPersonCharacter::SetSoldierFire(const std::string& targetName, ostov::Object& soldier) {
  ostov::Component* script = nullptr;
  for (int i = 0; i < soldier.ComponentCount(); ++i) {
    // Compared by type name, as the soldier's class is not known here. If several components
    // match, the last one is used.
    if (soldier.ComponentAt(i).TypeName() == kTargetTransform.Owner()) script = &soldier.ComponentAt(i);
  }
  ostov::Object* target = GetWorld().Find(targetName);
  if (script == nullptr || target == nullptr) return;
  const ostov::TypeInfo* type = script->Type();
  // All three fields are checked before any is written, so a soldier lacking one is not left half
  // set.
  for (const ostov::MemberName* field : {&kTargetTransform, &kTargetTrigger, &kFire}) {
    const ostov::FieldInfo* f = type->FindField(*field);
    if (f == nullptr) {
      ostov::Log::Warning("{}: a soldier without {} cannot be set on {}", soldier.Path(), field->Name(), targetName);
      return;
    }
  }
  for (const ostov::MemberName* field : {&kTargetTransform, &kTargetTrigger})
    type->FindField(*field)->Set(*script, ostov::ToValue(ostov::Handle<ostov::Object>(target)));
  // Written last, so the order to fire comes when both targets are already in place.
  type->FindField(kFire)->Set(*script, ostov::Value(true));
}

void SniperFirstPersonCharacter::UpdateSoltderToDirection(const ostov::Vec3& toPosition, ostov::Object& soldier) {
  ostov::Vec3 direction = toPosition - soldier.Position();
  // Dropping the height makes the soldier turn on the spot without tilting.
  direction.y = 0;
  // A point straight above or below gives no direction to face, so the rotation stays.
  if (glm::length(direction) < 1e-5F) return;
  soldier.SetRotation(ostov::LookRotation(glm::normalize(direction)));
}

}  // namespace talvorek

#pragma once
// The player's body: a character controller that walks, runs and jumps from the move pad's
// virtual axes, with head bob, a field-of-view kick as running starts and stops, footsteps that
// sound like the ground under the feet, and the arms brought forward while running. It also
// points enemy soldiers at the player for scripted scenes.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/camera_bob.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "player/body/sniper_mouse_look.h"
#include "player/hits/hit_info.h"

namespace ostov {
class AudioSource;
class Camera;
class CharacterController;
class Object;
}  // namespace ostov

namespace talvorek {

// The footsteps for a kind of ground: which sounds, at what volume (none: as last set), or none.
struct FootstepChoice {
  enum class Sounds : int32_t { Default, Terrains, Rock, Metall, Wood };
  Sounds List = Sounds::Default;
  std::optional<float> Volume;  // 0..1
  bool Silent = false;
};

class SniperFirstPersonCharacter : public ostov::Component {
 public:
  OSTOV_COMPONENT(SniperFirstPersonCharacter)

  float m_WalkSpeed = 3;            // m/s
  float m_RunSpeed = 7;             // m/s
  float m_WalkSpeedDevider = 1;     // 0..1, the stance's share of the walking speed
  float m_RunstepLenghten = 0.7F;   // 0..1, how much longer the step cycle runs while running
  float m_JumpSpeed = 5;            // m/s upward at take-off
  float m_StickToGroundForce = 10;  // m/s downward while on the ground
  float m_GravityMultiplier = 2;    // times gravity while in the air
  float m_StepInterval = 5;         // m of step cycle between footsteps
  bool m_UseFovKick = true;
  ostov::FovKick m_FovKick;
  bool m_UseHeadBob = true;
  ostov::HeadBob m_HeadBob;
  ostov::LandingBob m_JumpBob;
  // The scene's settings of the three camera effects, taken at start.
  float HeadBobSway = 0.05F;  // m sideways at the peak of a stride
  float HeadBobRise = 0.05F;  // m up and down at the peak of a stride
  float FovKickDegrees = 3;   // degrees the view widens while running
  float LandingDip = 0.1F;    // m the camera dips on landing
  // Footstep sounds by the ground under the feet; the first of each list is the one last played.
  std::vector<std::string> m_FootstepSounds;
  std::vector<std::string> m_FootstepSoundsTerrains;
  std::vector<std::string> m_FootstepSoundsRock;
  std::vector<std::string> m_FootstepSoundsMetall;
  std::vector<std::string> m_FootstepSoundsWood;
  std::string m_JumpSound;
  std::string m_LandSound;
  SniperMouseLook m_MouseLook;

  bool IsWalkingSniper() const { return _isWalkingSniper; }
  // The arms rig that the running pose moves; set by the player rig.
  ostov::Handle<ostov::Object> Rifle() const { return _rifle; }
  void SetRifle(ostov::Handle<ostov::Object> rifle) { _rifle = std::move(rifle); }
  ostov::Vec3 MMoveDir() const { return m_MoveDir; }
  ostov::CharacterController* MCharacterController() const;
  CollisionObjectType GroundCollisionType() const { return _groundCollistionType; }

  void SwitchMove(bool enable);
  bool MoveEnabled() const { return _enableMove; }
  void SetWalkSpeed(float v) { m_WalkSpeedDevider = v; }
  void CreateAnimator() {}
  // Makes a soldier fire at the object named `targetName`.
  void SetSoldierFire(const std::string& targetName, ostov::Object& soldier);
  // Turns a soldier to face `toPosition` across the ground.
  void UpdateSoltderToDirection(const ostov::Vec3& toPosition, ostov::Object& soldier);

  // The speed of this physics step, m/s.
  float Speed() const { return _speed; }
  static FootstepChoice ChooseFootstep(CollisionObjectType ground, bool lying, bool walking);

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ReadInput();
  void FindGround(ostov::Vec3& move);
  void ProgressStepCycle(float dt);
  void PlayFootStepAudio();
  void UpdateCameraPosition(float dt);
  void PushBodies();
  ostov::Routine WeaponPose(ostov::Vec3 position, ostov::Quat rotation, float seconds);
  void Play(const std::string& sound);
  float StrideSpeed() const;

  bool _isWalkingSniper = true;
  ostov::Handle<ostov::Object> _rifle;
  CollisionObjectType _groundCollistionType = CollisionObjectType::Empty;
  bool _enableMove = true;
  ostov::Vec3 _kickPos{0.15F, -0.2F, 0.5F};  // arms' local position while running, m
  ostov::Vec3 _kickRot{-0.2F, 0.7F, 0.7F};   // direction whose turn from forward is the arms' running rotation
  float _speed = 0;                          // m/s

  bool m_Jump = false;
  bool m_Jumping = false;
  bool m_PreviouslyGrounded = true;
  ostov::Vec2 m_Input{0, 0};
  ostov::Vec3 m_MoveDir{0, 0, 0};  // m/s
  unsigned m_CollisionFlags = 0;
  ostov::Vec3 m_OriginalCameraPosition{0, 0, 0};
  float m_StepCycle = 0;
  float m_NextStep = 0;
  ostov::Handle<ostov::CharacterController> m_CharacterController;
  ostov::Handle<ostov::Camera> m_Camera;
  ostov::Handle<ostov::AudioSource> m_AudioSource;
  float _lastFieldOfView = 0;  // degrees the kick last set
};

}  // namespace talvorek

#include "player/body/sniper_first_person_character.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/components.h"

namespace talvorek {

OSTOV_DESCRIBE(SniperFirstPersonCharacter) {
  type.Field("m_WalkSpeed", &SniperFirstPersonCharacter::m_WalkSpeed)
      .Field("m_RunSpeed", &SniperFirstPersonCharacter::m_RunSpeed)
      .Field("m_WalkSpeedDevider", &SniperFirstPersonCharacter::m_WalkSpeedDevider)
      .Field("m_RunstepLenghten", &SniperFirstPersonCharacter::m_RunstepLenghten)
      .Field("m_JumpSpeed", &SniperFirstPersonCharacter::m_JumpSpeed)
      .Field("m_StickToGroundForce", &SniperFirstPersonCharacter::m_StickToGroundForce)
      .Field("m_GravityMultiplier", &SniperFirstPersonCharacter::m_GravityMultiplier)
      .Field("m_StepInterval", &SniperFirstPersonCharacter::m_StepInterval)
      .Field("m_UseFovKick", &SniperFirstPersonCharacter::m_UseFovKick)
      .Field("m_UseHeadBob", &SniperFirstPersonCharacter::m_UseHeadBob)
      .Field("m_FootstepSounds", &SniperFirstPersonCharacter::m_FootstepSounds)
      .Field("m_FootstepSoundsTerrains", &SniperFirstPersonCharacter::m_FootstepSoundsTerrains)
      .Field("m_FootstepSoundsRock", &SniperFirstPersonCharacter::m_FootstepSoundsRock)
      .Field("m_FootstepSoundsMetall", &SniperFirstPersonCharacter::m_FootstepSoundsMetall)
      .Field("m_FootstepSoundsWood", &SniperFirstPersonCharacter::m_FootstepSoundsWood)
      .Field("m_JumpSound", &SniperFirstPersonCharacter::m_JumpSound)
      .Field("m_LandSound", &SniperFirstPersonCharacter::m_LandSound)
      .Property("Rifle", &SniperFirstPersonCharacter::Rifle, &SniperFirstPersonCharacter::SetRifle);
  type.Method("SwitchMove", &SniperFirstPersonCharacter::SwitchMove)
      .Method("SetWalkSpeed", &SniperFirstPersonCharacter::SetWalkSpeed)
      .Method("CreateAnimator", &SniperFirstPersonCharacter::CreateAnimator);
}

ostov::CharacterController* SniperFirstPersonCharacter::MCharacterController() const {
  return m_CharacterController.Get();
}
void SniperFirstPersonCharacter::SwitchMove(bool enable) { _enableMove = enable; }
void SniperFirstPersonCharacter::SetSoldierFire(const std::string& /*targetName*/, ostov::Object& /*soldier*/) {}
void SniperFirstPersonCharacter::UpdateSoltderToDirection(const ostov::Vec3& /*toPosition*/,
                                                          ostov::Object& /*soldier*/) {}
void SniperFirstPersonCharacter::Start() {}
void SniperFirstPersonCharacter::Update() {}
void SniperFirstPersonCharacter::FixedUpdate() {}

}  // namespace talvorek

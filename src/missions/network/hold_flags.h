#pragma once
// The flag-capture battle: the player takes a flag by staying within reach of it for a minute,
// while a defender brought in at one of the flag's positions fights him. A taken flag turns
// green; when every flag is taken a window says so and the battle ends once it is confirmed.
// It acts only in the flag-capture kind of network game.

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"

namespace ostov {
class AudioSource;
class Camera;
class Label;
class MeshRenderer;
class UiImage;
}  // namespace ostov

namespace talvorek {

class FirstPersonSniper;
class PlayerDeathCollider;

class HoldFlags : public ostov::Component {
 public:
  OSTOV_COMPONENT(HoldFlags)

  static constexpr float HoldFlagDelta = 60;  // s of holding that takes a flag
  static constexpr int MaxDefended = 9;       // flags with defender positions

  // The flags in the order they are looked at; each object's first child marks its zone's
  // centre, and its first material shows whose it is.
  std::vector<ostov::Handle<ostov::MeshRenderer>> Flags;
  std::vector<ostov::Vec3> BotPositions0, BotPositions1, BotPositions2, BotPositions3, BotPositions4, BotPositions5,
      BotPositions6, BotPositions7, BotPositions8;  // world metres, where flag n's defender may appear
  std::string GreenTexture;                         // material of a taken flag
  std::string RedTexture;                           // material of a flag still to take
  ostov::Handle<ostov::Label> CountFlags;
  ostov::Handle<ostov::Object> Progress;  // shown while a flag is held
  std::map<int, bool> HappendFalgs;       // taken flags by index
  ostov::Handle<PlayerDeathCollider> _playerDeathCollider;
  ostov::Handle<ostov::Camera> _sniper;  // the player's eye
  float Radius = 5;                      // m, reach of a flag's zone
  ostov::Handle<FirstPersonSniper> _player;
  float _delay = 5;        // s to the next look at the zones
  double _holdTime = -1;   // s of the scene clock when the hold began; -1 none
  int _holdedFlag = -1;    // index of the flag held; -1 none
  float _holdedRange = 0;  // m to the held flag at the last look
  ostov::Handle<ostov::UiImage> fillImage;
  ostov::Handle<ostov::Label> displayText;
  float maxValue = 1;
  float minValue = 0;
  ostov::Handle<ostov::AudioSource> audiosrc;
  std::string HoldFlagAudioClip;                     // a flag taken
  std::string HoldFlagAllAudioClip;                  // every flag taken
  bool _isExit = false;                              // the player has confirmed the end
  float _delayExit = 0;                              // s to leaving the battle
  std::map<int, ostov::Handle<ostov::Object>> Bots;  // each flag's defender
  std::string PrefabSource = "Prefabs\\Soldiers\\Soldier";

  float CurrentValue() const { return currentValue; }
  void SetCurrentValue(float value);

  void HoldFlag(int flagi);
  void ClearFlag(int flagi);
  void ClearAllHold();
  void ClearPrefabsBot();
  void PlayAudioHoldFlag();
  void PlayAudioHoldAllFlag();
  void SetSettengSoldier(ostov::Object* soldier);
  ostov::Routine SpawnCreateBotPrefabs();

  const std::vector<ostov::Vec3>* BotPositions(int flagi) const;
  int CapturedCount() const;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  float currentValue = 0;  // 0..1 of the hold

  bool IsFlag(int flagi) const;  // on the list; a warning when not
  void EndHold();
  void Capture();
  void LookAtZones();
  ostov::Vec3 ZoneCentre(int flagi) const;
  void SetFlagMaterial(int flagi, const std::string& material);
};

}  // namespace talvorek

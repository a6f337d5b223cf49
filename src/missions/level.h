#pragma once
// The running mission: cartridge budget, shot counters, the last shot, and the kills and speeds
// of scene objects by identity. One process-wide record; nothing resets it between scenes.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace ostov {
class Object;
class World;
}  // namespace ostov

namespace talvorek {

struct TargetInfo {
  bool IsDead = false;
  float Range = 0;   // m from the measuring camera at the moment of death
  std::string Name;  // the name given with the kill: the body part the bullet struck
  int Points = 0;    // the target's point value
};

struct TargetOtherInfo {
  float Speed = 0;  // km/h
};

struct KilledSoldier {
  int ID = 0;  // object identity
  std::shared_ptr<::talvorek::TargetInfo> TargetInfo;
};

class Level {
 public:
  Level() = delete;

  // Kills and speeds by the identity of the object's transform.
  static inline std::map<int, std::shared_ptr<TargetInfo>> TargetsInfo;
  static inline std::map<int, TargetOtherInfo> TargetsOtherInfo;
  static inline bool IsExitFromBattle = false;  // the player left by the exit control

  // The mission's cartridge budget; setting it starts both mission counters again.
  static int CartridgeOnLevel() { return _cartridgeOnLevel; }
  static void SetCartridgeOnLevel(int cartridges);

  static inline ostov::Vec3 LastShotDirection{0, 0, 0};  // the firing camera's forward at the last shot
  static inline bool IsBigShot = false;                  // a loud shot was fired
  static inline bool IsSniperKilled = false;
  static inline bool IsEnemySniperKilled = false;
  static inline bool IsLevelTimeExpired = false;
  static inline int Points = 0;
  static inline std::chrono::milliseconds LevelTime{0};
  static inline bool IsSilencerShot = false;  // a silenced shot was fired
  static inline bool IsHappyEndOnlyOneKill = false;
  static inline int CurrentShotCount = 0;  // shots since the last start position or restart
  static inline int ShotCountOnLevel = 0;  // shots charged against the budget
  static inline int ShotCount = 0;         // every shot of the run
  static inline std::string AlternateFailedLevelResult;
  static inline talvorek::KilledSoldier KilledSoldier;  // the last kill
  static inline bool IsOneSoldierIsDead = false;
  static inline bool IsShowInfoText = false;
  static inline std::string LevelName;
  static inline bool IsNetworkWasLoaded = false;

  // Registers the kill of object `id`: dead, `name`, the range when a measuring camera gave one and
  // the point value when the object carries one. A second kill of the same object updates its entry.
  static void SetDead(int id, const std::string& name, std::optional<float> range, std::optional<int> points);
  // Registers the kill of `transform`, measured from `cameraTransfrom`, or from the scene's main
  // camera when none is given; the point value is the first Points found on it or below it.
  static void SetDead(const ostov::Object& transform, const std::string& name,
                      const ostov::Object* cameraTransfrom = nullptr);
  // The current speed of a moving object, km/h (0 standing).
  static void SetSpeed(int id, float speed);
  static void SetSpeed(const ostov::Object& transform, float speed);
  // Stops the battle for the player: pauses the enemy soldiers, switches the player off, and when
  // killed lets the body fall over.
  static void StopSniper(ostov::World& world, bool isKilled);
  // Resets the whole record.
  static void Clear();

 private:
  static inline int _cartridgeOnLevel = 0;
};

}  // namespace talvorek

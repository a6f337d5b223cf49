#pragma once
// The game's options and the choices a menu makes for the next run. One process-wide record:
// every member is static, comes up with its default and lives until the process ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ballistics/bullets/bullet.h"
#include "ballistics/rifles/rifle_kinds.h"

namespace ostov {
class Object;
class UiImage;
class UiRect;
}  // namespace ostov

namespace talvorek {

// What the player's hands hold.
enum class HandMode : int32_t { Rifle = 0, Binocularis = 1, Meteo = 2 };

// The rifles a mode allows, as flags. SV98_338 stands for RiflesEnum::SV98338, ORSIS254 for ORSIS264.
enum class AllowingRifles : uint16_t {
  None = 0,
  VSK94 = 1,
  VSS = 2,
  SVD = 4,
  SVU = 8,
  VSSK = 16,
  SV98 = 32,
  SV98_338 = 64,
  ORSIS300 = 128,
  ORSIS308 = 256,
  ORSIS338 = 512,
  ORSIS254 = 1024,
};
constexpr AllowingRifles operator|(AllowingRifles a, AllowingRifles b) {
  return static_cast<AllowingRifles>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr AllowingRifles operator&(AllowingRifles a, AllowingRifles b) {
  return static_cast<AllowingRifles>(static_cast<uint16_t>(a) & static_cast<uint16_t>(b));
}

// The weather stations a mode allows, as flags; 7 allows all three.
enum class AllowingMeteo : uint16_t { None = 0, Simple = 1, Zero = 2, Ballistic = 4 };
constexpr AllowingMeteo operator|(AllowingMeteo a, AllowingMeteo b) {
  return static_cast<AllowingMeteo>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr AllowingMeteo operator&(AllowingMeteo a, AllowingMeteo b) {
  return static_cast<AllowingMeteo>(static_cast<uint16_t>(a) & static_cast<uint16_t>(b));
}

// The flag-capture variant of a battle.
enum class NetworkGameType : int32_t {
  Default = 0,
  FlagCapture = 1,
  PreventFlagCapture = 2,
  SecureAttackFlagCapture = 3
};

// Picks a rifle for a side of a battle; nothing calls it through the settings.
class IWeaponSelectStrategy {
 public:
  virtual ~IWeaponSelectStrategy() = default;
  virtual RiflesEnum GetRifleByFraction(int fraction) = 0;
  int RifleSelectType = 0;
};

class GameSettings {
 public:
  GameSettings() = delete;

  // --- Options (stored in the "GameSettings" record) ---

  // The ends of the settings sliders; a stored value beyond them is brought back inside.
  static constexpr int32_t MaxTreeRange = 2000;  // m
  static constexpr int32_t MaxGrassRange = 250;  // m
  static constexpr float MaxSpeedJoy = 5;

  // Scope and binocular views render through a separate scope camera. Reads false while the
  // weapon model is hidden, whatever was stored.
  static bool IsEnableScopeDisplay() { return IsFullRifleDraw && _isEnableScopeDisplay; }
  static void SetIsEnableScopeDisplay(bool value) { _isEnableScopeDisplay = value; }

  static inline bool IsShowCorrect = true;     // click-correction indicators in the scope view
  static inline bool IsDrawInstansing = true;  // the scene's detail objects are drawn
  static inline bool IsShowTime = false;
  static inline bool IsShowWeaponEquipmentButtons = true;
  static inline bool IsEnableAutoZeroVertical = true;     // level the view by itself while moving
  static inline bool IsForwardRendering = true;           // the scope camera renders forward
  static inline bool IsUseMoveTouchTypeAbsolute = false;  // movement joystick works from its centre
  static inline int32_t TreeRange = 2000;                 // tree draw distance, m, 0..MaxTreeRange
  static inline int32_t GrassRange = 20;                  // grass and detail draw distance, m, 0..MaxGrassRange
  static inline float SpeedJoy = 0;                       // look-joystick speed, -MaxSpeedJoy..MaxSpeedJoy
  static inline bool IsWorldCamera = true;
  static inline bool IsShadow = false;
  static inline bool IsRealNature = true;        // rich sky and nature
  static inline int32_t WorldBasePosition = -1;  // open-world start position; negative: none stored
  static inline int32_t WorldScenarioNumber = 0;
  static inline bool IsShowFlyBullet = false;  // follow every shot with the bullet camera
  static inline int32_t FractionNumber = -1;
  static inline std::string KelmorName = "Kelmor1";  // network battle map
  static inline bool IsSkopeReticleRealism = false;
  static inline bool IsShortPanelEnabled = false;  // compact equipment panel
  static inline bool IsEnbaleDoubleFireButton = false;
  static inline bool IsEnbaleAutoReload = true;            // reload by itself when the magazine is empty
  static inline bool IsBigFire = false;                    // large fire button
  static inline bool IsUseRotateTouchTypeAbsolute = true;  // look joystick follows the pointer
  static inline bool IsEnableScopeViewPort = true;
  static inline bool IsGibridRotateJoysticControlStyle = false;
  static inline bool IsMaxScreenResolution = false;  // use the display's full resolution
  static inline int32_t ResolutionWidth = 800;       // screen width, pixels, when not at full resolution
  static inline bool IsFullRifleDraw = true;         // draw the player's body and rifle model

  // --- Play state and the choices for the next run (memory only) ---

  static inline bool IsNetworkMarkerSet = false;
  static inline std::shared_ptr<IWeaponSelectStrategy> WeaponSelectStrategy;
  static inline bool IsReticleLigthOn = false;     // scope reticle illumination
  static inline bool IsShowDropDownTable = false;  // the drop-table window is open
  static inline bool IsShowSettings = false;
  static inline std::vector<std::string> ContentKeys;  // content to load before the next scene
  static inline bool IsXBOXControl = false;
  static inline ::talvorek::HandMode HandMode = ::talvorek::HandMode::Rifle;
  static inline bool IsArcade = false;
  static inline bool IsLowMemoryMessageWasShown = false;
  static inline ::talvorek::NetworkGameType NetworkGameType = ::talvorek::NetworkGameType::Default;
  static inline bool IsInitVK = false;
  static inline bool IsContinueWorld = false;
  static inline CartridgesOrderType CartridgesOrder = CartridgesOrderType::Sniper;  // tracer pattern
  // Resource path of the next scene's scenario template; empty: none.
  static inline std::string ScenarioPrefabs;
  static inline std::string PlayerPrefabs = "Prefabs\\FPSPrefabs\\PlayerAlternate";
  static inline std::string SkyPrefabs = "Prefabs\\FPSPrefabs\\SkyAndWeather";
  static inline bool FirstPersonSniperIsNotFreezeState = false;
  static inline ::talvorek::AllowingRifles AllowingRifles = ::talvorek::AllowingRifles::None;
  static inline ::talvorek::AllowingMeteo AllowingMeteo = ::talvorek::AllowingMeteo::None;
  static inline int32_t ClickDirection = 0;  // the launch action a menu is carrying out
  static inline std::string ServerAddress;   // empty: none

  // Hides the player's body and rifle model under `Character` (the weather station and the
  // binocular reticle stay; the eyepiece sphere hides, what hangs under it stays), shows the
  // turret arrows and hides the turret frames. Does nothing when `isDraw`. The text rectangles
  // are passed along with the frames and left as they are.
  static void DisableDrawInstansin(ostov::Object* Character, bool isDraw, ostov::UiImage* HorRamka,
                                   ostov::UiImage* VerRamka, ostov::UiRect* HorRamkaText, ostov::UiRect* VerRamkaText,
                                   ostov::UiRect* HorRamkaText2, ostov::UiRect* VerRamkaText2, ostov::Object* HorArrow,
                                   ostov::Object* VerArrow);

 private:
  static inline bool _isEnableScopeDisplay = false;
};

}  // namespace talvorek

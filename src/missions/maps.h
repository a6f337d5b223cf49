#pragma once
// The world controller of every gameplay scene. It brings in the player rig and the content the
// scene switch preloaded, places the player, applies the graphics options, draws the scene's
// weather once the sky first reports, shows the shooting screen's floating texts and fills the
// magazines. SceneLoadPrefabs does the same bringing-in for the sky.

#include <string>
#include <vector>

#include "core/scenes/scene_backend.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"
#include "player/mission_services.h"

namespace ostov {
class Light;
class Label;
class ClipPlayer;
class Random;
}  // namespace ostov

namespace talvorek {

// A world tile by its grid column and row.
struct XZMap {
  int X = 0;
  int Z = 0;
  bool operator==(const XZMap&) const = default;
};

struct XZMapHash {
  size_t operator()(const XZMap& map) const { return static_cast<size_t>(map.X + map.Z); }
};

class Maps : public ostov::Component, public IShowText, public IDistributeCartridges {
 public:
  OSTOV_COMPONENT(Maps)

  // The sky's weather presets, in the order the sky lists them.
  enum class WeatherType {
    Clear = 0,
    Cloudy1 = 1,
    Cloudy2 = 2,
    Cloudy3 = 3,
    Cloudy4 = 4,
    Foggy = 5,
    LightRain = 6,
    HeavyRain = 7,
    LightSnow = 8,
    HeavySnow = 9,
    Stormy = 10,
  };

  static constexpr float TERRAIN_SIZE = 5096;  // m, edge of a world tile
  static constexpr float BEGIN_X_TERRAIN_POSITION = -2048;
  static constexpr float BEGIN_Z_TERRAIN_POSITION = -2048;
  static constexpr float DEFAULT_X_SNIPER_POSITION = 0;
  static constexpr float DEFAULT_Y_SNIPER_POSITION = 0;
  static constexpr float DEFAULT_Z_SNIPER_POSITION = 0;
  static constexpr float LOCATION_DELAY = 4;  // s
  static constexpr const char* InfoTextPrefab = "Prefabs/InfoTextUI";
  static constexpr const char* InfoTextAnimation = "InfoTextAnimation";

  int _cartridges = 0;                                         // the distributor's count; the filling does not use it
  ostov::Handle<ostov::Light> Lighting;                        // the scene's main light
  ostov::Handle<ostov::Light> SkyDirectionLight;               // the sky's sun
  std::vector<ostov::Handle<ostov::Object>> NaturesForSwitch;  // off without rich nature
  std::vector<ostov::Handle<ostov::Object>> DetailsForSwitch;  // off without detail drawing
  ostov::Handle<ostov::Object> Sky;                            // the simple sky
  std::vector<ostov::Handle<ostov::Object>> _completedObj;     // what this component brought in
  XZMap CurrentMap;
  int X_LENGTH = 1;  // world grid, tiles
  int Z_LENGTH = 1;
  ostov::Handle<ostov::Object> Character;  // the player's character body
  std::vector<XZMap> _loadedLevel;
  ostov::Vec3 InitPositionForNetworkWait{0, 0, 0};  // the character's start; zero: none
  bool _isInitWeather = true;                       // the weather is still to be drawn
  bool seasonmode = false;
  bool fastdays = false;
  float _locationDelay = 0;  // s
  float _widthTerrain = 0;   // m
  float _endXTerrainPosiotion = 0;
  float _heigthTerrain = 0;
  float _endZTerrainPosiotion = 0;
  int _numberLoad = 0;  // tile loads pending
  ostov::Handle<ostov::Object> _text;
  ostov::Handle<ostov::Label> _infoText;
  ostov::Handle<ostov::ClipPlayer> _infoTextAnimation;
  bool _isDestroy = false;

  // Fills the magazines of the current rifle with `cartridges`; the flag has no effect.
  static void Distribute(int cartridges, bool isAddStoredAmo);
  // The gyroscopic stability factor by Miller's rule: calibre in inches, length in mm, mass in
  // grams, twist in inches per turn, muzzle speed in m/s, pressure in mm Hg, temperature in °C.
  static double GetSG(double caliber, double length, double mass, double twist, double bulletSpeed, double p, double t,
                      bool isFtp, bool isFv);

  int Cartridges() const override { return _cartridges; }
  void SetCartridges(int value) { _cartridges = value; }
  void DistributeCartridgies(int count, bool isAddStoredAmo) override;
  void ShowText(const std::string& txt) override;
  void StartText(const std::string& text, float r, float g, float b, float a);

  // World tiles: each a scene "Ter_{column}_{row}" of its own, loaded beside the map; only the
  // character's tile and its neighbours are kept. The tile of a world position; throws
  // std::out_of_range outside the grid.
  XZMap FindMapByPosition(const ostov::Vec3& position) const;
  // The tiles kept around `map`, column by column, rows ascending.
  std::vector<XZMap> GetLevelsByMap(const XZMap& map) const;
  // Loads and drops tiles for the character standing at `position`, holding him still meanwhile.
  void ChangePosition(const ostov::Vec3& position);
  ostov::Routine LoadMyLevel(std::string levelName);
  // Every component of the character on or off; "Обновление локации" shown as he is held.
  void MotionUpdate(bool active, bool isShowText);

  void WeatherChanged();
  void SetWeatherID(int id);
  void SetSeasonSpring() { SetSeason(0); }
  void SetSeasonSummer() { SetSeason(1); }
  void SetSeasonAutumn() { SetSeason(2); }
  void SetSeasonWinter() { SetSeason(3); }
  void OverwriteSeason();
  void FastDays();
  void SetFlatClouds(bool /*flag*/) {}
  static void SetRandomEnvironment();
  static void SetRandomEnvironment(double altMin, double altMax, double tempMin, double tempMax, double psiMin,
                                   double psiMax);

  // Load the content of each key in turn, over frames: the first keeps each template, the second
  // brings its object in under this one. Each result is added to `completedObjs`, or let go at
  // once if this component was destroyed meanwhile; a failed load ends the routine, logged. No
  // scene step calls them.
  ostov::Routine LoadAssetAddToList(std::vector<std::string> references,
                                    std::shared_ptr<std::vector<TemplateRef>> completedObjs);
  ostov::Routine CreateAssetsAddToList(std::vector<std::string> references,
                                       std::shared_ptr<std::vector<ostov::Handle<ostov::Object>>> completedObjs);

  // The preset for a drawn weather: `cold` below 0 °C, `hour` the sky's hour; the three chances
  // of one in three and the cloud draw come from `random`.
  static WeatherType ChooseWeather(double psi, double alt, bool cold, int hour, ostov::Random& random);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetSeason(int season);
  void ApplyGraphicsOptions();
  void ListenToTheSky();
};

// Brings in the sky templates the scene switch preloaded, and takes them away with the scene.
class SceneLoadPrefabs : public ostov::Component {
 public:
  OSTOV_COMPONENT(SceneLoadPrefabs)
  std::vector<ostov::Handle<ostov::Object>> _completedObj;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace talvorek

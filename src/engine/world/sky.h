#pragma once
// The sky, weather and time of day of a scene: the sun's path by hour and season, dusk and a
// dark starlit night, the eleven weather presets (cloud, fog, rain, snow) with a change event,
// the light and haze they give everything else, and the manual wind strength the scene wind
// may set. One per scene; SimpleSky stands in for its dome when rich nature is off.

#include <memory>
#include <vector>

#include "engine/render/components.h"
#include "engine/scene/bound_call.h"

namespace ostov {

class Material;
class MeshAsset;

enum class Season { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };

// What a weather preset does to the sky and the air.
struct WeatherLook {
  float cloudCover = 0.15F;     // 0 clear .. 1 overcast
  float cloudDark = 0;          // 0 white clouds .. 1 storm grey
  float sunlight = 1;           // multiplies the sun
  float fogDensity = 0.00016F;  // per metre at the valley floor
  float rain = 0;               // 0..1
  float snow = 0;               // 0..1
};

// The presets by number, in the order scenes address them: Clear, Cloudy1 to Cloudy4, Foggy,
// LightRain, HeavyRain, LightSnow, HeavySnow, Stormy.
inline constexpr int kWeatherPresetCount = 11;
const WeatherLook& WeatherPreset(int index);

class SkySystem : public RenderSource {
 public:
  OSTOV_COMPONENT(SkySystem)
  SkySystem();
  ~SkySystem() override;

  float Hour = 12;  // 0..24, local time
  Season CurrentSeason = Season::Summer;
  int Weather = 0;            // preset number, 0..10
  bool ProgressTime = false;  // the hour runs on by itself
  float DayLength = 5;        // minutes of play for a whole day while the hour runs on
  bool AutoSeason = false;    // seasons follow each other, one a day, while the hour runs on
  float WeatherBlend = 8;     // seconds a changed weather takes to arrive
  float Latitude = 52;        // degrees north, for the height of the sun
  float NorthAngle = 0;       // degrees from +z to the north, clockwise seen from above
  Handle<Light> Sun;          // driven by the sky; without one the sky lights the scene itself
  bool ManualWind = false;    // the scene wind sets the strength instead of the weather
  float WindStrength = 1;     // 1 is a wind of 5 m/s
  std::vector<BoundCall> OnWeatherChanged;
  // The view the player looks through: while it draws, rain and snow fall in it alone, not a
  // second time in the views drawn over or behind it. None (or switched off): in every view.
  Handle<Camera> ViewCamera;
  // Light shafts from the sun and the moon on the views that carry the effect: while on, the
  // sky hands each one its light and how much of it the weather lets through; off, they rest.
  bool LightShafts = false;

  void SetHour(float hour);
  void SetSeason(int season);
  // At once; and the change event.
  void SetWeather(int preset);
  // Over WeatherBlend seconds; and the change event.
  void ChangeWeather(int preset);
  void SetDayLength(float minutes) { DayLength = minutes; }
  void SetAutoSeason(bool on) { AutoSeason = on; }
  void SetManualWind(bool on) { ManualWind = on; }
  void SetWindStrength(float strength) { WindStrength = strength; }
  void SetCamera(Camera* camera) { ViewCamera = camera; }
  // At once, even while the sky itself is off.
  void SetLightShafts(bool on);
  // 0..1: how much the weather as it looks now leaves of shafts (none under a closed sky, in
  // fog, rain or snow).
  float ShaftsClarity() const;
  int WholeHour() const;

  // The weather as it looks now, blending toward the chosen preset.
  const WeatherLook& Current() const { return _look; }
  struct GroundLook {
    float snow = 0;
    float autumn = 0;
    float wetness = 0;
  };
  GroundLook Ground() const;
  // Degrees above the horizon.
  float SunElevation() const;
  Vec3 SunDirection() const;  // the way the light travels
  // The enabled sky of the world, or null.
  static SkySystem* Find(const World& world);

  void Submit(RenderScene& scene) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Illuminate(RenderScene& scene);
  void DriveShafts();
  std::shared_ptr<Material> _skyMaterial;
  std::shared_ptr<Material> _rainMaterial;
  std::shared_ptr<Material> _snowMaterial;
  std::shared_ptr<MeshAsset> _drops;
  WeatherLook _look;
  WeatherLook _from;
  float _blend = 1;   // 0..1 of the way from `_from` to the preset
  float _clouds = 0;  // seconds of cloud drift
  bool _reported = false;
};

// A plain gradient for devices that draw less. Alone it is a fixed clear midday; beside a rich
// sky it only takes the dome's place, and the rich sky's hour, weather and light go on.
class SimpleSky : public RenderSource {
 public:
  OSTOV_COMPONENT(SimpleSky)
  Color Zenith = Color::Hex(0x3F6FB5);
  Color Horizon = Color::Hex(0xA9C2DE);
  float FogDensity = 0.00018F;
  void Submit(RenderScene& scene) override;
};

}  // namespace ostov

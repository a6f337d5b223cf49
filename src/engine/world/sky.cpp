#include "engine/world/sky.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/gpu_assets.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/sun_shafts.h"
#include "engine/scene/kept_search.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/world_materials.h"

namespace ostov {

namespace {

constexpr float kPi = 3.14159265F;

const std::array<WeatherLook, kWeatherPresetCount> kPresets = {{
    {0.12F, 0.00F, 1.00F, 0.00006F, 0, 0},      // Clear
    {0.34F, 0.05F, 0.95F, 0.00007F, 0, 0},      // Cloudy1
    {0.52F, 0.15F, 0.80F, 0.00010F, 0, 0},      // Cloudy2
    {0.72F, 0.35F, 0.55F, 0.00020F, 0, 0},      // Cloudy3
    {0.92F, 0.50F, 0.32F, 0.00030F, 0, 0},      // Cloudy4
    {0.60F, 0.20F, 0.45F, 0.00220F, 0, 0},      // Foggy
    {0.86F, 0.55F, 0.32F, 0.00070F, 0.35F, 0},  // LightRain
    {1.00F, 0.75F, 0.20F, 0.00115F, 1.00F, 0},  // HeavyRain
    {0.86F, 0.30F, 0.40F, 0.00080F, 0, 0.35F},  // LightSnow
    {1.00F, 0.45F, 0.26F, 0.00160F, 0, 1.00F},  // HeavySnow
    {1.00F, 0.92F, 0.12F, 0.00110F, 1.00F, 0},  // Stormy
}};

float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

Color Mix(const Color& a, const Color& b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1);
}

WeatherLook Blend(const WeatherLook& a, const WeatherLook& b, float t) {
  auto m = [t](float x, float y) { return x + (y - x) * t; };
  return {m(a.cloudCover, b.cloudCover), m(a.cloudDark, b.cloudDark), m(a.sunlight, b.sunlight),
          m(a.fogDensity, b.fogDensity), m(a.rain, b.rain),           m(a.snow, b.snow)};
}

// Sunrise and sunset hours and the sun's midday height, by season.
struct DayShape {
  float rise;
  float set;
  float height;  // degrees
};
DayShape Day(Season s, float latitude) {
  const float tilt = s == Season::Summer ? 23 : s == Season::Winter ? -23 : 0;
  const float noon = std::clamp(90 - latitude + tilt, 5.0F, 89.0F);
  const float half = s == Season::Summer ? 8.2F : s == Season::Winter ? 4.0F : 6.1F;
  return {13 - half, 13 + half, noon};
}

}  // namespace

const WeatherLook& WeatherPreset(int index) {
  return kPresets[std::size_t(std::clamp(index, 0, kWeatherPresetCount - 1))];
}

OSTOV_DESCRIBE(SkySystem) {
  type.Extends<RenderSource>();
  type.Field("Hour", &SkySystem::Hour).Field("Season", &SkySystem::CurrentSeason).Field("Weather", &SkySystem::Weather);
  type.Field("ProgressTime", &SkySystem::ProgressTime).Field("DayLength", &SkySystem::DayLength);
  type.Field("AutoSeason", &SkySystem::AutoSeason).Field("WeatherBlend", &SkySystem::WeatherBlend);
  type.Field("Latitude", &SkySystem::Latitude).Field("NorthAngle", &SkySystem::NorthAngle);
  type.Field("Sun", &SkySystem::Sun).Field("ManualWind", &SkySystem::ManualWind);
  type.Field("WindStrength", &SkySystem::WindStrength).Field("OnWeatherChanged", &SkySystem::OnWeatherChanged);
  type.Field("LightShafts", &SkySystem::LightShafts).Method("SetLightShafts", &SkySystem::SetLightShafts);
  type.Method("SetHour", &SkySystem::SetHour).Method("SetSeason", &SkySystem::SetSeason);
  type.Method("SetWeather", &SkySystem::SetWeather).Method("ChangeWeather", &SkySystem::ChangeWeather);
  type.Method("SetDayLength", &SkySystem::SetDayLength).Method("SetAutoSeason", &SkySystem::SetAutoSeason);
  type.Method("SetManualWind", &SkySystem::SetManualWind).Method("SetWindStrength", &SkySystem::SetWindStrength);
}

OSTOV_DESCRIBE(SimpleSky) {
  type.Extends<RenderSource>();
  type.Field("Zenith", &SimpleSky::Zenith)
      .Field("Horizon", &SimpleSky::Horizon)
      .Field("FogDensity", &SimpleSky::FogDensity);
}

namespace {

// The wind, the plants and the weather's users ask for the sky every frame.
KeptSearch<SkySystem> gSkies;
KeptSearch<SunShafts> gShafts;

}  // namespace

SkySystem::SkySystem() { ComponentChanges<SkySystem>::Note(); }

SkySystem::~SkySystem() { ComponentChanges<SkySystem>::Note(); }

void SkySystem::OnEnable() { ComponentChanges<SkySystem>::Note(); }

void SkySystem::OnDisable() { ComponentChanges<SkySystem>::Note(); }

SkySystem* SkySystem::Find(const World& world) { return gSkies.FirstEnabled(world); }

void SkySystem::SetHour(float hour) { Hour = std::fmod(std::fmod(hour, 24.0F) + 24.0F, 24.0F); }

void SkySystem::SetSeason(int season) { CurrentSeason = Season(std::clamp(season, 0, 3)); }

int SkySystem::WholeHour() const { return int(std::floor(Hour)) % 24; }

void SkySystem::SetWeather(int preset) {
  Weather = std::clamp(preset, 0, kWeatherPresetCount - 1);
  _look = WeatherPreset(Weather);
  _from = _look;
  _blend = 1;
  _reported = true;
  InvokeAll(OnWeatherChanged);
}

void SkySystem::ChangeWeather(int preset) {
  _from = _look;
  Weather = std::clamp(preset, 0, kWeatherPresetCount - 1);
  _blend = WeatherBlend > 0 ? 0.0F : 1.0F;
  if (_blend >= 1) _look = WeatherPreset(Weather);
  _reported = true;
  InvokeAll(OnWeatherChanged);
}

void SkySystem::Start() {
  Weather = std::clamp(Weather, 0, kWeatherPresetCount - 1);
  _look = _from = WeatherPreset(Weather);
  DriveShafts();
}

void SkySystem::SetLightShafts(bool on) {
  LightShafts = on;
  DriveShafts();
}

float SkySystem::ShaftsClarity() const {
  const WeatherLook& w = _look;
  return (1 - Smooth(0.45F, 0.85F, w.cloudCover)) * (1 - Smooth(0.0008F, 0.0018F, w.fogDensity)) *
         (1 - std::clamp(std::max(w.rain, w.snow) * 2, 0.0F, 1.0F));
}

void SkySystem::DriveShafts() {
  const float clarity = ShaftsClarity();
  for (SunShafts* shafts : gShafts.All(GetWorld())) {
    // A light given to the effect by the scene stays its own.
    if (LightShafts && !shafts->Sun && Sun) shafts->Sun = Sun;
    shafts->Strength = clarity;
    if (shafts->Enabled() != LightShafts) shafts->SetEnabled(LightShafts);
  }
}

void SkySystem::Update() {
  const float dt = GetWorld().Clock().DeltaTime;
  // The first weather is reported once the scene runs, so that listeners have started.
  if (!_reported) {
    _reported = true;
    InvokeAll(OnWeatherChanged);
  }
  if (_blend < 1) {
    _blend = std::min(1.0F, _blend + dt / std::max(WeatherBlend, 1e-3F));
    _look = Blend(_from, WeatherPreset(Weather), _blend);
  }
  if (ProgressTime && DayLength > 0) {
    const float before = Hour;
    SetHour(Hour + dt * 24 / (DayLength * 60));
    if (AutoSeason && Hour < before) SetSeason((int(CurrentSeason) + 1) % 4);
  }
  _clouds += dt;
  if (Find(GetWorld()) == this) DriveShafts();
}

SkySystem::GroundLook SkySystem::Ground() const {
  GroundLook g;
  g.snow = CurrentSeason == Season::Winter ? 1.0F : std::min(1.0F, _look.snow * 0.7F);
  g.autumn = CurrentSeason == Season::Autumn ? 1.0F : CurrentSeason == Season::Spring ? -0.6F : 0.0F;
  g.wetness = std::max(_look.rain, CurrentSeason == Season::Autumn ? 0.25F : 0.0F);
  return g;
}

float SkySystem::SunElevation() const {
  const DayShape d = Day(CurrentSeason, Latitude);
  // Day: an arch from sunrise to sunset; night: the same arch below the horizon.
  const float dayHours = d.set - d.rise;
  float h = Hour;
  if (h >= d.rise && h <= d.set) return d.height * std::sin(kPi * (h - d.rise) / dayHours);
  if (h < d.rise) h += 24;
  const float night = 24 - dayHours;
  const float depth = std::max(90 - Latitude - 23.0F * (CurrentSeason == Season::Winter ? 1.0F : 0.0F), 20.0F);
  return -depth * std::sin(kPi * (h - d.set) / night);
}

Vec3 SkySystem::SunDirection() const {
  const DayShape d = Day(CurrentSeason, Latitude);
  // Rises in the east, south at midday, sets in the west.
  const float azimuth = 90 + 180 * std::clamp((Hour - d.rise) / (d.set - d.rise), -0.4F, 1.4F) + NorthAngle;
  const float e = SunElevation() * kDegToRad;
  const float a = azimuth * kDegToRad;
  const Vec3 toSun(std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e));
  return -glm::normalize(toSun);
}

namespace {
bool SimpleSkyStandsIn(const World& world) {
  for (const SimpleSky* plain : world.FindAll<SimpleSky>())
    if (plain->ActiveAndEnabled()) return true;
  return false;
}
}  // namespace

void SkySystem::Illuminate(RenderScene& scene) {
  const float elevation = SunElevation();
  const WeatherLook& w = _look;
  const float day = Smooth(-6, 8, elevation);         // 0 night .. 1 day
  const float low = 1 - Smooth(2, 25, elevation);     // warm light near the horizon
  const float dusk = Smooth(-8, 2, elevation) * low;  // the glow of sunset
  Environment& env = scene.environment;

  const Color noonSky = Color::Hex(0x3A6CB8), noonHorizon = Color::Hex(0xAFC8E2);
  const Color duskSky = Color::Hex(0x2E4C88), duskHorizon = Color::Hex(0xF0A466);
  // A moonless night keeps a faint glow low in the sky, against which ridges and tree lines stand
  // out black.
  const Color nightSky = Color::Hex(0x03060F), nightHorizon = Color::Hex(0x1B2A44);
  const Color grey = Color::Hex(0x8D939B), darkGrey = Color::Hex(0x4A4F57);
  Color zenith = Mix(Mix(nightSky, duskSky, Smooth(-10, 0, elevation)), noonSky, Smooth(0, 20, elevation));
  Color horizon =
      Mix(Mix(nightHorizon, duskHorizon, Smooth(-10, -1, elevation)), noonHorizon, Smooth(0, 18, elevation));
  const Color overcast = Mix(Mix(nightHorizon, grey, day), darkGrey, w.cloudDark * day);
  zenith = Mix(zenith, overcast, w.cloudCover * w.cloudCover * 0.85F);
  horizon = Mix(horizon, overcast, w.cloudCover * 0.7F);
  env.skyZenith = zenith;
  env.skyHorizon = horizon;

  // Haze: bluish away from the sun, warm toward it, grey in cloud, near black at night.
  // At dusk the air away from the sun cools to a violet grey; the warmth gathers toward the sun.
  Color fog = Mix(Mix(Color::Hex(0x172033), Color::Hex(0xC2CEC4), day), Color::Hex(0x9C96AE), dusk * 0.6F);
  // Under a heavy sky the air is as dull as the cloud above it: a pale haze over dark, wet
  // ground would leave nothing but a gradient.
  const Color cloudAir = Mix(Color::Hex(0x9EA4AA), Color::Hex(0x737A82), w.cloudDark);
  fog = Mix(fog, Mix(Color::Hex(0x171C26), cloudAir, day), w.cloudCover * 0.6F);
  // The air over land never quite reaches the brightness of the sky at the horizon behind it:
  // a far ridge stays a shade darker and bluer than the sky it stands against.
  // A low sun lights the air along a long, dim path: away from it the evening air is darker
  // than the sky behind the ridges, and the land lying in its own shade keeps its depth.
  // Under a heavy sky the air is grey: rain and snow scatter every colour alike.
  const float dim = 1 - 0.45F * dusk;
  const float heavy = w.cloudCover * w.cloudCover;
  fog = Color(fog.r * (0.72F + 0.04F * heavy) * dim, fog.g * 0.75F * dim, fog.b * (0.8F - 0.04F * heavy) * dim, 1);
  env.fogColor = fog;
  // A low sun's glow is a clear gold close round it, not a veil over the whole west: the land
  // under it lies in its own shade, and a dull orange over that reads as brown smoke. The evening
  // air is clearer, so that the shaded land keeps its greens.
  env.hazeSunColor = Mix(fog, Mix(Color::Hex(0xF0D9B0), Color::Hex(0xF6B860), low), day * (1 - w.cloudCover * 0.8F));
  env.hazeSunPower = 5 + 20 * dusk;
  env.fogDensity = w.fogDensity * (1 - 0.5F * dusk);
  env.fogHeightFalloff = w.fogDensity > 0.001F ? 0.004F : 0.0011F;
  env.fogBaseHeight = 0;
  env.fogMaxOpacity = 1;

  const Color ambientDay = Color::Hex(0x90AEDA), ambientNight = Color::Hex(0x1A2742);
  env.ambientSky = Mix(Mix(ambientNight, ambientDay, day), Color::Hex(0xA0A4AA), w.cloudCover * 0.6F);
  env.ambientGround = Mix(Color::Hex(0x141612), Color::Hex(0x6F6A52), day);
  // Cloud spreads the sun it hides over the whole sky, and the eye opens up under it: the shade
  // grows as the sun goes, less over snow, which is bright enough without.
  const float opening = 0.25F + 3.5F * (1 - w.sunlight) * (1 - 0.7F * Ground().snow);
  // Under a low sun the whole bright sky lights what the sun no longer reaches: long, cool shade
  // in which the land keeps its colour, rather than black under the haze.
  env.ambientIntensity = 0.2F + 0.7F * day + opening * w.cloudCover * day + 0.7F * dusk * (1 - 0.8F * Ground().snow);
  env.sunDiscSize = 0.55F;
  env.sunGlow = 0.35F * (1 - w.cloudCover) + dusk * 0.6F;
  env.sunGlowPower = 64;
  // The eye opens up in the dark, but not over snow: lit by the moon, it is the brightest thing
  // in a winter night, and the eye keeps to it, so the night stays a night.
  env.exposure = 1.0F + (1 - day) * (0.6F - 1.3F * Ground().snow);
  env.wetness = w.rain;

  SunLight sun;
  if (elevation > -4) {
    sun.direction = SunDirection();
    // Through a heavy deck the low sun that gets through is a paler, whiter light: a warm one
    // turns the snow and the rock pink.
    sun.color = Mix(Color::Hex(0xFFF3E0), Color::Hex(0xFF9A4A), low * (1 - 0.6F * Smooth(0.5F, 1, w.cloudCover)));
    sun.intensity = 3.2F * Smooth(-4, 6, elevation) * w.sunlight;
  } else {
    // The moon: a faint cold light from high up, due south at midnight and passing from east to
    // west through the night as the hours turn it.
    const float hours = Hour > 12 ? Hour - 24 : Hour;
    const float a = (180 + 15 * hours + NorthAngle) * kDegToRad;
    const float e = 44 * kDegToRad;
    sun.direction = -Vec3(std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e));
    sun.color = Color::Hex(0x9FB4E0);
    sun.intensity = 0.3F * (1 - w.cloudCover * 0.7F);
  }
  sun.castsShadows = true;
  sun.shadowStrength = 0.85F * (1 - w.cloudCover * 0.8F);
  if (Object* o = Sun ? &Sun->GetObject() : nullptr) {
    o->SetRotation(LookRotation(sun.direction, std::abs(sun.direction.y) > 0.99F ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
    Sun->Tint = sun.color;
    Sun->Intensity = sun.intensity;
    Sun->ShadowStrength = sun.shadowStrength;
    sun.castsShadows = Sun->Shadows && Sun->ActiveAndEnabled();
    if (!Sun->ActiveAndEnabled()) sun.intensity = 0;
  }
  scene.sun = sun;

  if (_skyMaterial == nullptr) _skyMaterial = MakeSkyMaterial();
  const float stars = 1 - Smooth(-12, -3, elevation);
  _skyMaterial->SetVector("Clouds", Vec4(w.cloudCover, w.cloudDark, _clouds, 1));
  _skyMaterial->SetVector("Night", Vec4(stars * (1 - w.cloudCover), 1 - day, dusk, 0));
  // A low sun warms the clouds it lights from the side; a closed deck is lit evenly from above
  // and stays a cool white, whatever the hour of a winter's day.
  const Color cloudLight = Mix(Mix(Color::Hex(0x1A2030), Color::Hex(0xFFE2C4), Smooth(-6, 4, elevation)),
                               Color::Hex(0xFFFFFF), Smooth(5, 30, elevation));
  _skyMaterial->SetColor("CloudLight", Mix(cloudLight, Color::Hex(0xE6EAEF), w.cloudCover * w.cloudCover * 0.8F * day));
  // A plain sky standing in draws the dome: the gradient of this hour and weather, with no cloud
  // or star.
  scene.sky = SimpleSkyStandsIn(GetWorld()) ? nullptr : _skyMaterial.get();
}

void SkySystem::Submit(RenderScene& scene) {
  Illuminate(scene);
  const WeatherLook& w = _look;
  if (w.rain <= 0.01F && w.snow <= 0.01F) return;
  if (_drops == nullptr) _drops = MakePrecipitationMesh(3000);
  if (_rainMaterial == nullptr) _rainMaterial = MakePrecipitationMaterial(false);
  if (_snowMaterial == nullptr) _snowMaterial = MakePrecipitationMaterial(true);
  auto add = [&](Material& material, float amount) {
    if (amount <= 0.01F) return;
    material.SetFloat("Amount", amount);
    RenderItem item;
    item.mesh = &_drops->Gpu();
    item.material = &material;
    if (const Camera* view = ViewCamera.Get();
        view != nullptr && view->Enabled() && view->GetObject().ActiveInHierarchy())
      item.onlyView = view;
    item.castShadows = false;
    item.receiveShadows = false;
    Bounds everywhere;
    everywhere.Add(Vec3(-1e5F));
    everywhere.Add(Vec3(1e5F));
    item.bounds = everywhere;
    scene.items.push_back(item);
  };
  add(*_rainMaterial, w.rain);
  add(*_snowMaterial, w.snow);
}

void SimpleSky::Submit(RenderScene& scene) {
  scene.sky = nullptr;
  // Beside a rich sky the light, haze and colours stay the hour's and the weather's.
  if (SkySystem::Find(GetWorld()) != nullptr) return;
  scene.environment.skyZenith = Zenith;
  scene.environment.skyHorizon = Horizon;
  scene.environment.fogColor = Horizon;
  scene.environment.fogDensity = FogDensity;
  scene.sky = nullptr;
}

}  // namespace ostov

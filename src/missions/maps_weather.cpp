// The scene's weather, drawn once when the sky first reports: the air for the ballistics, then an
// hour, a season and a sky preset that agree with it.

#include <memory>

#include "ballistics/solver/environment.h"
#include "core/weapon_state.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/world/sky.h"
#include "missions/maps.h"
#include "player/rig/scene_helper_interface.h"

namespace talvorek {

namespace {

// One chance in three: a whole number from 0 to 2 that comes out as 2.
bool OneInThree(ostov::Random& random) { return random.Range(0, 3) == 2; }

// The air a scene opens with sets every elevation and hold: it keeps a stream of its own, so that
// no draw elsewhere changes the weather a seed gives.
ostov::Random& WeatherRandom() { return ostov::Random::Stream("weather"); }

// True when the scenario of the scene already set the hour.
bool ScenarioSetHour(const ostov::World& world) {
  for (ostov::Object* sniper : world.FindWithTag("Sniper"))
    if (auto* helper = sniper->GetComponent<ISceneHelper>()) return helper->IsChangeTimeHour();
  return false;
}

}  // namespace

void Maps::SetRandomEnvironment() { SetRandomEnvironment(680, 765, -25, 35, 5, 90); }

void Maps::SetRandomEnvironment(double altMin, double altMax, double tempMin, double tempMax, double psiMin,
                                double psiMax) {
  if (!WeaponState::Environment) WeaponState::Environment = std::make_shared<BaseEnvironment>();
  ostov::Random& random = WeatherRandom();
  auto draw = [&random](double low, double high) {
    return static_cast<double>(random.Range(static_cast<float>(low), static_cast<float>(high)));
  };
  WeaponState::Environment->SetAlt(draw(altMin, altMax));
  WeaponState::Environment->SetTemp(draw(tempMin, tempMax));
  WeaponState::Environment->SetPsi(draw(psiMin, psiMax));
}

Maps::WeatherType Maps::ChooseWeather(double psi, double alt, bool cold, int hour, ostov::Random& random) {
  if (psi >= 75 && alt < 745) {
    if (cold) {
      if (alt < 720) return WeatherType::HeavySnow;
      return OneInThree(random) ? WeatherType::LightSnow : WeatherType::HeavySnow;
    }
    if (alt < 700) return WeatherType::Stormy;
    return OneInThree(random) ? WeatherType::LightRain : WeatherType::HeavyRain;
  }
  if (alt < 740) {
    switch (random.Range(0, 4)) {
      case 3:
        return WeatherType::Cloudy4;
      case 2:
        return WeatherType::Cloudy3;
      default:
        return WeatherType::Cloudy2;
    }
  }
  if (OneInThree(random)) return WeatherType::Clear;
  const bool dim = (hour >= 4 && hour <= 8) || (hour >= 19 && hour <= 24);
  return dim ? WeatherType::Foggy : WeatherType::Cloudy1;
}

void Maps::WeatherChanged() {
  if (!_isInitWeather) return;
  _isInitWeather = false;
  ostov::SkySystem* sky = ostov::SkySystem::Find(GetWorld());
  if (sky == nullptr) return;

  SetRandomEnvironment();
  ostov::Random& random = WeatherRandom();
  if (!ScenarioSetHour(GetWorld())) {
    const int a = random.Range(0, 7);
    sky->SetHour(static_cast<float>(a < 6 ? random.Range(9, 18) : random.Range(0, 25)));
  }

  const double temp = WeaponState::Environment->Temp();
  const bool cold = temp < 0;
  if (cold)
    SetSeason(OneInThree(random) ? 2 : 3);
  else if (temp > 15)
    SetSeason(1);
  else
    SetSeason(OneInThree(random) ? 2 : 0);

  SetWeatherID(static_cast<int>(
      ChooseWeather(WeaponState::Environment->Psi(), WeaponState::Environment->Alt(), cold, sky->WholeHour(), random)));
}

}  // namespace talvorek

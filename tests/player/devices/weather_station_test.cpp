// The weather station in hand: the wind along the line of sight every two seconds, the fan, the
// cheapest model's reading error, the other readouts, and the two screens with the mode button, and the mark that names
// the model.

#include <gtest/gtest.h>

#include <utility>

#include "ballistics/solver/environment.h"
#include "core/weapon_state.h"
#include "device_stage.h"
#include "engine/base/format.h"
#include "engine/physics/colliders.h"
#include "engine/ui/world_text.h"
#include "player/devices/screen_ray.h"
#include "player/devices/weather_station.h"

namespace talvorek {
namespace {

using testing::DeviceStage;

// The cases put a wind meter on a stage in front of an eye, run simulated time, and read back the
// texts it wrote and the objects it switched on or off. `Station` builds that scene in its
// constructor and steps it once, so a case begins with a script that is already awake. The model
// and the weather are not held by the station but in the static fields of `WeaponState`, which
// each new station overwrites. A case with several stations must therefore finish with one before
// it builds the next.
struct Station {
  DeviceStage stage;
  ostov::Object* eye = nullptr;
  RotateFanScript* fan = nullptr;
  ostov::WorldText* wind = nullptr;
  ostov::WorldText* temperature = nullptr;
  ostov::WorldText* pressure = nullptr;
  ostov::WorldText* humidity = nullptr;
  ostov::WorldText* mark = nullptr;
  ostov::Object* weatherScreen = nullptr;
  ostov::Object* calculatorScreen = nullptr;
  ostov::Object* button = nullptr;

  // A station 0.4 m in front of the eye, which looks along +z; the wind blows along `wind`.
  // Without `weather` the scene has none yet when the station starts.
  explicit Station(MeteoEnum kind, ostov::Vec3 windVector = {0, 0, 5}, bool weather = true) {
    WeaponState::CurrentMeteoType = kind;
    WeaponState::Environment = std::make_shared<BaseEnvironment>();
    WeaponState::Environment->SetSpeedWindVector(windVector);
    eye = &stage.Camera({0, 1.6F, 0});
    // The body sleeps until all its fields are filled, so the script finds its screens, texts and
    // button when it wakes at the end.
    ostov::Object& body = stage.Sleeping("OnlyMeteo2");
    body.SetPosition({0, 1.6F, 0.4F});
    weatherScreen = &stage.World().CreateObject("WeatherScreen", &body);
    calculatorScreen = &stage.World().CreateObject("CalculatorScreen", &body);
    // The dashes given here let a case tell an untouched readout from one the script has written.
    auto readout = [&](const char* name, const std::string& text) {
      auto& t = stage.World().CreateObject(name, weatherScreen).AddComponent<ostov::WorldText>();
      t.SetText(text);
      return &t;
    };
    wind = readout("Wind", "");
    temperature = readout("Temperature", "--.-");
    pressure = readout("Pressure", "---.-");
    humidity = readout("Humidity", "--");
    mark = &stage.World().CreateObject("Mark", &body).AddComponent<ostov::WorldText>();
    // Mark and button hang on the body, not on a screen, so switching a screen off does not take
    // them along.
    button = &stage.World().CreateObject("Mode", &body);
    button->Layer = kSceneButtonsLayer;
    auto& box = button->AddComponent<ostov::BoxCollider>();
    // Two centimetres at 0.4 m is about 2.9 degrees of view, so only a tap close to the middle of
    // the screen meets the button.
    box.SetSize({0.02F, 0.02F, 0.01F});
    fan = &body.AddComponent<RotateFanScript>();
    fan->WeatherScreen = weatherScreen;
    fan->CalculatorScreen = calculatorScreen;
    fan->ModeButton = button;
    fan->_windsTextMesh = wind;
    // The field names do not match what they show here: this one takes the pressure text, and
    // `_psiTextMesh` below takes the humidity.
    fan->_altTextMesh = pressure;
    fan->_temretureTextMesh = temperature;
    fan->_psiTextMesh = humidity;
    fan->MarkTextMesh = mark;
    body.AddComponent<ButtonClick>().RotateFanScript = fan;
    // Dropped before the body wakes, so that the script's very first step already runs without any
    // weather.
    if (!weather) WeaponState::Environment.reset();
    body.SetActive(true);
    // This step lets the script write its first readouts, which is why cases can check them right
    // after construction.
    stage.Step();
  }
};

// The eye looks along +z, so only the z part of the wind counts: 5 along it reads "5.0", 5 across
// it "0.0", and 5 against it "-5.0". The fan keeps the sign, at 1 for a wind of 5.
TEST(WeatherStation, ReadsTheWindAlongTheLineOfSightEveryTwoSeconds) {
  struct Case {
    ostov::Vec3 wind;
    const char* reading;
    float fan;
  };
  for (const Case c : {Case{{0, 0, 5}, "5.0", 1}, Case{{5, 0, 0}, "0.0", 0}, Case{{0, 0, -5}, "-5.0", -1}}) {
    Station s(MeteoEnum::SimpleMeteo, c.wind);
    EXPECT_EQ(s.wind->Text(), "0.0");
    // The two runs bracket the first reading: nothing yet at 1.9 s, and the value is there at 2.1
    // s.
    s.stage.Run(1.9F);
    EXPECT_EQ(s.wind->Text(), "0.0");
    s.stage.Run(0.2F);
    EXPECT_EQ(s.wind->Text(), c.reading);
    EXPECT_NEAR(s.fan->FanSpeed(), c.fan, 1e-5);
  }
}

// The runs end at about 2.1, 4.2 and 6.3 s, each just past a new reading. The middle one meets no
// wind and leaves "3.0" standing; the last gives "4.0" and a fan speed of 4 / 5 = 0.8.
TEST(WeatherStation, StillAirStopsTheFanAndKeepsTheLastReadingUntilTheWindRisesAgain) {
  Station s(MeteoEnum::SimpleMeteo, {0, 0, 3});
  s.stage.Run(2.1F);
  EXPECT_EQ(s.wind->Text(), "3.0");
  WeaponState::Environment->SetSpeedWindVector({0, 0, 0});
  s.stage.Run(2.1F);
  EXPECT_EQ(s.wind->Text(), "3.0");
  WeaponState::Environment->SetSpeedWindVector({0, 0, 4});
  s.stage.Run(2.1F);
  EXPECT_EQ(s.wind->Text(), "4.0");
  EXPECT_NEAR(s.fan->FanSpeed(), 0.8F, 1e-5);
}

TEST(WeatherStation, TheCheapestModelAddsItsFixedErrorAwayFromZeroAndShowsNothingElse) {
  for (float truth : {3.0F, -3.0F}) {
    Station s(MeteoEnum::ZeroMeteo, {0, 0, truth});
    const float error = s.fan->ReadingError();
    EXPECT_GE(error, -1.4F - 1e-6F);
    EXPECT_LE(error, 1.2F + 1e-6F);
    // The error comes in steps of 0.2, so dividing by 0.2 must land on a whole number: 0.6 gives
    // 3.
    EXPECT_NEAR(error / 0.2F, std::round(error / 0.2F), 1e-4);
    s.stage.Run(2.1F);
    // The error follows the sign of the wind: with 0.4, a wind of 3 shows 3.4 and one of -3 shows
    // -3.4. A negative error pulls both toward zero.
    const float shown = truth >= 0 ? truth + error : truth - error;
    EXPECT_EQ(s.wind->Text(), ostov::FormatPattern(shown, "0.0"));
    EXPECT_EQ(s.temperature->Text(), "--.-");
    EXPECT_EQ(s.pressure->Text(), "---.-");
    EXPECT_EQ(s.humidity->Text(), "--");
    for (const ostov::WorldText* dark : {s.temperature, s.pressure, s.humidity})
      EXPECT_FALSE(dark->GetObject().ActiveSelf()) << "no blank readings on the screen";
    EXPECT_TRUE(s.wind->GetObject().ActiveSelf());
    EXPECT_FALSE(s.button->ActiveSelf());
  }
}

TEST(WeatherStation, ShowsTheWeatherOnceAndTheModeButtonOnlyOnTheCalculatorModel) {
  Station simple(MeteoEnum::SimpleMeteo);
  EXPECT_EQ(simple.temperature->Text(), "15.0°C");
  EXPECT_EQ(simple.pressure->Text(), "750.1mm");
  EXPECT_EQ(simple.humidity->Text(), "55%");
  EXPECT_FALSE(simple.button->ActiveSelf());
  // Changed after the first display; the run then crosses a wind reading, which must not write the
  // temperature again.
  WeaponState::Environment->SetTemp(-4);
  simple.stage.Run(2.1F);
  EXPECT_EQ(simple.temperature->Text(), "15.0°C");

  // This replaces the shared weather, so `simple` is not stepped any more from here on.
  Station calc(MeteoEnum::MeteoWithBallisticCalc);
  EXPECT_TRUE(calc.button->ActiveSelf());

  Station early(MeteoEnum::SimpleMeteo, {0, 0, 5}, false);
  EXPECT_EQ(early.temperature->Text(), "--.-") << "nothing to show before the scene has its weather";
  WeaponState::Environment = std::make_shared<BaseEnvironment>();
  WeaponState::Environment->SetTemp(-4);
  early.stage.Step();
  EXPECT_EQ(early.temperature->Text(), "-4.0°C") << "the scene's weather, as soon as it is there";
  EXPECT_EQ(early.humidity->Text(), "55%");
}

TEST(WeatherStation, ItsMarkNamesTheModelInHand) {
  const std::pair<MeteoEnum, const char*> cases[] = {{MeteoEnum::SimpleMeteo, "Шквал-M"},
                                                     {MeteoEnum::MeteoWithBallisticCalc, "Шквал-MK"},
                                                     {MeteoEnum::ZeroMeteo, "Шквал-В"}};
  for (const auto& [kind, name] : cases) {
    // No time needs to run: the mark is already written after the constructor's single step.
    Station station(kind);
    EXPECT_EQ(station.mark->Text(), name);
  }
}

TEST(WeatherStation, TheModeButtonSwitchesScreensWhenTappedWithinReach) {
  Station s(MeteoEnum::MeteoWithBallisticCalc);
  // The state is the opposite of the visible screen: `Calc` goes with the weather screen, `Meteo`
  // with the calculator screen.
  EXPECT_EQ(s.fan->CurrentState, RotateFanScript::DeviceState::Calc);
  EXPECT_TRUE(s.weatherScreen->ActiveSelf());
  EXPECT_FALSE(s.calculatorScreen->ActiveSelf());

  // The button stands straight ahead, 0.4 m away: a tap in the middle of the screen finds it.
  s.stage.Input().PushPointer(ostov::InputEventType::PointerDown, 0, 640, 360, true);
  s.stage.Input().PushPointer(ostov::InputEventType::PointerUp, 0, 640, 360, false);
  s.stage.Step(2);
  EXPECT_EQ(s.fan->CurrentState, RotateFanScript::DeviceState::Meteo);
  EXPECT_FALSE(s.weatherScreen->ActiveSelf());
  EXPECT_TRUE(s.calculatorScreen->ActiveSelf());

  // A tap to the side misses it; out of reach does nothing either.
  s.stage.Input().PushPointer(ostov::InputEventType::PointerDown, 0, 100, 100, true);
  s.stage.Step(2);
  // The next tap is dead centre again, so distance alone can keep it from working.
  s.fan->GetObject().SetPosition({0, 1.6F, 2.5F});
  s.stage.Input().PushPointer(ostov::InputEventType::PointerDown, 0, 640, 360, true);
  s.stage.Step(2);
  EXPECT_EQ(s.fan->CurrentState, RotateFanScript::DeviceState::Meteo);
}

}  // namespace
}  // namespace talvorek

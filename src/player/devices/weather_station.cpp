/*
 * Drives a hand-held weather station from the scene's weather in WeaponState::Environment. Start
 * prepares the fan clip, the model's reading error and the visible rows, then calls
 * ChangeDeviceState once to bring up the first screen. From then on Update counts nextVerify down
 * and, at zero, projects the wind on the camera's view direction, which gives both the fan speed
 * and the wind text. CurrentState picks which fan clip is played, so the screen switch and the fan
 * code share it. ButtonClick turns a tap in the scene into the same ChangeDeviceState call.
 */
#include "player/devices/weather_station.h"

#include "ballistics/solver/environment.h"
#include "core/localization/device_names.h"
#include "core/weapon_state.h"
#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_text.h"
#include "player/devices/screen_ray.h"

namespace talvorek {

OSTOV_DESCRIBE(RotateFanScript) {
  // The registered names of the four readouts lack the underscore of their members, so the string
  // and the member have to be kept in step by hand.
  type.Field("nextVerify", &RotateFanScript::nextVerify);
  type.Field("CalculatorScreen", &RotateFanScript::CalculatorScreen);
  type.Field("WeatherScreen", &RotateFanScript::WeatherScreen);
  type.Field("ModeButton", &RotateFanScript::ModeButton);
  type.Field("WindsTextMesh", &RotateFanScript::_windsTextMesh);
  type.Field("PsiTextMesh", &RotateFanScript::_psiTextMesh);
  type.Field("AltTextMesh", &RotateFanScript::_altTextMesh);
  type.Field("TemretureTextMesh", &RotateFanScript::_temretureTextMesh);
  type.Field("MarkTextMesh", &RotateFanScript::MarkTextMesh);
  type.Method("ChangeDeviceState", &RotateFanScript::ChangeDeviceState);
}

namespace {
// An unset or expired handle is skipped, so a model may lack any of the texts.
void SetText(const ostov::Handle<ostov::WorldText>& text, const std::string& value) {
  if (ostov::WorldText* t = text.Get()) t->SetText(value);
}
}  // namespace

void RotateFanScript::Start() {
  _fanAnimName = "RotateFan";
  _fanAnimNameForward = "RotateFanForward";
  _animtion = GetObject().GetComponent<ostov::ClipPlayer>();
  if (ostov::ClipPlayer* fan = _animtion.Get()) {
    fan->Play(_fanAnimName);
    // The clip is started but held at speed 0 until the first wind reading gives it a speed.
    if (ostov::ClipState* clip = fan->State(_fanAnimName)) clip->Speed = 0;
  }
  _mainCamera = ostov::Camera::Main(GetWorld());
  SetText(_windsTextMesh, "0.0");
  if (const std::string name = MeteoName(WeaponState::CurrentMeteoType); !name.empty()) SetText(MarkTextMesh, name);
  _windspogr = ostov::Random::Shared().Range(-7, 7);
  // A step of 3 gives 0.6 m/s and the lowest step, -7, gives -1.4 m/s. It is drawn once, so the
  // error stays the same for the life of this component.
  _windspogrFact = float(double(_windspogr) * 0.1 * 2);
  ShowWeather();
  if (WeaponState::CurrentMeteoType == MeteoEnum::ZeroMeteo) HideUnmeasuredRows();
  // CurrentState begins as Meteo, so this first switch moves it to Calc, which is the state that
  // shows the weather screen. Without the call neither screen would be set here.
  ChangeDeviceState();
  // Without the calculator there is nothing to switch to, so the button goes and the station stays
  // on the weather screen.
  if (WeaponState::CurrentMeteoType != MeteoEnum::MeteoWithBallisticCalc) {
    if (ostov::Object* button = ModeButton.Get()) button->SetActive(false);
  }
}

void RotateFanScript::ShowWeather() {
  // Written once, from the scene's weather; a station held before the scene has its weather
  // shows it as soon as the weather is there, rather than its blank screen.
  const auto& weather = WeaponState::Environment;
  // ZeroMeteo leaves before the flag is set, as its rows are hidden by HideUnmeasuredRows. While
  // the weather is missing the flag also stays false, and Update tries again on the next frame.
  if (_weatherShown || !weather || WeaponState::CurrentMeteoType == MeteoEnum::ZeroMeteo) return;
  _weatherShown = true;
  SetText(_temretureTextMesh, ostov::FormatPattern(weather->Temp(), "0.0") + "°C");
  SetText(_altTextMesh, ostov::FormatPattern(weather->Alt(), "0.0") + "mm");
  SetText(_psiTextMesh, ostov::FormatPattern(weather->Psi(), "0") + "%");
}

void RotateFanScript::HideUnmeasuredRows() {
  // The cheapest model measures the wind alone: rather than blanks, its other rows stay dark.
  for (const auto* text : {&_temretureTextMesh, &_altTextMesh, &_psiTextMesh})
    if (ostov::WorldText* t = text->Get()) {
      ostov::Object& value = t->GetObject();
      // The parent is hidden so that a row's caption goes with its value. If the parent is the
      // weather screen itself, only the value is hidden, since hiding the screen would take the
      // wind readout with it.
      ostov::Object* row = value.Parent();
      (row != nullptr && row != WeatherScreen.Get() ? *row : value).SetActive(false);
    }
}

// Calc, the state with the weather screen showing, uses the plain clip and Meteo the forward one.
const std::string& RotateFanScript::CurrentFanClip() const {
  return CurrentState == DeviceState::Calc ? _fanAnimName : _fanAnimNameForward;
}

void RotateFanScript::SetFanSpeed(float speed) {
  ostov::ClipPlayer* fan = _animtion.Get();
  if (fan == nullptr) return;
  // StopAll in a calm leaves no clip playing, so the clip has to be started again before a speed
  // can turn it. The sign is kept: -1 runs the clip backward.
  if (speed != 0 && !fan->IsPlaying(CurrentFanClip())) fan->Play(CurrentFanClip());
  if (ostov::ClipState* clip = fan->State(CurrentFanClip())) clip->Speed = speed;
}

void RotateFanScript::Update() {
  ShowWeather();
  const auto& weather = WeaponState::Environment;
  // The countdown waits while there is no weather. A nextVerify set to 0 or less from outside
  // turns the readings off for good, because only the code below sets it back to 2.
  if (nextVerify <= 0 || !weather) return;
  nextVerify -= Clock().DeltaTime;
  if (nextVerify > 0) return;
  const ostov::Vec3 wind = weather->SpeedWindVector();
  // Compares the squared length, so the wind counts as calm below about 0.00001 m/s.
  if (glm::dot(wind, wind) < 9.9999994e-11F) {
    SetFanSpeed(0);
    if (ostov::ClipPlayer* fan = _animtion.Get()) fan->StopAll();
    nextVerify = 2;
    return;
  }
  // Stays zero when there is no camera or its direction has no length; the reading is then 0
  // rather than a division by zero.
  ostov::Vec3 forward(0);
  if (!_mainCamera) _mainCamera = ostov::Camera::Main(GetWorld());
  if (ostov::Camera* camera = _mainCamera.Get()) {
    const ostov::Vec3 f = camera->GetObject().Forward();
    const float length = glm::length(f);
    if (length > 1e-5F) forward = f / length;
  }
  // Only the part of the wind along the view counts: 5 m/s from behind reads 5 and gives fan speed
  // 1, the same wind from ahead reads -5 and gives -1, and a pure cross wind reads 0.
  const float reading = glm::dot(wind, forward);
  _correctSpeed = reading / 5;
  SetFanSpeed(_correctSpeed);
  float shown = reading;
  // The error is applied away from zero on both sides: with an error of 0.6, a reading of 3.0
  // shows 3.6 and -3.0 shows -3.6. _correctSpeed keeps the reading without the error.
  if (WeaponState::CurrentMeteoType == MeteoEnum::ZeroMeteo)
    shown = reading >= 0 ? reading + _windspogrFact : reading - _windspogrFact;
  SetText(_windsTextMesh, ostov::FormatPattern(shown, "0.0"));
  nextVerify = 2;
}

void RotateFanScript::ChangeDeviceState() {
  const bool toCalc = CurrentState == DeviceState::Meteo;
  // Set before CurrentFanClip is asked below, so that the clip of the new state is the one played.
  CurrentState = toCalc ? DeviceState::Calc : DeviceState::Meteo;
  if (ostov::Object* screen = WeatherScreen.Get()) screen->SetActive(toCalc);
  if (ostov::Object* screen = CalculatorScreen.Get()) screen->SetActive(!toCalc);
  if (ostov::ClipPlayer* fan = _animtion.Get()) {
    const std::string& clip = CurrentFanClip();
    fan->Play(clip);
    // The new clip stands still until the next reading in Update gives it a speed.
    if (ostov::ClipState* state = fan->State(clip)) state->Speed = 0;
  }
}

OSTOV_DESCRIBE(ButtonClick) {
  type.Field("RotateFanScript", &ButtonClick::RotateFanScript);
  type.Method("Click", &ButtonClick::Click);
}

void ButtonClick::Start() { _layer_mask = ostov::LayerBit(kSceneButtonsLayer); }

void ButtonClick::Click() {
  // The type is written with its namespace because the member of the same name hides it inside
  // this class.
  if (::talvorek::RotateFanScript* station = RotateFanScript.Get())
    station->ChangeDeviceState();
  else
    ostov::Log::Warning("The mode button {} has no weather station to switch", GetObject().Name);
}

void ButtonClick::Update() {
  // With an empty mask there is no layer to look on, so taps are not tested.
  if (_layer_mask == 0) return;
  for (const ostov::Vec2& tap : TapsThisFrame(GetWorld())) {
    if (TapHit(GetWorld(), tap, 2, _layer_mask)) {
      Click();
      // At most one switch a frame: two taps on the button in the same frame would otherwise
      // cancel each other.
      return;
    }
  }
}

}  // namespace talvorek

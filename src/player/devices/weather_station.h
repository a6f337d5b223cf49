#pragma once
// The hand-held weather station. An anemometer fan and four readouts (wind, temperature,
// pressure, humidity) on the weather screen; the model with the ballistic calculator also has
// the calculator screen with its keypad and a button that switches between the two. The wind
// readout is the scene wind along the line of sight, taken every two seconds, and the fan turns
// with it (backward in a head wind). The cheapest model reads the wind with a fixed error and
// shows nothing else.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class Camera;
class ClipPlayer;
class Object;
class WorldText;
}  // namespace ostov

namespace talvorek {

class RotateFanScript : public ostov::Component {
 public:
  OSTOV_COMPONENT(RotateFanScript)

  enum class DeviceState : int { Meteo = 0, Calc = 1 };

  float nextVerify = 2;  // s to the next wind reading
  ostov::Handle<ostov::Object> CalculatorScreen;
  ostov::Handle<ostov::Object> WeatherScreen;
  ostov::Handle<ostov::Object> ModeButton;
  DeviceState CurrentState = DeviceState::Meteo;

  ostov::WorldText* WindsTextMesh() const { return _windsTextMesh.Get(); }
  ostov::WorldText* PsiTextMesh() const { return _psiTextMesh.Get(); }
  ostov::WorldText* AltTextMesh() const { return _altTextMesh.Get(); }
  ostov::WorldText* TemretureTextMesh() const { return _temretureTextMesh.Get(); }
  ostov::Handle<ostov::WorldText> _windsTextMesh;
  ostov::Handle<ostov::WorldText> _psiTextMesh;
  ostov::Handle<ostov::WorldText> _altTextMesh;
  ostov::Handle<ostov::WorldText> _temretureTextMesh;
  // The maker's mark on the body, which names the model in hand; left alone when empty.
  ostov::Handle<ostov::WorldText> MarkTextMesh;

  // Switches between the weather and the calculator screen.
  void ChangeDeviceState();

  // The reading error of this device, m/s (the cheapest model's), and the fan clip's speed.
  float ReadingError() const { return _windspogrFact; }
  float FanSpeed() const { return _correctSpeed; }
  // m/s: the wind along the view at the last reading, as the true air has it (without the
  // cheapest model's error); positive with the wind at the reader's back.
  float WindAlongView() const { return _correctSpeed * 5; }

 protected:
  void Start() override;
  void Update() override;

 private:
  const std::string& CurrentFanClip() const;
  void SetFanSpeed(float speed);
  void ShowWeather();
  void HideUnmeasuredRows();

  ostov::Handle<ostov::Camera> _mainCamera;
  float _correctSpeed = 0;  // fan clip speed: the wind along the view / 5
  ostov::Handle<ostov::ClipPlayer> _animtion;
  std::string _fanAnimName = "RotateFan";
  std::string _fanAnimNameForward = "RotateFanForward";
  int _windspogr = 0;          // reading error step, -7..6
  float _windspogrFact = 0;    // m/s: step x 0.2
  bool _weatherShown = false;  // temperature, pressure and humidity are on the screen
};

// The weather station's mode button: a tap that finds it within 2 m of the camera on the layer
// "SceneButtons" switches the station's screens.
class ButtonClick : public ostov::Component {
 public:
  OSTOV_COMPONENT(ButtonClick)

  ostov::Handle<::talvorek::RotateFanScript> RotateFanScript;
  void Click();

 protected:
  void Start() override;
  void Update() override;

 private:
  unsigned _layer_mask = 0;
};

}  // namespace talvorek

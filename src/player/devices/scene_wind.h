#pragma once
// The wind of a shooting scene. It blows along its object's forward axis and writes itself into
// the shot's weather, which every later shot reads. In gusty mode (the sport disciplines) it
// changes speed at random intervals, with calm pauses when asked, drives the sky's visual wind
// and plays a wind sound whose volume follows the speed. The plants, flags and rain follow a
// WindSource on the same object.

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace ostov {
class AudioSource;
class WindSource;
}  // namespace ostov

namespace talvorek {

// Told at each gust change of gusty mode whether the new gust is a calm pause.
class IWindEvent {
 public:
  virtual ~IWindEvent() = default;
  virtual void Pause(bool isPause) = 0;
};

class WindInit : public ostov::Component {
 public:
  OSTOV_COMPONENT(WindInit)

  int Wind() const { return _wind; }  // base speed, m/s, 0..
  void SetWind(int value) { _wind = value; }
  bool IsRandomWindDirection() const { return _isRandomWindDirection; }
  void SetIsRandomWindDirection(bool value) { _isRandomWindDirection = value; }

  ostov::Vec3 WindVector{0, 0, 0};  // the last wind written, m/s, world axes
  bool IsGustyWind = false;
  bool IsPauseWind = false;      // gusty mode with calm pauses
  float GustyWindDelayMin = 10;  // s, base delay between gusts
  float GustyWindDelayMax = 61;  // s
  float WindSpeedDecrease = 1;   // m/s: a gust lies between Wind - decrease ...
  float WindSpeedIncrease = 1;   // ... and Wind + increase

  // Draws the next gust (in gusty mode) and writes the wind to the weather, the sky and the plants.
  void UpdateWind();
  // Wind = a whole number from 4 to 10.
  void StartRandomWindSpeed();
  void SetGustyWind(bool isPauseWind, ostov::Handle<IWindEvent> windEventHandle);
  // The sky's wind on manual strength, Wind / 5 in whole steps.
  void SetWindStrenghtManual();
  // Once, when the scene has a terrain: the plants' wind follows the sky's manual strength.
  void SetSkyWindSynchronize();

  // Seconds to the next gust; 0 or less when none is due.
  float DelayToNextGust() const { return _delayChangeSpeedWindVector; }
  // The wind speed last written, m/s.
  float CurrentSpeed() const { return _speed; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  float DrawGustDelay();
  void SetSound(float speed);

  int _wind = 0;
  bool _isRandomWindDirection = false;
  ostov::Handle<ostov::AudioSource> _audioSource;
  float _delayChangeSpeedWindVector = 0;  // s
  ostov::Handle<IWindEvent> _windEventHandle;
  ostov::Handle<ostov::WindSource> _windSync;
  bool _windSyncAdded = false;
  float _delayGustyWindInit = 0;  // s
  float _speed = 0;               // m/s
};

}  // namespace talvorek

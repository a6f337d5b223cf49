/*
 * Enters the device components of the shooting scene into the engine's type registry, with one
 * enum that has to be readable by name.
 */
#include "player/register.h"
#include "engine/scene/registry.h"
#include "player/devices/range_calculator.h"
#include "player/devices/scene_wind.h"
#include "player/devices/turret_wheels.h"
#include "player/devices/weather_station.h"
#include "player/devices/zoom_ring.h"

namespace talvorek::player {

void RegisterDevices(ostov::TypeRegistry& registry) {
  // Names and values are paired by hand, so a new enumerator needs its own pair here before the
  // registry can know it by name.
  registry.AddEnum<CalcButton::TypeCharacter>({{"Ch0", CalcButton::TypeCharacter::Ch0},
                                               {"Ch1", CalcButton::TypeCharacter::Ch1},
                                               {"Ch2", CalcButton::TypeCharacter::Ch2},
                                               {"Ch3", CalcButton::TypeCharacter::Ch3},
                                               {"Ch4", CalcButton::TypeCharacter::Ch4},
                                               {"Ch5", CalcButton::TypeCharacter::Ch5},
                                               {"Ch6", CalcButton::TypeCharacter::Ch6},
                                               {"Ch7", CalcButton::TypeCharacter::Ch7},
                                               {"Ch8", CalcButton::TypeCharacter::Ch8},
                                               {"Ch9", CalcButton::TypeCharacter::Ch9},
                                               {"Ch10", CalcButton::TypeCharacter::Ch10},
                                               {"Ch11", CalcButton::TypeCharacter::Ch11}});
  registry.Add<WindInit>();
  registry.Add<RotateFanScript>();
  registry.Add<ButtonClick>();
  registry.Add<CalcButton>();
  registry.Add<Textbox>();
  // The concrete wheels and drum pictures are entered one by one. Their bases, TurretWheel and
  // WheelPanelPicture, have pure virtual methods and cannot be created, so they have no entry.
  registry.Add<HorizontalCorrect>();
  registry.Add<VarticalCorrect>();
  registry.Add<WheelHorizontalCamera>();
  registry.Add<WheelVerticalCamera>();
  registry.Add<ZoomCorrect>();
}

}  // namespace talvorek::player

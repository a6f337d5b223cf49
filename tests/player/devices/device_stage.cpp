/*
 * Builds and clears the world the device tests run in, and moves it on in fixed frames. The rifle,
 * weather, scope and hand mode are statics shared by the whole process, so the constructor sets
 * them to a known state and a test puts in its own only after the stage exists.
 */
#include "device_stage.h"

#include "app/game.h"
#include "core/game_settings.h"
#include "core/weapon_state.h"
#include "engine/base/random.h"
#include "engine/render/components.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace talvorek::testing {

DeviceStage::DeviceStage() {
  // The registry is shared by the process, so the static makes the registration run once however
  // many stages are built.
  static const bool registered = [] {
    RegisterGame(ostov::TypeRegistry::Shared());
    return true;
  }();
  (void)registered;
  World().CreateScene("Range");
  // With a fixed seed, random draws repeat from run to run.
  ostov::Random::SeedSession(5);
  _ui = std::make_unique<ostov::UiSystem>(World());
  _ui->SetInputQueue(&_input);
  _ui->SetScreenSize({1280, 720});
  WeaponState::Environment.reset();
  WeaponState::Rifle.reset();
  WeaponState::SetCurrentSkope(nullptr);
  WeaponState::CurrentRifleType = RiflesEnum::None;
  WeaponState::CurrentMeteoType = MeteoEnum::MeteoWithBallisticCalc;
  GameSettings::HandMode = HandMode::Rifle;
  GameSettings::IsArcade = false;
}

DeviceStage::~DeviceStage() {
  // The interface works on the engine's world and on _input, so it goes while both still exist.
  _ui.reset();
  WeaponState::Environment.reset();
  WeaponState::Rifle.reset();
  WeaponState::SetCurrentSkope(nullptr);
}

void DeviceStage::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) _engine.Step(dt);
}

void DeviceStage::Run(float seconds, float dt) {
  // The half frame of margin absorbs rounding in the sum: 0.2 s at 0.02 s gives 10 frames, even if
  // t ends a hair below 0.2 after the tenth.
  for (float t = 0; t < seconds - dt * 0.5F; t += dt) _engine.Step(dt);
}

ostov::Object& DeviceStage::Camera(const ostov::Vec3& position, const ostov::Vec3& forward) {
  ostov::Object& eye = World().CreateObject("Eye");
  eye.Tags.push_back("MainCamera");
  eye.SetPosition(position);
  eye.SetRotation(ostov::LookRotation(forward, ostov::Vec3(0, 1, 0)));
  eye.AddComponent<ostov::Camera>();
  return eye;
}

ostov::Object& DeviceStage::Sleeping(const std::string& name, ostov::Object* parent) {
  ostov::Object& o = World().CreateObject(name, parent);
  o.SetActive(false);
  return o;
}

}  // namespace talvorek::testing

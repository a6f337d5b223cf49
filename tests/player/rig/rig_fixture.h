/*
 * Clears the static weapon, settings and level state around each test and runs an engine whose
 * scene calls go to a fake that keeps a journal. The order in SetUp counts: the types are
 * registered, the kit is reset and the backend is installed before the first scene is made. A test
 * puts its choices into the statics first and calls Rig() after, because the rig takes its kit
 * while it is being built. TearDown uninstalls the backend, so `_backend` must not be used past
 * it.
 */
#pragma once
// The player rig made from the game's own template in a bare scene, with the kit chosen afresh.

#include <gtest/gtest.h>

#include <memory>

#include "app/game.h"
#include "ballistics/cartridges/ammunition.h"
#include "core/fake_scene_backend.h"
#include "core/game_settings.h"
#include "core/scenes/scene_helper.h"
#include "core/store_fixture.h"
#include "core/weapon_state.h"
#include "engine/content/content.h"
#include "engine/content/engine.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "player/rig/first_person_sniper.h"

namespace talvorek {

inline void ResetKit() {
  WeaponState::Rifle.reset();
  WeaponState::Binocularis.reset();
  WeaponState::Meteostation.reset();
  WeaponState::Environment.reset();
  WeaponState::Ammunition = std::make_shared<BaseAmmo>();
  WeaponState::CurrentRifleType = RiflesEnum::None;
  WeaponState::CurrentBinocularisType = BinocularisEnum::None;
  WeaponState::CurrentMeteoType = MeteoEnum::None;
  WeaponState::RifleState = RifleState::Ready;
  WeaponState::IsGlushitel = false;
  WeaponState::SetIsAiming(false);
  GameSettings::HandMode = HandMode::Rifle;
  GameSettings::IsShortPanelEnabled = false;
  GameSettings::IsArcade = false;
  SceneHelper::LastSceneName.clear();
  Level::IsExitFromBattle = false;
}

class RigFixture : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The registry is shared by the whole process, so a function-local static registers the game's
    // types once, however many tests run.
    static const bool registered = [] {
      RegisterGame(ostov::TypeRegistry::Shared());
      return true;
    }();
    (void)registered;
    ResetKit();
    auto backend = std::make_unique<testing::FakeSceneBackend>();
    // Taken before the move below empties `backend`; SceneBackend owns it from then on.
    _backend = backend.get();
    SceneBackend::Install(std::move(backend));
    World().CreateScene("Range");
    World().CreateObject("SceneHelper").AddComponent<SceneHelper>();
  }
  void TearDown() override {
    ResetKit();
    SceneBackend::Install(nullptr);
    StoreTest::TearDown();
  }

  ostov::World& World() { return _engine.GetWorld(); }
  // The default of 3 frames is 3/60 s, or 50 ms of game time.
  void Step(int frames = 3) {
    for (int i = 0; i < frames; ++i) _engine.Step(1.0F / 60.0F);
  }
  FirstPersonSniper& Rig() {
    ostov::Object& rig = _engine.GetContent().Instantiate("Prefabs/FPSPrefabs/PlayerAlternate");
    Step();
    return *rig.GetComponent<FirstPersonSniper>();
  }

  ostov::Engine _engine;
  testing::FakeSceneBackend* _backend = nullptr;
};

}  // namespace talvorek

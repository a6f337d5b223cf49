/*
 * Isolates tests that touch the static game options and the shared store. SetUp installs an empty
 * store, sets a known quality level and then takes a snapshot of the options; TearDown writes the
 * snapshot back, also after a failed assertion. A derived SetUp must call this one before it
 * changes an option, or the change becomes part of what is restored.
 */
#pragma once
// A fresh in-memory store for each test, and the options put back as they were.

#include <gtest/gtest.h>

#include <memory>

#include "core/game_settings.h"
#include "core/prefs/quality_levels.h"
#include "core/prefs/settings_records.h"
#include "engine/platform/preferences.h"

namespace talvorek {

// Every member the stored records touch.
struct OptionsSnapshot {
  // Take() fills these by position, so the order here must match its list. Two swapped bools would
  // still compile and restore each other's values.
  bool drawInstansing, scopeDisplay, fullRifleDraw, equipmentButtons, autoZero, forward, moveAbsolute, rotateAbsolute,
      shadow, realNature, flyBullet, maxResolution, shortPanel, gibrid, doubleFire, autoReload, bigFire, lowMemoryShown,
      arcade;
  int grass, tree, width, worldPosition, worldScenario;
  float speedJoy;

  static OptionsSnapshot Take() {
    using G = GameSettings;
    bool fullDraw = G::IsFullRifleDraw;
    G::IsFullRifleDraw = true;
    // Read with IsFullRifleDraw on, so that the flag being off cannot affect the answer and the
    // snapshot holds the scope option itself.
    const bool scope = G::IsEnableScopeDisplay();
    // Must come before the return, whose list reads the flag again and would otherwise save the
    // forced true.
    G::IsFullRifleDraw = fullDraw;
    return {G::IsDrawInstansing,
            scope,
            G::IsFullRifleDraw,
            G::IsShowWeaponEquipmentButtons,
            G::IsEnableAutoZeroVertical,
            G::IsForwardRendering,
            G::IsUseMoveTouchTypeAbsolute,
            G::IsUseRotateTouchTypeAbsolute,
            G::IsShadow,
            G::IsRealNature,
            G::IsShowFlyBullet,
            G::IsMaxScreenResolution,
            G::IsShortPanelEnabled,
            G::IsGibridRotateJoysticControlStyle,
            G::IsEnbaleDoubleFireButton,
            G::IsEnbaleAutoReload,
            G::IsBigFire,
            G::IsLowMemoryMessageWasShown,
            G::IsArcade,
            G::GrassRange,
            G::TreeRange,
            G::ResolutionWidth,
            G::WorldBasePosition,
            G::WorldScenarioNumber,
            G::SpeedJoy};
  }
  void Restore() const {
    using G = GameSettings;
    G::IsDrawInstansing = drawInstansing;
    G::SetIsEnableScopeDisplay(scopeDisplay);
    G::IsFullRifleDraw = fullRifleDraw;
    G::IsShowWeaponEquipmentButtons = equipmentButtons;
    G::IsEnableAutoZeroVertical = autoZero;
    G::IsForwardRendering = forward;
    G::IsUseMoveTouchTypeAbsolute = moveAbsolute;
    G::IsUseRotateTouchTypeAbsolute = rotateAbsolute;
    G::IsShadow = shadow;
    G::IsRealNature = realNature;
    G::IsShowFlyBullet = flyBullet;
    G::IsMaxScreenResolution = maxResolution;
    G::IsShortPanelEnabled = shortPanel;
    G::IsGibridRotateJoysticControlStyle = gibrid;
    G::IsEnbaleDoubleFireButton = doubleFire;
    G::IsEnbaleAutoReload = autoReload;
    G::IsBigFire = bigFire;
    G::IsLowMemoryMessageWasShown = lowMemoryShown;
    G::IsArcade = arcade;
    G::GrassRange = grass;
    G::TreeRange = tree;
    G::ResolutionWidth = width;
    G::WorldBasePosition = worldPosition;
    G::WorldScenarioNumber = worldScenario;
    G::SpeedJoy = speedJoy;
  }
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    GameSettingsPrefs::ForgetLoad();
    QualityLevels::Install(nullptr, nullptr);
    QualityLevels::Set(1, false);
    _saved = OptionsSnapshot::Take();
  }
  // Only the options go back; the store and the quality level stay until the next SetUp replaces
  // them.
  void TearDown() override { _saved.Restore(); }

  // Looks the store up on each call, so it follows a store that a test installs itself.
  ostov::Preferences& Store() { return ostov::Preferences::Shared(); }

  OptionsSnapshot _saved{};
};

}  // namespace talvorek

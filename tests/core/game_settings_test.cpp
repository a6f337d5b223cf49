#include "core/game_settings.h"

#include <gtest/gtest.h>

namespace talvorek {

TEST(GameSettings, FirstUseDefaults) {
  EXPECT_TRUE(GameSettings::ContentKeys.empty());
  EXPECT_TRUE(GameSettings::ScenarioPrefabs.empty());
  EXPECT_TRUE(GameSettings::ServerAddress.empty());
  EXPECT_EQ(GameSettings::HandMode, HandMode::Rifle);
  EXPECT_EQ(GameSettings::CartridgesOrder, CartridgesOrderType::Sniper);
  EXPECT_EQ(GameSettings::AllowingRifles, AllowingRifles::None);
  EXPECT_EQ(GameSettings::TreeRange, 2000);
  EXPECT_EQ(GameSettings::GrassRange, 20);
  EXPECT_EQ(GameSettings::ResolutionWidth, 800);
  EXPECT_EQ(GameSettings::WorldBasePosition, -1);
  EXPECT_EQ(GameSettings::KelmorName, "Kelmor1");
  EXPECT_TRUE(GameSettings::IsEnbaleAutoReload);
  EXPECT_FALSE(GameSettings::IsEnableScopeDisplay());
}

TEST(GameSettings, ScopeDisplayReadsFalseWhileTheWeaponModelIsHidden) {
  GameSettings::SetIsEnableScopeDisplay(true);
  GameSettings::IsFullRifleDraw = false;
  EXPECT_FALSE(GameSettings::IsEnableScopeDisplay());
  GameSettings::IsFullRifleDraw = true;
  EXPECT_TRUE(GameSettings::IsEnableScopeDisplay());
}

TEST(GameSettings, RifleFlagsCombineAsTheMenusUseThem) {
  const auto orsis =
      AllowingRifles::ORSIS300 | AllowingRifles::ORSIS308 | AllowingRifles::ORSIS338 | AllowingRifles::ORSIS254;
  EXPECT_EQ(static_cast<int>(orsis), 1920);
  EXPECT_EQ(static_cast<int>(AllowingRifles::ORSIS300 | AllowingRifles::ORSIS338), 640);
  EXPECT_EQ(static_cast<int>(AllowingMeteo::Simple | AllowingMeteo::Zero | AllowingMeteo::Ballistic), 7);
}

}  // namespace talvorek

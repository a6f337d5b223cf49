// The campaign's shooting provider: a death freezes the player's rig, a revival frees it.

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "engine/content/content.h"
#include "hit_stage.h"
#include "player/hits/single_player_get_shotting.h"

namespace talvorek {
namespace {

TEST(SinglePlayerProvider, DeathFreezesTheRigAndRevivalFreesIt) {
  testing::HitStage stage;
  SinglePlayerGetShotting provider(stage.World());
  // With no rig in the scene both do nothing.
  GameSettings::FirstPersonSniperIsNotFreezeState = true;
  provider.Dead();
  EXPECT_TRUE(GameSettings::FirstPersonSniperIsNotFreezeState);

  stage.Engine().GetContent().Instantiate("Prefabs/FPSPrefabs/PlayerAlternate");
  stage.Step(10);
  provider.Shot({0, 0, 0}, {0, 0, 1});
  provider.BotKill({});
  provider.Dead();
  EXPECT_FALSE(GameSettings::FirstPersonSniperIsNotFreezeState);
  provider.Live();
  EXPECT_TRUE(GameSettings::FirstPersonSniperIsNotFreezeState);
}

}  // namespace
}  // namespace talvorek

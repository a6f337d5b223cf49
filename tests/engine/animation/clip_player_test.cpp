#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/fixture.h"

namespace ostov {
namespace {

using testing::MakeClip;

struct Soldier {
  World world;
  Object* body = nullptr;
  ClipPlayer* player = nullptr;
  testing::Listener* listener = nullptr;

  Soldier() {
    testing::RegisterForTests();
    body = &world.CreateScene("S").CreateObject("Soldier");
    listener = &body->AddComponent<testing::Listener>();
    player = &body->AddComponent<ClipPlayer>();
    player->AddClip(MakeClip("Idle", 1, ClipWrap::Loop, {}, "", 0));
    player->AddClip(MakeClip("Aim", 1, ClipWrap::Hold, {}, "", 2));
    player->AddClip(MakeClip("Fire", 0.2F, ClipWrap::Once, {{0.1F, "Shot", {}}}, "", 1));
  }
};

TEST(ClipPlayer, PlaysAtOnceOrFadesBetweenClips) {
  Soldier s;
  ASSERT_TRUE(s.player->Play("Aim"));
  EXPECT_FALSE(s.player->Play("Sing"));
  s.player->Advance(0.5F);
  EXPECT_NEAR(s.body->LocalPosition.x, 1, 1e-5);
  // Playing what already plays goes on; a fade shares the pose on the way.
  s.player->Play("Aim");
  s.player->CrossFade("Idle", 0.2F);
  s.player->Advance(0.1F);
  EXPECT_NEAR(s.body->LocalPosition.x, 0.5F * 1.2F, 1e-4);
  s.player->Advance(0.1F);
  EXPECT_FALSE(s.player->IsPlaying("Aim"));
  EXPECT_TRUE(s.player->IsPlaying("Idle"));
  EXPECT_NEAR(s.body->LocalPosition.x, 0, 1e-5);
}

TEST(ClipPlayer, AClipThatPlaysOnceFiresItsEventAndLetsGo) {
  Soldier s;
  s.player->Play("Fire");
  s.player->Advance(1);
  EXPECT_EQ(s.listener->Times("Shot"), 1);
  EXPECT_FALSE(s.player->IsPlaying("Fire"));
  EXPECT_NEAR(s.body->LocalPosition.x, 1, 1e-5);  // the last pose stays
  s.player->Play("Fire");                         // and it can play again from the start
  s.player->Advance(0.15F);
  EXPECT_EQ(s.listener->Times("Shot"), 2);
}

TEST(ClipPlayer, SpeedZeroHoldsAndHigherLayersCover) {
  Soldier s;
  s.player->Play("Idle");
  s.player->Play("Aim");
  ClipState* aim = s.player->State("Aim");
  ASSERT_NE(aim, nullptr);
  aim->Speed = 0;  // a fan that stands still until the code turns it
  s.player->Advance(1);
  EXPECT_NEAR(s.body->LocalPosition.x, 0, 1e-6);
  EXPECT_FALSE(s.player->IsPlaying("Idle"));  // the same layer: Play stopped it

  s.player->Play("Idle");
  aim->Layer = 1;
  aim->Enabled = true;
  aim->Weight = aim->TargetWeight = 0.25F;
  aim->Time = 0.5;
  s.player->Advance(0);
  EXPECT_NEAR(s.body->LocalPosition.x, 0.25F * 1, 1e-5);
}

}  // namespace
}  // namespace ostov

#include <gtest/gtest.h>

#include <cmath>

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

namespace ostov {
namespace {

// Raises the arm by 30 degrees over a second from wherever its first frame holds it (here 5), and
// pushes the body 0.5 m along x from 0.5 to 1.
std::shared_ptr<AnimationClip> AimPitch() {
  auto clip = MakeClip("AimPitch", 1, ClipWrap::Hold);
  clip->Curves[0].Values = Curve::Linear(0, 0.5F, 1, 1);
  clip->AddCurve("Arm", ClipProperty{ClipProperty::Kind::Rotation, 0, {}, {}}, Curve::Linear(0, 5, 1, 35));
  return clip;
}

// The object's x rotation, in degrees about zero.
float Pitch(const Object& o) {
  const float x = std::fmod(o.LocalEulerAngles().x + 540.0F, 360.0F) - 180.0F;
  return x;
}

TEST(ClipPlayer, AnAdditiveClipMovesThePoseBeneathByItsDifferenceFromItsFirstFrame) {
  Soldier s;
  Object& arm = s.body->GetScene().CreateObject("Arm", s.body);
  arm.SetLocalEulerAngles({-10, 0, 0});
  s.player->AddClip(AimPitch());
  ClipState* pitch = s.player->State("AimPitch");
  ASSERT_NE(pitch, nullptr);
  pitch->Additive = true;
  pitch->Layer = 4;
  pitch->Speed = 0;
  s.player->Play("Aim");
  ASSERT_TRUE(s.player->SetWeight("AimPitch", 0.5F));
  pitch->Time = 0.5;
  s.player->Advance(0.5F);
  // The aim pose, at its full weight, plus half of the 0.25 m the pitch has moved at 0.5 s; the
  // arm, which no other clip moves, from its rest by half of 15 degrees.
  EXPECT_NEAR(s.body->LocalPosition.x, 1 + 0.125F, 1e-5);
  EXPECT_NEAR(Pitch(arm), -10 + 7.5F, 1e-3);
  EXPECT_TRUE(s.player->IsPlaying("Aim"));

  // A cross-fade on the base layer leaves the additive clip alone.
  s.player->CrossFade("Idle", 0.1F);
  s.player->Advance(0.2F);
  EXPECT_NEAR(s.body->LocalPosition.x, 0.125F, 1e-5);
  EXPECT_TRUE(s.player->IsPlaying("AimPitch"));

  // Faded out, it leaves no remnant and lets go; a weight starts it again.
  s.player->SetWeight("AimPitch", 0);
  s.player->Advance(0.1F);
  EXPECT_NEAR(s.body->LocalPosition.x, 0, 1e-5);
  EXPECT_NEAR(Pitch(arm), -10, 1e-3);
  EXPECT_FALSE(s.player->IsPlaying("AimPitch"));
  s.player->SetWeight("AimPitch", 1);
  pitch->Time = 1;
  s.player->Advance(0.1F);
  EXPECT_NEAR(s.body->LocalPosition.x, 0.5F, 1e-5);
  EXPECT_NEAR(Pitch(arm), 20, 1e-3);
}

}  // namespace
}  // namespace ostov

// The player's hit box: what kills, what only reports, and the way back to life.

#include <gtest/gtest.h>

#include "ballistics/rifles/catalogue.h"
#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "hit_stage.h"
#include "player/hits/player_death_collider.h"
#include "player/shooting_provider.h"

namespace talvorek {
namespace {

using testing::HitListener;
using testing::HitStage;

// Notes what the shooting provider is told.
class Recorder : public IGetShooting {
 public:
  // Calls are kept in the order they come, and tests compare the whole list, so an extra or
  // repeated call fails as surely as a missing one.
  std::vector<std::string> Told;
  std::vector<HitInfo> Killed;
  void Exit() override { Told.push_back("Exit"); }
  void Shot(const ostov::Vec3&, const ostov::Vec3&) override { Told.push_back("Shot"); }
  void HitConfirmationFromKilled(const HitInfo& hit) override {
    Told.push_back("Killed");
    Killed.push_back(hit);
  }
  void HitConfirmationFromKiller(const HitInfo&) override { Told.push_back("Killer"); }
  void BotKill(const HitInfo&) override { Told.push_back("BotKill"); }
  void Dead() override { Told.push_back("Dead"); }
  void Live() override { Told.push_back("Live"); }
};

// A player with a trigger child that carries the hit box, and a mission object that listens for
// death signals.
class PlayerHitBox : public ::testing::Test {
 protected:
  PlayerHitBox() {
    auto rifle = MakeRifle(RiflesEnum::SVD, true);
    // The recorder is handed over only through the rifle in the shared weapon state; the hit box
    // is not given it directly.
    rifle->NetorkShootinProvider = provider;
    WeaponState::Rifle = rifle;
    stage.Camera({0, 1.6F, 0});
    player = &stage.World().CreateObject("Player");
    player->Tags.push_back("Player");
    ostov::Object& trigger = stage.World().CreateObject("Trigger", player);
    trigger.Tags.push_back("PlayerTrigger");
    // The trigger is off while its parts are added and set, and goes on only once the sounds and
    // the mission object are in place.
    trigger.SetActive(false);
    audio = &trigger.AddComponent<ostov::AudioSource>();
    box = &trigger.AddComponent<PlayerDeathCollider>();
    box->SetHitShots({"sounds/player/hit_1", "sounds/player/hit_2"});
    ostov::Object& mission = stage.World().CreateObject("Mission");
    heard = &mission.AddComponent<HitListener>();
    box->DeadSignalObj = {&mission};
    trigger.SetActive(true);
    stage.Step();
  }
  // The weapon state is static and outlives the fixture, so it is cleared to keep this rifle out
  // of the next test.
  ~PlayerHitBox() override { WeaponState::Rifle = nullptr; }

  // Adding a half rounds to the nearest frame, so a product just under a whole number does not
  // lose one: 0.35 s gives 21 frames.
  void Seconds(float s) { stage.Step(int(s * 60 + 0.5F), 1.0F / 60); }

  // Declared first and so destroyed last: the raw pointers below refer to objects in its world.
  HitStage stage;
  std::shared_ptr<Recorder> provider = std::make_shared<Recorder>();
  ostov::Object* player = nullptr;
  ostov::AudioSource* audio = nullptr;
  PlayerDeathCollider* box = nullptr;
  HitListener* heard = nullptr;
};

TEST_F(PlayerHitBox, TracerFireKillsWithASoundAndTheBodyFallsThenLivesAgain) {
  ostov::Object& tracer = stage.World().CreateObject("bullet_trace");
  box->OnParticleCollision(tracer);
  EXPECT_TRUE(box->IsDead());
  EXPECT_EQ(audio->OneShotCount(), 1);
  EXPECT_EQ(heard->DeadSignals, 1);
  EXPECT_EQ(stage.Count("BloodSplat"), 1);
  // The provider hears nothing at the moment of death; "Dead" arrives within the next 0.35 s, when
  // the body starts to fall.
  EXPECT_TRUE(provider->Told.empty());

  Seconds(0.35F);
  EXPECT_EQ(provider->Told, std::vector<std::string>{"Dead"});
  EXPECT_NE(player->GetComponent<ostov::Rigidbody>(), nullptr) << "the body falls over";
  EXPECT_NE(player->GetComponent<ostov::BoxCollider>(), nullptr);

  // This brings the time since the hit to 5.15 s, still dead, and the next step to 5.45 s, alive
  // again. The return to life has to fall between the two.
  Seconds(4.8F);
  EXPECT_TRUE(box->IsDead());
  Seconds(0.3F);
  EXPECT_EQ(provider->Told, (std::vector<std::string>{"Dead", "Live"}));
  EXPECT_FALSE(box->IsDead());
  EXPECT_EQ(player->GetComponent<ostov::Rigidbody>(), nullptr);
  EXPECT_EQ(player->GetComponent<ostov::BoxCollider>(), nullptr);
}

TEST_F(PlayerHitBox, TheFallenBodyIsTheSweptSlabAndLiesOnTheGroundHoweverItFalls) {
  // As on the rig: the walking capsule comes first on the body's object, at its middle.
  stage.Ground();
  player->AddComponent<ostov::CharacterController>().SetEnabled(false);
  // Each pass runs 5.55 s in all, long enough to live again, so the next death starts from a
  // living player without the fallen body's parts.
  for (const float heading : {0.0F, 70.0F, 140.0F, 210.0F, 280.0F}) {
    player->SetPosition({0, 0.92F, 0});
    // The 15° lean gives the body a direction to topple in, and the heading turns that direction
    // round the compass.
    player->SetRotation(ostov::QuatFromEuler({15, heading, 0}));
    box->Dead(false);
    Seconds(0.35F);
    auto* body = player->GetComponent<ostov::Rigidbody>();
    auto* slab = player->GetComponent<ostov::BoxCollider>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(body->Body(), slab->Id()) << "the slab falls, not the capsule";
    EXPECT_TRUE(body->Continuous);
    Seconds(3);
    // The slab's middle lies half a metre along the body's own up axis. It starts at about 1.4 m,
    // so ending under 0.5 m means the body fell, and staying above -0.01 m means it did not sink
    // through the ground.
    const ostov::Vec3 middle = player->Position() + player->Rotation() * ostov::Vec3(0, 0.5F, 0);
    EXPECT_GT(middle.y, -0.01F) << "heading " << heading;
    EXPECT_LT(middle.y, 0.5F) << "heading " << heading << ": it fell over";
    Seconds(2.2F);
    ASSERT_FALSE(box->IsDead());
  }
}

// Standing and fallen, the blood shows before the eye and not on it: near, in the view, out of
// the walking capsule so that the drops fall free, and facing the eye.
TEST_F(PlayerHitBox, TheBloodShowsBeforeTheEyeNotOnIt) {
  stage.Ground();
  const ostov::Object* eye = stage.World().Find("Eye");
  ASSERT_NE(eye, nullptr);
  const auto bleedsInSight = [&](const char* when) {
    ostov::Object* splat = stage.World().Find("BloodSplat");
    ASSERT_NE(splat, nullptr) << when;
    const ostov::Vec3 seen = splat->Position() - eye->Position();
    const float away = glm::length(seen);
    // The distance is taken level, without height, because the walking capsule stands upright and
    // only sideways distance gets the drops clear of it.
    EXPECT_GT(glm::length(ostov::Vec3(seen.x, 0, seen.z)), 0.5F) << when;
    EXPECT_LT(away, 1.0F) << when;
    EXPECT_GT(glm::dot(seen / away, eye->Forward()), std::cos(glm::radians(35.0F))) << when;
    EXPECT_LT(glm::dot(splat->Forward(), seen), 0) << when << ": it faces away from the eye";
    // Removed at once, so that the next search by name finds the new splat and not this one.
    stage.World().DestroyNow(*splat);
  };
  box->Dead(true);
  bleedsInSight("standing");
  Seconds(0.35F);
  ASSERT_NE(player->GetComponent<ostov::Rigidbody>(), nullptr);
  box->Dead(true);
  bleedsInSight("fallen");
}

TEST_F(PlayerHitBox, ASecondHitWhileDeadBleedsAndSignalsButNeitherSoundsNorRestarts) {
  box->Dead(true);
  // 0.2 s here and 0.15 s below make 0.35 s from the first hit but only 0.15 s from the second. A
  // countdown begun afresh by the second hit would not be expected to have told "Dead" yet.
  Seconds(0.2F);
  box->Dead(true);
  EXPECT_EQ(audio->OneShotCount(), 1);
  EXPECT_EQ(heard->DeadSignals, 2);
  EXPECT_EQ(stage.Count("BloodSplat"), 2);
  Seconds(0.15F);
  EXPECT_EQ(provider->Told, std::vector<std::string>{"Dead"}) << "the first countdown ran on";
}

TEST_F(PlayerHitBox, AMeleeBlowKillsSilently) {
  HitInfo2 blow;
  blow.HitType = MeleeHitType::Axe;
  ostov::SendMessage(box->GetObject(), "TargetEmptyDestroy", blow);
  EXPECT_TRUE(box->IsDead());
  EXPECT_EQ(audio->OneShotCount(), 0);
}

TEST_F(PlayerHitBox, StaysDeadWhenTheMissionSaysSo) {
  box->IsAutoLiveAfterKill = false;
  box->Dead(false);
  // Eight seconds are well past the 5.45 s by which a player who may revive is alive again.
  Seconds(8);
  EXPECT_TRUE(box->IsDead());
  EXPECT_EQ(provider->Told, std::vector<std::string>{"Dead"});
  EXPECT_LE(box->DelayForLife(), 0);
}

TEST_F(PlayerHitBox, AnOpponentsBulletIsOnlyConfirmedWithItsRange) {
  HitInfo hit;
  hit.BeginBulletPosition = {0, 1.6F, 312.7F};
  ostov::SendMessage(box->GetObject(), "TargetDestroy", hit);
  EXPECT_FALSE(box->IsDead());
  ASSERT_EQ(provider->Killed.size(), 1U);
  // The range is cut to whole metres, not rounded: 312.7 gives 312.
  EXPECT_EQ(provider->Killed.front().Range, 312);
}

TEST_F(PlayerHitBox, OtherParticlesDoNothing) {
  ostov::Object& dust = stage.World().CreateObject("Dust");
  // Called in the same way as for the tracer, with only the object's name different, so the name
  // decides whether the particles kill.
  box->OnParticleCollision(dust);
  EXPECT_FALSE(box->IsDead());
  EXPECT_EQ(heard->DeadSignals, 0);
}

}  // namespace
}  // namespace talvorek

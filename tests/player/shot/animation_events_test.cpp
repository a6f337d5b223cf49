// The arms' clip events: the shot, the end of the shot and of the reload, the next magazine,
// the muzzle flash, the spent case, the devices and the weapon sounds.
#include <gtest/gtest.h>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/rifles/rifle.h"
#include "core/weapon_state.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "player/mission_services.h"
#include "player/shot/animation_script.h"
#include "player/shot/arms_contract.h"
#include "player/shot/gun_shot.h"
#include "player/shot/shot_init.h"
#include "player/shot/weapon_sounds.h"
#include "shot_stage.h"

namespace talvorek::testing {
namespace {

// Calls the handlers that the arms' clips would fire and checks what they leave in the static
// WeaponState, the animator's flags, the magazines and the physics world. The shot and reload
// tests build a stage, load a rifle, raise the flag a real clip would run under, and call the
// start handler before the end handler. One test plays the real arms prefab instead, so there the
// clip itself has to raise the events. The listener here stands in for the mission and counts how
// often it hears that ammunition has run out.
class AmmoListener : public ostov::Component, public ILevelInfo {
 public:
  int Told = 0;
  void OutOfAmmo() override { ++Told; }
};

// The reference points into the listener component, so it must not outlive the stage. Add the
// listener before any event is called, or an early message goes uncounted.
int& Listen(ShotStage& stage) { return stage.World().CreateObject("Mission").AddComponent<AmmoListener>().Told; }

TEST(ArmsEvents, TheReloadTakesTheNextLoadedMagazine) {
  struct Case {
    std::vector<int> Packs;
    // Packs are counted from one. With {5, 0, 5} and 2 the rifle holds the empty middle pack and
    // pack 3 is looked at first; with {5, 0, 0} pack 3 is empty too, so the search comes round to
    // 1.
    int Current;
    int Next;  // 0: none
  };
  const Case cases[] = {
      {{5, 0, 5}, 2, 3},  // the next fuller pack up
      {{5, 0, 0}, 2, 1},  // round again from the first
      {{5, 0}, 1, 1},     // the pack in use itself when it is the only one
      {{0, 0}, 1, 0},     // nothing left
      {{5}, 3, 0},        // a pack number past the last pack
  };
  for (const Case& c : cases) {
    // A new world and listener for each row, so the count starts at zero and can be compared with
    // an exact number.
    ShotStage stage;
    stage.Rifle(RiflesEnum::SVD, c.Packs, c.Current);
    int& told = Listen(stage);
    AnimationScript& arms = stage.Arms();
    // Raised by hand because no clip is playing. Without it the check that ReloadEnd lowers the
    // flag would prove nothing.
    stage.ArmsAnimator().SetBool(std::string(arms::kIsReload), true);
    arms.Reload();
    // Looked at between the two calls, since ReloadEnd replaces this state with Ready or
    // OutOfAmmo.
    EXPECT_EQ(WeaponState::RifleState, RifleState::Reload);
    arms.ReloadEnd();
    EXPECT_FALSE(stage.ArmsAnimator().GetBool(std::string(arms::kIsReload)));
    // With no magazine left there is no pack number to compare. What counts then is the state and
    // that the mission was told exactly once; a reload that succeeds must leave the mission alone.
    if (c.Next != 0) {
      EXPECT_EQ(WeaponState::Ammunition->CurrentPack(), c.Next) << c.Current;
      EXPECT_EQ(WeaponState::RifleState, RifleState::Ready);
      EXPECT_EQ(told, 0);
    } else {
      EXPECT_EQ(WeaponState::RifleState, RifleState::OutOfAmmo);
      EXPECT_EQ(told, 1);
    }
  }
}

TEST(ArmsEvents, TheShotFiresTheRifleAndTheEndOfTheClipReadiesTheAction) {
  struct Case {
    std::vector<int> Packs;
    RifleState AfterShot;
    RifleState AfterEnd;
    bool BurstGoesOn;
    int Told;
  };
  // {3} keeps two rounds, so the end of the clip may ready the action. {1, 4} empties the first
  // pack while the second is full: the shot itself asks for a reload, and ShotEnd must not
  // overwrite that with Ready. {1} leaves no round anywhere, which is also settled at the shot.
  const Case cases[] = {
      {{3}, RifleState::Shot, RifleState::Ready, true, 0},
      {{1, 4}, RifleState::ForReload, RifleState::ForReload, false, 0},  // an automatic burst stops
      {{1}, RifleState::OutOfAmmo, RifleState::OutOfAmmo, true, 1},      // the mission hears it once
  };
  for (const Case& c : cases) {
    ShotStage stage;
    stage.Rifle(RiflesEnum::SVD, c.Packs);
    int& told = Listen(stage);
    AnimationScript& arms = stage.Arms();
    // Stands for a burst in progress. As it starts out true, a false at the end can only come from
    // the handlers.
    WeaponState::BeginShoting = true;
    stage.ArmsAnimator().SetBool(std::string(arms::kIsShot), true);
    arms.Shot();
    EXPECT_EQ(WeaponState::RifleState, c.AfterShot);
    EXPECT_EQ(WeaponState::Rifle->LastShoting.size(), 1U) << "the bullet is queued for its flight";
    // The round leaves the pack at the shot event, so this is checked before ShotEnd runs.
    EXPECT_EQ(stage.Packs().front(), c.Packs.front() - 1);
    arms.ShotEnd();
    EXPECT_FALSE(stage.ArmsAnimator().GetBool(std::string(arms::kIsShot)));
    EXPECT_EQ(WeaponState::RifleState, c.AfterEnd);
    EXPECT_EQ(WeaponState::BeginShoting, c.BurstGoesOn);
    // Read after both handlers, so a second message from ShotEnd would make it 2 and fail the last
    // row.
    EXPECT_EQ(told, c.Told);
  }
}

TEST(ArmsEvents, TheMuzzleFlashShowsForAFifthOfASecondUnlessThePlayerAims) {
  for (const bool aiming : {false, true}) {
    ShotStage stage;
    stage.Rifle(RiflesEnum::SVD, {5});
    AnimationScript& arms = stage.Arms();
    ostov::Content::For(stage.World())->Instantiate("Prefabs/GunShot", &arms.GetObject());
    stage.Step();
    // Called for its side effect; the animator it returns is dropped. It has to come after the
    // flash is attached to the arms.
    stage.FireButton().GetAnimator();  // finds the arms, and the flash among them
    GunShot* flash = WeaponState::GunParticals.Get();
    ASSERT_NE(flash, nullptr);
    auto emitters = flash->GetObject().GetComponentsInChildren<ostov::ParticleSystem>();
    ASSERT_FALSE(emitters.empty());
    EXPECT_FALSE(flash->cState);
    // Set before the shot. While the player aims, neither the state nor the particles may start,
    // hence !aiming in the checks below.
    WeaponState::SetIsAiming(aiming);
    arms.Shot();
    stage.Step(1, 0.02F);
    EXPECT_EQ(flash->cState, !aiming);
    EXPECT_EQ(emitters.front()->ParticleCount() > 0, !aiming);
    // One step and these eight make 0.18 s, and two more make 0.22 s. The limit of 0.2 s is
    // bracketed and not hit exactly, where rounding of the summed steps could fall on either side.
    stage.Step(8, 0.02F);
    EXPECT_EQ(flash->cState, !aiming) << "still burning at 0.18 s";
    stage.Step(2, 0.02F);
    EXPECT_FALSE(flash->cState);
  }
}

TEST(ArmsEvents, TheBoltThrowsTheSpentCaseToTheRightAndTheRingReusesFourCases) {
  ShotStage stage;
  stage.Rifle(RiflesEnum::SVD, {5});
  ostov::Object& eye = stage.World().CreateObject("Eye");
  eye.Tags.push_back("MainCamera");
  eye.AddComponent<ostov::Camera>();
  ostov::Object& bolt = stage.World().CreateObject("Bolt");
  bolt.Tags.push_back(std::string(arms::kBoltTag));
  // Away from the origin, so a case that appears at the world's origin fails the distance check.
  bolt.SetPosition({0.1F, 1.5F, 0.3F});
  AnimationScript& arms = stage.Arms();
  stage.FireButton();
  // Asks the world again at each call, so the list grows as cases are thrown and stops growing
  // once the ring comes round.
  auto flying = [&] {
    std::vector<ostov::Object*> out;
    for (ostov::Rigidbody* body : stage.World().FindAll<ostov::Rigidbody>())
      if (body->GetObject().Name == "Gilza") out.push_back(&body->GetObject());
    return out;
  };
  ASSERT_TRUE(flying().empty());
  arms.BulletEject();
  auto cases = flying();
  ASSERT_EQ(cases.size(), 1U);
  // Compared before any step, because the case leaves the bolt as soon as the physics runs.
  EXPECT_NEAR(glm::length(cases[0]->Position() - bolt.Position()), 0, 1e-4);
  stage.Step(1, 0.02F);
  const ostov::Vec3 velocity = cases[0]->GetComponent<ostov::Rigidbody>()->Velocity();
  EXPECT_GT(velocity.x, 1) << "thrown to the right";
  EXPECT_LT(velocity.x, 8);
  // One case is already out, so these make five throws. The fifth takes the first slot again: the
  // count stays at four and cases[0], which had flown off, is back at the bolt. Using both Eject
  // and BulletEject shows that they share one ring.
  for (int i = 0; i < 4; ++i) arms.Eject();
  EXPECT_EQ(flying().size(), 4U) << "the fifth case is the first one again";
  EXPECT_NEAR(glm::length(cases[0]->Position() - bolt.Position()), 0, 1e-4);
}

TEST(ArmsEvents, ASpentCaseComesToRestOnTheGround) {
  ShotStage stage;
  ostov::Object& ground = stage.World().CreateObject("Ground");
  ground.SetPosition({-10, 0, -10});
  ostov::HeightfieldShape field;
  field.Columns = field.Rows = 21;
  field.Heights.assign(21 * 21, 0.0F);
  ground.AddComponent<ostov::TerrainCollider>().SetHeightfield(field);
  ostov::Object& bolt = stage.World().CreateObject("Bolt");
  bolt.Tags.push_back(std::string(arms::kBoltTag));
  bolt.SetPosition({0, 1.5F, 0});
  AnimationScript& arms = stage.Arms();
  stage.FireButton();
  arms.BulletEject();
  // Four seconds at sixty steps a second. A fall from 1.5 m takes a little over half a second, and
  // the rest is for bouncing and settling.
  stage.Step(240);
  ostov::Object* box = nullptr;
  for (ostov::Rigidbody* body : stage.World().FindAll<ostov::Rigidbody>())
    if (body->GetObject().Name == "Gilza") box = &body->GetObject();
  ASSERT_NE(box, nullptr);
  // The centimetre below zero leaves room for contact overlap, and the upper bound for the
  // thickness of the case. One that never fell would still be at 1.5 m.
  EXPECT_GT(box->Position().y, -0.01F) << "it does not fall through";
  EXPECT_LT(box->Position().y, 0.05F) << "it lies on the ground";
  EXPECT_GT(box->Position().x, 0.3F) << "to the right of the shooter";
}

TEST(ArmsEvents, DevicesHideAsTheyArePutAwayAndShowAsTheyComeOut) {
  ShotStage stage;
  AnimationScript& arms = stage.Arms();
  ostov::Object& binocle = stage.World().CreateObject("Binocle");
  arms.Binocle = &binocle;
  // The same handler serves both directions, and the flag set just before the call decides whether
  // the device is hidden or shown.
  stage.ArmsAnimator().SetBool(std::string(arms::kIsShowBinocle), false);
  arms.ShowCloseBinocle();
  EXPECT_FALSE(binocle.ActiveSelf());
  stage.ArmsAnimator().SetBool(std::string(arms::kIsShowBinocle), true);
  arms.ShowCloseBinocle();
  EXPECT_TRUE(binocle.ActiveSelf());
}

// The real arms and a held SVD: a press and a release play the shot clip, whose events fire the
// rifle, throw the case and ready the action; the bullet reaches the wall.
TEST(ArmsEvents, TheArmsClipsCloseTheShotCycle) {
  ShotStage stage;
  stage.Rifle(RiflesEnum::SVD, {3});
  HitRecorder& wall = stage.Wall("Wall", {0, 0, 60}, {6, 6, 0.5F});
  auto& content = *ostov::Content::For(stage.World());
  ostov::Object& arms = content.Instantiate("Prefabs/Rifle");
  ostov::Object* reference = arms.Find("Arms/Hold/reference");
  ASSERT_NE(reference, nullptr);
  content.Instantiate("Prefabs/OnlySVD", reference).Name = "Rifle";
  stage.Step();
  ShotInit& button = stage.FireButton();
  // No handler is called by hand from here on. The press and release start the clip, and its
  // events must do the rest as the steps advance it.
  button.ClickDown();
  button.ClickUp();
  stage.Step(6);
  EXPECT_EQ(stage.Packs().front(), 2) << "the shot frame fired a round";
  int cases = 0;
  // The comparison is a bool, added as 0 or 1, so this counts the bodies with that name.
  for (ostov::Rigidbody* body : stage.World().FindAll<ostov::Rigidbody>()) cases += body->GetObject().Name == "Gilza";
  EXPECT_EQ(cases, 1) << "and threw its case";
  stage.Step(30);
  EXPECT_EQ(WeaponState::RifleState, RifleState::Ready) << "the end of the clip readies the action";
  EXPECT_EQ(wall.Destroyed.size(), 1U);
}

TEST(ArmsEvents, EveryWeaponSoundOfEveryFamilyExists) {
  const RifleSystem families[] = {RifleSystem::SVD,  RifleSystem::VSK94, RifleSystem::VSS, RifleSystem::SVU,
                                  RifleSystem::SV98, RifleSystem::T5000, RifleSystem::VSSK};
  const RiflesEnum rifles[] = {RiflesEnum::SV98,     RiflesEnum::SV98338,  RiflesEnum::ORSIS300,
                               RiflesEnum::ORSIS308, RiflesEnum::ORSIS264, RiflesEnum::ORSIS338};
  ShotStage stage;  // the content's resources
  const auto& resources = ostov::Resources::Shared();
  // The full product is tried, 7 families by 6 rifles by 2, or 84 calls. Pairs that do not belong
  // together are asked for as well, and their paths must exist too.
  for (const RifleSystem family : families) {
    for (const RiflesEnum rifle : rifles) {
      for (const bool silenced : {false, true}) {
        const WeaponClips clips = ClipsFor(family, rifle, rifle, silenced);
        const bool boltAction = family == RifleSystem::SV98 || family == RifleSystem::T5000;
        for (const std::string& path : {clips.Reload, clips.MagazineIn, clips.MagazineOut, clips.Shot,
                                        clips.BulletEject, clips.Click1, clips.Click2, clips.Click3, clips.Click4}) {
          // An empty path means there is no such sound. A bolt action cannot slip through this
          // way, since its first click is required to be present below.
          if (path.empty()) continue;
          EXPECT_TRUE(resources.Exists(path, "sound")) << path;
        }
        EXPECT_EQ(clips.Click1.empty(), !boltAction);
      }
    }
  }
  EXPECT_TRUE(resources.Exists(kShowSound, "sound"));
  // The loop accepts any sound that exists, even one meant for another rifle, so two choices are
  // pinned by their exact paths.
  EXPECT_EQ(ClipsFor(RifleSystem::SV98, RiflesEnum::SV98338, RiflesEnum::SV98338, true).Shot,
            "sounds/Other/vintovkaFire");
  EXPECT_EQ(ClipsFor(RifleSystem::T5000, RiflesEnum::ORSIS264, RiflesEnum::ORSIS264, false).Shot,
            "sounds/M110/glock_fire");
}

}  // namespace
}  // namespace talvorek::testing

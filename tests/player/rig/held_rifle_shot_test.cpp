// Shots fired through the rig the game builds. Every rifle a player can hold lands its shot,
// dialled from its own drop table, on the aim point, and a cross wind moves it as the wind table
// says; the bullet camera follows a shot to a target and gives the screen back.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

#include "ballistics/rifles/rifle.h"
#include "ballistics/solver/environment.h"
#include "core/prefs/settings_records.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/components.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "player/body/sniper_simple_mose_rotator.h"
#include "player/hits/hit_info.h"
#include "player/shot/shot_init.h"
#include "player/views/on_aim.h"
#include "rig_shot_fixture.h"

namespace talvorek {
namespace {

TEST_F(RigShotTest, TheBulletCameraFollowsAShotToATargetAndGivesTheScreenBack) {
  GameSettings::IsShowFlyBullet = true;
  GameSettingsPrefs().Save();  // the rig reads its options from the record
  FirstPersonSniper& rig = Aimed(RiflesEnum::SV98);
  ostov::Object& eye = ShotInit::RifleCamera->GetObject();
  // A target of the kind the camera follows: its root on layer 31, its plate on layer 25.
  ostov::Object& root = World().CreateObject("Stand");
  root.Layer = 31;
  root.SetPosition(eye.Position() + glm::normalize(eye.Forward()) * 300.0F);
  root.SetRotation(ostov::LookRotation(eye.Forward()));
  ostov::Object& plate = World().CreateObject("Plate");
  plate.SetParent(&root, false);
  plate.Layer = 25;
  plate.AddComponent<ostov::BoxCollider>().SetSize({3, 3, 0.1F});
  plate.AddComponent<ostov::Rigidbody>().SetIsKinematic(true);
  BoardNote& note = plate.AddComponent<BoardNote>();
  Step(2);

  ostov::Object* hud = World().Find("HUD");
  ostov::Object* bulletCamera = World().Find("BulletCamera", true);
  auto* fireCanvas = World().Find("FireCanvas")->GetComponent<ostov::UiCanvas>();
  ASSERT_TRUE(hud && bulletCamera && fireCanvas);
  rig.FireInit()->ClickDown();
  Step(1);
  rig.FireInit()->ClickUp();
  ostov::Object* reticle = World().FindWithTag("pCamDop").front();
  bool followed = false, hidden = false, reticleGone = false;
  float slowest = 1;
  for (int i = 0; i < 60 * 60 && !note.Hit; ++i) {
    Step(1);
    followed = followed || bulletCamera->ActiveSelf();
    hidden = hidden || (!hud->ActiveSelf() && !fireCanvas->Enabled());
    reticleGone = reticleGone || (bulletCamera->ActiveSelf() && !reticle->GetComponent<ostov::Camera>()->Enabled());
    slowest = std::min(slowest, World().Clock().TimeScale);
  }
  ASSERT_TRUE(note.Hit) << "the hit arrives after the camera lets go";
  EXPECT_TRUE(followed);
  EXPECT_TRUE(hidden) << "the HUD and the fire button go while the camera flies";
  EXPECT_TRUE(reticleGone) << "and so does the scope's reticle";
  EXPECT_TRUE(reticle->GetComponent<ostov::Camera>()->Enabled());
  EXPECT_FLOAT_EQ(slowest, 0.001F);
  EXPECT_FALSE(bulletCamera->ActiveSelf());
  EXPECT_FLOAT_EQ(World().Clock().TimeScale, 1);
  EXPECT_TRUE(hud->ActiveSelf());
  EXPECT_TRUE(fireCanvas->Enabled()) << "the fire button's canvas comes back";
  EXPECT_TRUE(WeaponState::IsAiming());
}

// Through the optic the eye looks closely, and the ground is drawn finer for that view alone:
// the views beside it, the bullet camera's among them, keep the ground's everyday detail.
TEST_F(RigShotTest, TheScopeLooksCloselyAndTheWeatherFallsInIt) {
  ostov::Terrain* terrain = nullptr;
  ostov::SkySystem* sky = nullptr;
  {
    ostov::World::Batch batch(World());
    terrain = &World().CreateObject("Land").AddComponent<ostov::Terrain>();
    terrain->Samples = 33;
    terrain->Size = 256;
    sky = &World().CreateObject("Sky").AddComponent<ostov::SkySystem>();
  }
  const ostov::Terrain plain;
  FirstPersonSniper& rig = Aimed(RiflesEnum::SV98);
  ASSERT_TRUE(rig.Aim && rig.Aim->AimCamera() && rig.Aim->MainCamera());
  EXPECT_TRUE(rig.Aim->AimCamera()->MakeView().closeLook);
  EXPECT_FALSE(rig.Aim->MainCamera()->MakeView().closeLook);
  ostov::Object* bulletCamera = World().Find("BulletCamera", true);
  ASSERT_TRUE(bulletCamera != nullptr);
  EXPECT_FALSE(bulletCamera->GetComponent<ostov::Camera>()->MakeView().closeLook);
  // The ground's own tolerances stay as they are; each view picks its own.
  EXPECT_FLOAT_EQ(terrain->PixelError, plain.PixelError);
  EXPECT_FLOAT_EQ(terrain->BaseMapDistance, plain.BaseMapDistance);
  EXPECT_EQ(sky->ViewCamera.Get(), rig.Aim->AimCamera());
  rig.ButtonSkopeClick();
  for (int i = 0; i < 240 && WeaponState::IsAiming(); ++i) Step(1);
  ASSERT_FALSE(WeaponState::IsAiming());
  // Shown on the scope's display beside the eye, the optic's picture is a glance like any other.
  EXPECT_FALSE(rig.Aim->AimCamera()->MakeView().closeLook);
  EXPECT_FLOAT_EQ(terrain->PixelError, plain.PixelError);
  EXPECT_FLOAT_EQ(terrain->BaseMapDistance, plain.BaseMapDistance);
  EXPECT_EQ(sky->ViewCamera.Get(), rig.Aim->MainCamera());
}

class HeldRifleShotTest : public RigShotTest, public ::testing::WithParamInterface<HeldRifle> {};

TEST_P(HeldRifleShotTest, LandsOnTheAimPointAndDriftsWithTheWindAsItsTablesSay) {
  const HeldRifle c = GetParam();
  Aimed(c.Kind);
  ASSERT_TRUE(WeaponState::Rifle);
  DialFromTable(c.Range);

  // Half the group either way from the bore's dispersion, half a click from the table's rounding.
  const double moa = (Rifle().RifleAccuracy + WeaponState::Ammunition->AddRifleAccuracy()) * M_PI / 10800;
  const double up = moa * c.Range + Rifle().VerticalClickPrice * 0.001 * c.Range;
  const double across = moa * c.Range + Rifle().HorizontalClickPrice * 0.001 * c.Range;
  const Landing still = Fire(c.Range);
  EXPECT_LE(std::abs(still.Up), up) << "elevation in still air at " << c.Range << " m";
  EXPECT_LE(std::abs(still.Right), across) << "windage in still air at " << c.Range << " m";

  // 5 m/s from the left, straight across the line.
  WeaponState::Environment->SetSpeedWindVector({5, 0, 0});
  WeaponState::Environment->SetSpeedWind(5);
  const Landing windy = Fire(c.Range);
  const double table = std::abs(Rifle().DropDownTableWind.at(static_cast<size_t>(c.Range - 1)).HorizontalOffset);
  EXPECT_GT(windy.Right - still.Right, 0) << "the wind carries the bullet downwind";
  EXPECT_NEAR(windy.Right - still.Right, table, across) << "drift in 5 m/s at " << c.Range << " m";
  EXPECT_NEAR(windy.Up, still.Up, up);
}

// Each kind and the range it is fired at: every kind the armoury names has its row here.
const HeldRifle kHeldRifles[] = {
    {RiflesEnum::SVD, 500},       {RiflesEnum::VSS, 200},      {RiflesEnum::VSK94, 200},    {RiflesEnum::VSSK, 300},
    {RiflesEnum::SVU, 400},       {RiflesEnum::SV98, 700},     {RiflesEnum::M110SASS, 600}, {RiflesEnum::SV98338, 1000},
    {RiflesEnum::AWM, 1000},      {RiflesEnum::M40A5, 800},    {RiflesEnum::ORSIS300, 900}, {RiflesEnum::ORSIS308, 800},
    {RiflesEnum::ORSIS338, 1000}, {RiflesEnum::ORSIS264, 900},
};

INSTANTIATE_TEST_SUITE_P(EveryHeldRifle, HeldRifleShotTest, ::testing::ValuesIn(kHeldRifles),
                         [](const auto& info) { return std::string(RiflesEnumName(info.param.Kind)); });

TEST(HeldRifles, EveryNamedKindIsFired) {
  for (int kind = 1; !RiflesEnumName(static_cast<RiflesEnum>(kind)).empty(); ++kind) {
    const auto rows = std::count_if(std::begin(kHeldRifles), std::end(kHeldRifles),
                                    [kind](const HeldRifle& row) { return static_cast<int>(row.Kind) == kind; });
    EXPECT_EQ(rows, 1) << RiflesEnumName(static_cast<RiflesEnum>(kind));
  }
}

}  // namespace
}  // namespace talvorek

// The practice range's own scene with the third course, which no menu launches: the long lane at
// 900 and 1000 m, entered lying with the magnum, shot to its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../player/hits/ray_shot.h"
#include "core/game_settings.h"
#include "core/messages/message.h"
#include "core/prefs/progress_records.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics.h"
#include "player/body/sniper_first_person_character.h"
#include "player/body/sniper_touch_pad.h"
#include "player/hits/collision_detector_script.h"
#include "player/hits/hit_info.h"
#include "player/rig/rig_fixture.h"
#include "sport/range_targets.h"
#include "sport/sniper_game_base_client.h"
#include "sport/sport_shoting.h"

namespace talvorek {
namespace {

class RangeScene : public RigFixture {
 protected:
  void TearDown() override {
    GameSettings::ScenarioPrefabs.clear();
    RigFixture::TearDown();
  }

  // The windows shown, by caption.
  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (Message* window : World().FindAll<Message>())
      if (ostov::Label* caption = window->Capiton.Get()) out.push_back(caption->Text());
    return out;
  }
  // Presses the OK of the window so captioned.
  void Confirm(const std::string& caption) {
    for (Message* window : World().FindAll<Message>())
      if (window->Capiton && window->Capiton->Text() == caption) {
        window->ClickOk();
        Step();
        return;
      }
    ADD_FAILURE() << "no window " << caption;
  }
  // A bullet from the eye at the middle of the figure's struck body, as the flight would deliver it.
  bool Shoot(const ostov::Vec3& from, ostov::Object& figure) {
    auto* body = figure.GetComponentInChildren<CollisionDetectorScript>(true);
    auto* shape = body != nullptr ? body->GetObject().GetComponent<ostov::Collider>() : nullptr;
    if (shape == nullptr) return false;
    ostov::Vec3 min, max;
    shape->Bounds(min, max);
    return testing::ShootAlongRay(World(), from, (min + max) * 0.5F, 2);
  }
};

TEST_F(RangeScene, TheThirdCourseIsShotOnTheLongLaneToItsEnd) {
  GameSettings::ScenarioPrefabs = "Sport/PracticeShoting3";
  // The rig comes before the scene, as the scene switch brings it.
  FirstPersonSniper& rig = Rig();
  _engine.GetContent().LoadScene("PracticeShoting", ostov::LoadMode::Additive);
  SportShoting* range = World().FindFirst<SportShoting>();
  ASSERT_NE(range, nullptr);
  _engine.Run(0.5);

  EXPECT_EQ(range->SceneNumber, 22);
  EXPECT_EQ(range->LevelNameHystory, "PracticShoting3_History");
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::ORSIS300);
  ASSERT_EQ(Captions(), std::vector<std::string>{"Вводные"});
  Confirm("Вводные");
  _engine.Run(1);

  // Lying on the lane's firing point, in its zone, with the exercise's ten rounds.
  ASSERT_TRUE(rig.SniperCharacter);
  const ostov::Vec3 at = rig.SniperCharacter->GetObject().Position();
  EXPECT_NEAR(at.x, 8, 0.5F);
  EXPECT_NEAR(at.z, 24, 0.5F);
  EXPECT_EQ(WeaponState::WalkMode, SniperState::Lay);
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::ORSIS300);
  EXPECT_EQ(range->_maxShot, 10);
  ASSERT_TRUE(range->TargetLong2);
  EXPECT_TRUE(range->TargetLong2->Enable);
  EXPECT_FALSE(range->TargetLong->Enable);

  // The four figures at 900 and 1000 m stand up for the shooter in the zone, and each hit counts.
  const ostov::Vec3 eye = at + ostov::Vec3{0, 0.3F, 0};
  int shot = 0;
  for (const char* name : {"Long900", "LongGunner900", "Long1000", "LongGunner1000"}) {
    ostov::Object* figure = World().Find(name);
    ASSERT_NE(figure, nullptr) << name;
    ASSERT_TRUE(figure->GetComponent<TargetManager>()->IsUp()) << name;
    range->Shot(eye, {-1, 0, 0});
    ++shot;
    ASSERT_TRUE(Shoot(eye, *figure)) << name;
    _engine.Run(0.3);
    EXPECT_EQ(range->TargetHit, shot) << name;
  }

  // The last of them ends the course: its progress is kept, and starting over comes back to the lane.
  EXPECT_TRUE(range->isShowFinal);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Упражнение завершено"});
  LevelsPrefs levels;
  levels.Load();
  EXPECT_EQ(levels.Levels.contains("PracticShoting3_History"), false) << "the course keeps no record of its own";
  Confirm("Упражнение завершено");
  _engine.Run(0.5);
  EXPECT_EQ(range->SceneNumber, 22);
  ASSERT_EQ(Captions(), std::vector<std::string>{"Вводные"});
  Confirm("Вводные");
  _engine.Run(0.5);
  EXPECT_FALSE(range->isShowFinal);
  EXPECT_EQ(range->TargetHit, 0);
  EXPECT_EQ(range->_curShot, 0);
  _engine.Run(1.5);
  for (const char* name : {"Long900", "LongGunner900", "Long1000", "LongGunner1000"}) {
    ostov::Object* figure = World().Find(name);
    ASSERT_NE(figure, nullptr) << name;
    EXPECT_TRUE(figure->GetComponent<TargetManager>()->IsStanding()) << "retry " << name;
    EXPECT_FALSE(figure->GetComponent<TargetManager>()->IsTargetHit()) << "retry " << name;
  }
  int again = 0;
  for (const char* name : {"Long900", "LongGunner900"}) {
    ostov::Object* figure = World().Find(name);
    range->Shot(eye, {-1, 0, 0});
    ASSERT_TRUE(Shoot(eye, *figure)) << name;
    _engine.Run(0.3);
    EXPECT_EQ(range->TargetHit, ++again) << name;
  }
}

TEST_F(RangeScene, TheMoveStickShowsOnlyWhileThePlayerMayWalk) {
  FirstPersonSniper& rig = Rig();
  Step();
  SniperTouchPad* pad = rig.LeftTouchPad();
  ASSERT_NE(pad, nullptr);
  ASSERT_GT(pad->GetObject().ChildCount(), 0);
  const ostov::Object& stick = pad->GetObject().Child(0);
  EXPECT_TRUE(stick.ActiveInHierarchy());
  SniperGameBaseClient::SwitchMoveAndOtherControls(&rig, false, true);
  Step();
  EXPECT_FALSE(stick.ActiveInHierarchy());
  EXPECT_FALSE(pad->Enabled());
  SniperGameBaseClient::SwitchMoveAndOtherControls(&rig, true, true);
  Step();
  EXPECT_TRUE(stick.ActiveInHierarchy());
  EXPECT_TRUE(pad->Enabled());
}

}  // namespace
}  // namespace talvorek

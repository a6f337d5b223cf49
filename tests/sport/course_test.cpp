/*
 * Places a range, its target zones and one practice course in a fresh world, steps the frames and
 * reads what the course set on the range. The fixture installs an in-memory store and writes the
 * progress first, so the course finds both when it starts. The current rifle is a static that
 * outlives each world.
 */
#include <gtest/gtest.h>

#include "core/prefs/progress_records.h"
#include "core/weapon_state.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "missions/scene_logic.h"
#include "sport/practice_course.h"
#include "sport/range_targets.h"
#include "sport/sport_shoting.h"

namespace talvorek {
namespace {

// A range with all fifteen zones and the course object of `T`, the store holding `stored` under
// the course's progress key.
template <typename T>
struct Course {
  ostov::World world;
  SportShoting* range = nullptr;
  std::vector<TargetActivator*> zones;

  // A negative `stored` leaves the new store without progress. Otherwise the value replaces an
  // entry that Load already provides, since at() adds no key.
  explicit Course(int stored = -1, const char* key = "") {
    ostov::Preferences::Install(std::make_unique<ostov::MemoryPreferences>());
    if (stored >= 0) {
      LevelsPrefs levels;
      levels.Load();
      levels.Levels.at(key) = stored;
      levels.Save();
    }
    ostov::Scene& scene = world.CreateScene("Range");
    ostov::World::Batch batch(world);
    ostov::Object& root = scene.CreateObject("Range");
    auto& logic = root.AddComponent<SceneLogic>();
    range = &root.AddComponent<SportShoting>();
    range->SceneLogic = &logic;
    // The order here gives the tests their indices: zones[0] is Target50, zones[9] is Target500,
    // zones[13] is TargetLong and zones[14] is TargetLong2.
    ostov::Handle<TargetActivator>* fields[] = {
        &range->Target50,    &range->Target100,     &range->Target150,   &range->Target200,  &range->Target300,
        &range->Target400,   &range->TargetHouse,   &range->TargetMove,  &range->TargetGong, &range->Target500,
        &range->TargetMove2, &range->Target550_700, &range->TargetBuild, &range->TargetLong, &range->TargetLong2};
    for (auto* field : fields) {
      zones.push_back(&scene.CreateObject("Zone").AddComponent<TargetActivator>());
      *field = zones.back();
    }
    scene.CreateObject("Course").AddComponent<T>();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) world.Step(0.02F);
  }
};

TEST(PracticeCourses, TheThirdCourseRunsItsLongExerciseWithTheMagnum) {
  // Starting from another rifle shows that ORSIS300 below comes from the course.
  WeaponState::CurrentRifleType = RiflesEnum::VSS;
  Course<PracticeShoting3> c;
  c.Run(0.3);
  EXPECT_EQ(c.range->LevelNameHystory, "PracticShoting3_History");
  EXPECT_EQ(c.range->SceneNumber, 22);
  EXPECT_EQ(WeaponState::CurrentRifleType, RiflesEnum::ORSIS300);
  EXPECT_EQ(c.range->_rifleType, RiflesEnum::ORSIS300);
  EXPECT_TRUE(c.zones[14]->Enable);  // the long lane at 900 and 1000 m
  EXPECT_FALSE(c.zones[13]->Enable);
  EXPECT_EQ(c.range->TargetCount, 4);
  EXPECT_TRUE(c.range->_isLay);
  EXPECT_TRUE(c.range->_isFinalSceneNumber);
}

TEST(PracticeCourses, AFinishedOrUnknownCourseStartsAtItsFirstExercise) {
  struct Case {
    int stored;
    int first;
  };
  // 11 is the number at which the second course begins, so it is no exercise of the first one,
  // which falls back to 0.
  for (const Case& k : {Case{11, 0}, Case{0, 0}}) {
    Course<PracticeShoting1> c(k.stored, "PracticShoting1_History");
    c.Run(0.3);
    EXPECT_EQ(c.range->SceneNumber, k.first);
    EXPECT_TRUE(c.zones[0]->Enable);
  }
  // 5 lies below the second course's first number, 11, so it too is replaced by the first
  // exercise.
  Course<PracticeShoting2> second(5, "PracticShoting2_History");
  second.Run(0.3);
  EXPECT_EQ(second.range->SceneNumber, 11);
  EXPECT_EQ(second.range->FirstSceneNumber, 11);
  EXPECT_TRUE(second.zones[9]->Enable);
}

}  // namespace
}  // namespace talvorek

/*
 * Sets up the practice range for one course and decides which exercise it begins with. Awake finds
 * the range and picks the rifle; Start then hands over the course's names and first exercise, and
 * reads the stored progress. Without resumable progress the targets are prepared at once,
 * otherwise only after the player has answered the question.
 */
#include "sport/practice_course.h"

#include <fmt/format.h>

#include "core/messages/sniper_windwos_message.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "sport/shooting_relay.h"
#include "sport/sport_shoting.h"

namespace talvorek {

namespace {
// Resuming is offered for stored values 1 to 10 here; 0 means the course starts over anyway. The
// third course's range of 1 to 0 is empty, so it opens without a question. PracticeCourse keeps a
// reference to its row, which therefore has to outlive the component.
const PracticeCourse::Course kCourse1{"PracticShoting1", 0, 1, 10, 11, false};
const PracticeCourse::Course kCourse2{"PracticShoting2", 11, 12, 16, 6, false};
const PracticeCourse::Course kCourse3{"PracticShoting3", 22, 1, 0, 0, true};
}  // namespace

PracticeShoting1::PracticeShoting1() : PracticeCourse(kCourse1) {}
PracticeShoting2::PracticeShoting2() : PracticeCourse(kCourse2) {}
PracticeShoting3::PracticeShoting3() : PracticeCourse(kCourse3) {}

void PracticeCourse::Awake() {
  _sportShoting = GetWorld().FindFirst<SportShoting>();
  // The rig builds its rifle when it starts: the third course's must be chosen before.
  if (_course.Orsis300) WeaponState::CurrentRifleType = RiflesEnum::ORSIS300;
}

void PracticeCourse::Start() {
  LevelName = _course.Name;
  LevelNameHystory = LevelName + "_History";
  SportShoting* range = _sportShoting.Get();
  if (range == nullptr) {
    ostov::Log::Warning("{} found no practice range to run", LevelName);
    return;
  }
  ShootingRelay::Install(*range);
  range->LevelName = LevelName;
  range->LevelNameHystory = LevelNameHystory;
  range->InitPosition();
  range->SceneNumber = range->FirstSceneNumber = _course.First;
  if (_course.Orsis300) range->_rifleType = RiflesEnum::ORSIS300;

  _levelsSettings.Load();
  // A course with no record gives -1, which lies below every ResumeFrom and so leads to a plain
  // start.
  const int stored =
      _levelsSettings.Levels.contains(LevelNameHystory) ? _levelsSettings.Levels.at(LevelNameHystory) : -1;
  if (stored < _course.ResumeFrom || stored > _course.ResumeTo) {
    range->PrepareTargets();
    return;
  }
  // The answer comes later, when the range may be gone; the handle lets both callbacks notice that
  // and do nothing.
  const ostov::Handle<SportShoting> handle(range);
  const int first = _course.First;
  SniperWindwosMessage::ShowYesCancel(
      "Подтверждение",
      fmt::format("В прошлый раз Вы не окончили упражнение. Из {} упражнений вы завершили {}. Хотите продолжить?",
                  _course.Exercises, stored - first),
      [handle, stored] {
        if (!handle) return;
        handle->SceneNumber = stored;
        handle->PrepareTargets();
      },
      [handle, first] {
        if (!handle) return;
        handle->SceneNumber = first;
        handle->PrepareTargets();
      },
      SniperWindwosMessage::InSceneOf(*this), "Messages/MessageBig", SportShoting::WindowFontSize);
}

OSTOV_DESCRIBE(PracticeCourse) {}
OSTOV_DESCRIBE(PracticeShoting1) { type.Extends<PracticeCourse>(); }
OSTOV_DESCRIBE(PracticeShoting2) { type.Extends<PracticeCourse>(); }
OSTOV_DESCRIBE(PracticeShoting3) { type.Extends<PracticeCourse>(); }

}  // namespace talvorek

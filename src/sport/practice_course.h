#pragma once
// The course objects the menu brings into the practice range: each names its course, makes the
// range the rifle's shooting provider, offers to resume an unfinished course and starts its first
// exercise. The three differ only by their row of data.

#include <string>

#include "core/prefs/progress_records.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

namespace talvorek {

class SportShoting;

class PracticeCourse : public ostov::Component {
 public:
  OSTOV_COMPONENT(PracticeCourse)

  struct Course {
    const char* Name;
    int First;       // its first exercise
    int ResumeFrom;  // stored values that offer resuming: ResumeFrom..ResumeTo; none when above
    int ResumeTo;
    int Exercises;  // in the question
    bool Orsis300;  // the course is shot with the ORSIS T-5000 in .300 Win Mag
  };

  LevelsPrefs _levelsSettings;
  ostov::Handle<SportShoting> _sportShoting;
  std::string LevelName;
  std::string LevelNameHystory;

 protected:
  explicit PracticeCourse(const Course& course) : _course(course) {}
  void Awake() override;
  void Start() override;

 private:
  const Course& _course;
};

class PracticeShoting1 : public PracticeCourse {
 public:
  OSTOV_COMPONENT(PracticeShoting1)
  PracticeShoting1();
};

class PracticeShoting2 : public PracticeCourse {
 public:
  OSTOV_COMPONENT(PracticeShoting2)
  PracticeShoting2();
};

class PracticeShoting3 : public PracticeCourse {
 public:
  OSTOV_COMPONENT(PracticeShoting3)
  PracticeShoting3();
};

}  // namespace talvorek

#pragma once
// The practice range's controller. A course is a run of numbered exercises; for each the range
// shows a briefing, puts the player on a firing position in a stance, hands out the cartridges,
// sets the wind, lets the exercise's kinds of figures and gongs take part in its zones, counts
// down, counts shots, hits and points, and decides. A success stores the course's progress, earns
// experience and offers the next exercise; a failure offers the same one again.

#include <array>
#include <string>
#include <vector>

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "missions/level_manager_base.h"
#include "player/devices/scene_wind.h"
#include "player/shooting_provider.h"
#include "sport/target_reciever.h"

namespace ostov {
class AudioSource;
class Label;
}  // namespace ostov

namespace talvorek {

class TargetActivator;

class SportShoting : public LevelManagerBase, public ITargetReciever, public IGetShooting, public IWindEvent {
 public:
  OSTOV_COMPONENT(SportShoting)
  // The rifle of the exercise, which the range hands the player as it starts.
  void TemplatesMadeInPlay(std::vector<std::string>& paths) const override;

  // The practice course the menu chose: 1 or 2; 0 for none.
  static inline int Level = 0;

  static constexpr int ExerciseCount = 23;
  static constexpr float VerifyDelay = 4;  // s the last bullet has to arrive
  static constexpr float BriefingDelay = 0.1F;
  static constexpr int WindowFontSize = 24;

  // The fifteen zones.
  ostov::Handle<TargetActivator> Target50, Target100, Target150, Target200, Target300, Target400, TargetHouse,
      TargetMove, TargetGong, Target500, TargetMove2, Target550_700, TargetBuild, TargetLong, TargetLong2;
  std::vector<ostov::Handle<ostov::Object>> WindDetectors;  // wind flags; child 0 carries the cloth
  ostov::Handle<ostov::Label> TournamentHeader;             // the remaining time
  ostov::Handle<ostov::AudioSource> HitGolos;               // the range's hit sounds; the range plays none
  int SceneNumber = 0;                                      // the exercise, 0..22
  int FirstSceneNumber = 0;                                 // the course's first exercise, where starting over goes
  int Points = 0;                                           // ring points of the exercise
  int TargetHit = 0;                                        // hits reported
  int TargetCount = 0;                                      // hits needed
  int MinimalPoints = 0;                                    // points needed; 0: every target must be hit
  std::string LevelName;
  std::string LevelNameHystory;  // the progress key of the course
  int _curShot = 0;
  int _maxShot = 0;
  float _dalayVerify = 0;        // s; -1 off
  float _delayGameDuration = 0;  // s; -1 off
  float _dalayInit = 0;          // s to the briefing
  int _beginPosition = 0;
  std::string _enterText;
  int _enterTextSize = 20;
  RiflesEnum _rifleType = RiflesEnum::VSS;
  bool _isFinalSceneNumber = false;
  bool _isDiasableMove = false;
  bool _isLay = false;
  bool _isCroach = false;
  bool isStart = false;      // the exercise runs
  bool isShowFinal = false;  // the attempt's result window has been shown
  ostov::Vec3 _currentPosition{0, 0, 0};

  void Init() override;
  void InitPosition();
  void PrepareTargets();
  void Verify();
  void VerifyAfterDaly();
  void Fail(bool isOutTime, bool isLastFailShot);
  void Final();
  void GameExit();
  void DisableMoveAndOther();
  void Fixed(const std::string& levelNameHystory, int currentFixed);
  // The briefing's OK.
  void BeginExercise();
  // The zones of an exercise with their kinds of figure; empty outside the courses.
  std::vector<std::pair<TargetActivator*, int>> ZonesOf(int exercise);
  std::array<TargetActivator*, 15> Zones();

  // The scoring parts and the rifle.
  void Hit(const std::string& name) override;
  void AddPoint(int point) override { Points += point; }
  void AddSilluetPoint(int /*point*/) override {}
  void AddFClassPoint(int /*point*/, bool /*vible*/, const ostov::Vec3& /*position*/) override {}
  void Exit() override {}
  void Shot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection) override;
  void HitConfirmationFromKilled(const HitInfo& /*hit*/) override {}
  void HitConfirmationFromKiller(const HitInfo& /*hit*/) override {}
  void BotKill(const HitInfo& /*hit*/) override {}
  void Dead() override {}
  void Live() override {}
  void TimeExit() {}  // the range keeps its own clocks; a match's time-out means nothing here
  void Pause(bool isPause) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PrepareWind();
  void SetClothGravity(bool on);
  void ShowQuestion(const std::string& caption, const std::string& text, std::function<void()> yes);
  bool Passed() const;
};

}  // namespace talvorek

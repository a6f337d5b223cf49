#pragma once
// The first lesson's script. Its timelines show each step in a window and then wait here for
// what the step teaches: the binoculars raised to the eye, the weather station in hand, the
// drop table opened, the elevation dialled for a range. When the player has done it, the next
// motor starts. Hits on the steel are reported by TrainingTarget through the kill waits.

#include <string>

#include "ballistics/devices/device_kinds.h"
#include "ballistics/rifles/rifle_kinds.h"
#include "missions/level_manager_base.h"
#include "missions/mission_interfaces.h"

namespace ostov {
class Label;
}

namespace talvorek {

class TrainingManager : public LevelManagerBase {
 public:
  OSTOV_COMPONENT(TrainingManager)

  static constexpr float HoldTime = 1;  // s a device must stay in use before the step counts
  static constexpr int WindowFontSize = 24;
  // Share of the wind's strength the station must show along the view: about 30 degrees either
  // side of straight downwind.
  static constexpr float DownwindShare = 0.85F;

  // What the running step waits for the player to do.
  enum class Awaiting { Nothing, Binoculars, Meteo, DropTable, Elevation };

  RiflesEnum Rifle = RiflesEnum::SV98;                             // the rifle of the lesson
  BinocularisEnum Binoculars = BinocularisEnum::x8_RangeDetector;  // the lesson's binoculars
  MeteoEnum Meteo = MeteoEnum::MeteoWithBallisticCalc;             // the lesson's station, which reads all the air
  ostov::Handle<ostov::Label> TaskText;                            // the line that keeps the current task in view
  ostov::Handle<ostov::Object> TaskPanel;                          // shown while there is a task

  // A step's window; once it is confirmed the task line shows `task`.
  void ShowLesson(const std::string& caption, const std::string& text, const std::string& task);
  // The task line alone, or hidden when `task` is empty.
  void SetTask(const std::string& task);
  // The range finder's reading of a target about `range` m away, through the raised binoculars: a
  // nearer or farther thing measured does not count.
  void WaitBinoculars(int range);
  // The wind read off the weather station: raised to the eyes on its weather screen, and turned
  // with the back to the wind, so that it shows the cross wind's whole strength.
  void WaitMeteo();
  void WaitDropTable();
  // The elevation turret set to the drop table's correction for `range` m, within one click.
  void WaitElevation(int range);
  // The last window; its OK leaves the lesson for the menu.
  void Finish(const std::string& caption, const std::string& text);
  // The failure window: a fresh budget and the step again.
  void ShowRetry();
  void Init() override;

  Awaiting Awaited() const { return _awaited; }
  int AwaitedRange() const { return _awaitedRange; }  // m, for Binoculars and Elevation

  // The elevation clicks the drop table of the rifle in hand gives for `range` m; 0 without one.
  static int TableClicks(int range);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool WindRead() const;
  ostov::Routine WaitThen(Awaiting what, std::function<bool()> done, float hold);
  void Next();

  RiflesEnum _previousRifle = RiflesEnum::None;
  BinocularisEnum _previousBinoculars = BinocularisEnum::x7;
  MeteoEnum _previousMeteo = MeteoEnum::None;
  bool _windowOpen = false;
  Awaiting _awaited = Awaiting::Nothing;
  int _awaitedRange = 0;
};

// A steel plate of the lesson: while armed, a hit on it is one kill for every listener.
class TrainingTarget : public ostov::Component {
 public:
  OSTOV_COMPONENT(TrainingTarget)

  bool Armed = false;
  std::vector<ostov::Handle<ostov::Object>> Listeners;  // objects whose IEnemyDead components hear of the hit
  std::string HitText = "Попадание!";

  void Arm();
  // The named message a bullet's hit sends with the struck part's name.
  void Hit(const std::string& part);
};

}  // namespace talvorek

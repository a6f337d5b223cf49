/*
 * Leads the player through a shooting lesson whose steps are the numbered motors of the scene
 * logic. Awake puts the lesson's kit into the shared weapon state and OnDestroy returns the former
 * choice. A Wait method starts a routine that tests its condition frame by frame and then starts
 * the next motor, while an open lesson window holds the test back. Targets work apart from this:
 * an armed one takes a single hit, shows its text and informs its listeners.
 */
#include "missions/training_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/glm.hpp>

#include "ballistics/rifles/rifle.h"
#include "core/game_settings.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/scenes/find_interfaces.h"
#include "core/weapon_state.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "missions/level.h"
#include "missions/scene_logic.h"
#include "player/devices/weather_station.h"
#include "player/hits/collision_detector_script.h"
#include "player/mission_services.h"
#include "player/rig/first_person_sniper.h"
#include "player/views/on_aim_binocularis.h"

namespace talvorek {

// The kit choices live in WeaponState, outside this object, so the old ones are saved before they
// are overwritten.
void TrainingManager::Awake() {
  // The rig builds its kit at its start: the lesson's rifle must be chosen before.
  _previousRifle = WeaponState::CurrentRifleType;
  WeaponState::CurrentRifleType = Rifle;
  // The lesson takes the range with the binoculars' range finder.
  _previousBinoculars = WeaponState::CurrentBinocularisType;
  WeaponState::CurrentBinocularisType = Binoculars;
  // The lesson reads the temperature and the pressure off the station, which the cheapest lacks.
  _previousMeteo = WeaponState::CurrentMeteoType;
  WeaponState::CurrentMeteoType = Meteo;
}

void TrainingManager::Start() {
  LevelManagerBase::Start();
  // An empty task hides the panel until a lesson window is closed.
  SetTask("");
}

// Without this the lesson's rifle, binoculars and station would stay chosen after the scene is
// left.
void TrainingManager::OnDestroy() {
  WeaponState::CurrentRifleType = _previousRifle;
  WeaponState::CurrentBinocularisType = _previousBinoculars;
  WeaponState::CurrentMeteoType = _previousMeteo;
}

void TrainingManager::Init() {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic == nullptr) return;
  logic->DisableMarkerSet();
  logic->SetDeadSignal();
  logic->SetSniperAutoLive(false);
  // Takes the same Rifle field that Awake wrote to WeaponState, so the scene logic and the rig
  // agree on the weapon.
  logic->InitRifle(static_cast<int>(Rifle));
}

void TrainingManager::SetTask(const std::string& task) {
  if (ostov::Label* label = TaskText.Get()) label->SetText(task);
  // The panel is visible exactly while there is a task, so an empty string is the way to hide it.
  if (ostov::Object* panel = TaskPanel.Get()) panel->SetActive(!task.empty());
}

// The task line appears when the player closes the window, not together with it. Until then
// _windowOpen keeps a running wait from counting.
void TrainingManager::ShowLesson(const std::string& caption, const std::string& text, const std::string& task) {
  _windowOpen = true;
  // The window's callback may come after this manager is gone, so it holds a handle and tests it
  // instead of capturing the bare pointer.
  const ostov::Handle<TrainingManager> self(this);
  SniperWindwosMessage::ShowBigОк(
      caption, text,
      [self, task] {
        if (!self) return;
        self->_windowOpen = false;
        self->SetTask(task);
      },
      SniperWindwosMessage::InSceneOf(*this), WindowFontSize);
}

// Leaving the scene is tied to the player's confirmation, so the closing text stays up as long as
// he wants to read it.
void TrainingManager::Finish(const std::string& caption, const std::string& text) {
  _windowOpen = true;
  const ostov::Handle<TrainingManager> self(this);
  SniperWindwosMessage::ShowBigОк(
      caption, text,
      [self] {
        if (!self) return;
        self->_windowOpen = false;
        if (::talvorek::SceneLogic* logic = self->SceneLogic.Get()) logic->Exit();
      },
      SniperWindwosMessage::InSceneOf(*this), WindowFontSize);
}

// Repeats the step without changing the motor: a wait already running goes on once the window
// closes, and the player gets BeginCartridges again.
void TrainingManager::ShowRetry() {
  _windowOpen = true;
  const ostov::Handle<TrainingManager> self(this);
  SniperWindwosMessage::ShowBigОк(
      "Не вышло", "Патроны кончились. Вот новые — повторим этот шаг.",
      [self] {
        if (!self) return;
        self->_windowOpen = false;
        if (::talvorek::SceneLogic* logic = self->SceneLogic.Get()) {
          logic->Reseration();
          logic->DistributeCartridge(self->BeginCartridges);
        }
      },
      SniperWindwosMessage::InSceneOf(*this), WindowFontSize);
}

void TrainingManager::Next() {
  if (::talvorek::SceneLogic* logic = SceneLogic.Get()) logic->StartMotor(logic->CurrentMotor() + 1);
}

// Polls the condition once a frame and moves the lesson on when it has held without a break for
// the given time. The condition is taken by value because the routine outlives the call that
// starts it.
ostov::Routine TrainingManager::WaitThen(Awaiting what, std::function<bool()> done, float hold) {
  _awaited = what;
  // Seconds the condition has held; below zero while it does not. A step with no hold time still
  // waits for the condition to come true once.
  float held = -1;
  while (held < hold) {
    // Lets a frame pass before the first test, so a step whose condition is already true does not
    // end inside the call that began it.
    co_await ostov::NextFrame();
    // The maximum turns the -1 of an unmet condition into 0 before adding. With a hold of 1 and
    // frames of 0.25 seconds the fourth good frame ends the wait; one bad frame or an open window
    // starts it over.
    held = !_windowOpen && done() ? std::max(held, 0.0F) + Clock().DeltaTime : -1;
  }
  // Cleared before Next, because the next motor may begin a wait of its own and set this field
  // again.
  _awaited = Awaiting::Nothing;
  Next();
}

void TrainingManager::WaitBinoculars(int range) {
  _awaitedRange = range;
  // The step is done once the range finder has measured the far target through the raised glasses;
  // a reading a quarter or more off its range is something nearer or the hills behind it.
  const ostov::Handle<TrainingManager> self(this);
  StartRoutine(WaitThen(
      Awaiting::Binoculars,
      [self, range] {
        FirstPersonSniper* rig = self ? self->Sniper(false) : nullptr;
        const OnAimBinocularis* view = rig != nullptr ? rig->AimBinocularis.Get() : nullptr;
        double measured = 0;
        // The view is tested before its reading is used, and a reading that is not a number fails
        // the parse. For a range of 400, values from 300 to 500 are accepted.
        return GameSettings::HandMode == HandMode::Binocularis && WeaponState::IsAiming() && view != nullptr &&
               ostov::ParseDouble(view->Range(), measured) && std::abs(measured - range) <= 0.25 * range;
      },
      HoldTime));
}

bool TrainingManager::WindRead() const {
  // The station must be in hand and raised; having it in the scene is not enough.
  if (GameSettings::HandMode != HandMode::Meteo || !WeaponState::IsAiming()) return false;
  const auto& weather = WeaponState::Environment;
  if (!weather) return false;
  const float strength = glm::length(weather->SpeedWindVector());
  for (const RotateFanScript* station : GetWorld().FindAll<RotateFanScript>()) {
    const ostov::Object* screen = station->WeatherScreen.Get();
    // A station that is switched off or whose screen is hidden is passed over; one with no screen
    // assigned is judged by its own state.
    if (!station->ActiveAndEnabled() || (screen != nullptr && !screen->ActiveInHierarchy())) continue;
    // In a calm there is nothing to turn one's back to: the readout is read whichever way one looks.
    return strength < 0.5F || station->WindAlongView() >= DownwindShare * strength;
  }
  return false;
}

void TrainingManager::WaitMeteo() {
  const ostov::Handle<TrainingManager> self(this);
  StartRoutine(WaitThen(
      Awaiting::Meteo, [self] { return self && self->WindRead(); }, HoldTime));
}

void TrainingManager::WaitDropTable() {
  const ostov::Handle<TrainingManager> self(this);
  // The hold time is 0, so having the table open for a single tested frame completes the step.
  StartRoutine(WaitThen(
      Awaiting::DropTable,
      [self] {
        FirstPersonSniper* rig = self ? self->Sniper(false) : nullptr;
        ostov::Object* table = rig != nullptr ? rig->DropTableWindow() : nullptr;
        return table != nullptr && table->ActiveInHierarchy();
      },
      0));
}

// The table has an entry per unit of range starting at 1, so 300 is read at index 299. No rifle or
// a range outside the table gives 0 clicks.
int TrainingManager::TableClicks(int range) {
  const auto& rifle = WeaponState::Rifle;
  // The lower bound is tested before the cast, since a negative range would turn into a huge
  // unsigned number.
  if (!rifle || range < 1 || static_cast<size_t>(range) > rifle->DropDownTable.size()) return 0;
  return rifle->DropDownTable[static_cast<size_t>(range) - 1].VClick;
}

void TrainingManager::WaitElevation(int range) {
  _awaitedRange = range;
  // The table is read again at each test, so the goal follows the rifle in use. One click either
  // way is allowed: for 12 in the table, 11 to 13 pass. The state read is shared, so no handle to
  // the manager is needed.
  StartRoutine(WaitThen(
      Awaiting::Elevation,
      [range] {
        const auto& rifle = WeaponState::Rifle;
        return rifle && GameSettings::HandMode == HandMode::Rifle &&
               std::abs(rifle->VerticalClickCountReal - TableClicks(range)) <= 1;
      },
      HoldTime));
}

// Opens the target for one counted hit; Hit closes it again, so a step that uses the same plate
// must arm it anew.
void TrainingTarget::Arm() {
  Armed = true;
  if (auto* detector = GetObject().GetComponent<CollisionDetectorScript>()) detector->SetIsSendHitEnable(true);
}

void TrainingTarget::Hit(const std::string& /*part*/) {
  if (!Armed) {
    // A hit out of turn: the plate rings again for its own step.
    if (auto* detector = GetObject().GetComponent<CollisionDetectorScript>()) detector->SetIsSendHitEnable(true);
    return;
  }
  // Cleared before anyone is told: a listener may arm this target again for the next step, and
  // clearing it later would undo that.
  Armed = false;
  const auto shower = FindInterfaces::Find<IShowText>(GetWorld());
  // The text is optional: with nobody in the scene to show it the hit still counts, and with
  // several the first one found shows it.
  if (!shower.empty()) shower.front()->ShowText(HitText);
  // Works on a copy, since a listener's answer may change the list while it is being walked.
  // Listeners that no longer exist are skipped.
  const auto listeners = Listeners;
  for (const auto& l : listeners)
    if (ostov::Object* listener = l.Get())
      for (IEnemyDead* dead : listener->GetComponents<IEnemyDead>()) dead->EnemyDead();
}

OSTOV_DESCRIBE(TrainingManager) {
  type.Extends<LevelManagerBase>();
  type.Field("TaskText", &TrainingManager::TaskText).Field("TaskPanel", &TrainingManager::TaskPanel);
  // Registers under text names the steps that can be called from outside. WaitThen and Next are
  // left out, as the waits reach them from within.
  type.Method("ShowLesson", &TrainingManager::ShowLesson)
      .Method("SetTask", &TrainingManager::SetTask)
      .Method("WaitBinoculars", &TrainingManager::WaitBinoculars)
      .Method("WaitMeteo", &TrainingManager::WaitMeteo)
      .Method("WaitDropTable", &TrainingManager::WaitDropTable)
      .Method("WaitElevation", &TrainingManager::WaitElevation)
      .Method("Finish", &TrainingManager::Finish)
      .Method("ShowRetry", &TrainingManager::ShowRetry)
      .Method("Init", &TrainingManager::Init);
}

OSTOV_DESCRIBE(TrainingTarget) {
  type.Field("Armed", &TrainingTarget::Armed)
      .Field("Listeners", &TrainingTarget::Listeners)
      .Field("HitText", &TrainingTarget::HitText);
  // Arm and Hit are registered by name, so a change to either signature also touches those who
  // call them that way.
  type.Method("Arm", &TrainingTarget::Arm).Method("Hit", &TrainingTarget::Hit);
}

}  // namespace talvorek

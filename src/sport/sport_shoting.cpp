/*
 * Runs a course of shooting exercises as a chain of timed steps. PrepareTargets loads the row of
 * SceneNumber and arms a short delay, Update then opens the briefing, and its OK calls
 * BeginExercise, which sets isStart. From there Shot and Hit feed Verify while Update counts down
 * the time limit and the wait for the last bullet, until Final or Fail gives the verdict. Both set
 * isShowFinal, which shuts out a second verdict, and their question windows lead back to
 * PrepareTargets or out through GameExit. A timer runs while it is above zero; -1 switches it off.
 */
#include "sport/sport_shoting.h"

#include <fmt/format.h>

#include "ballistics/cartridges/ammunition.h"
#include "ballistics/solver/environment.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/global_variables.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/world/cloth.h"
#include "engine/world/wind.h"
#include "missions/scene_logic.h"
#include "player/body/sniper_first_person_character.h"
#include "player/rig/first_person_sniper.h"
#include "sport/match_range.h"
#include "sport/practice_exercises.h"
#include "sport/range_targets.h"
#include "sport/shooting_relay.h"
#include "sport/sniper_game_base_client.h"
#include "sport/task_random.h"

namespace talvorek {

namespace {
constexpr const char* kRetry = "Вы не справились с упражнением. Попробовать еще раз?";
}

// The order must match practice::Zone, because ZonesOf uses the enum's value as the index into
// this array. An entry is null when its handle is empty, so callers check before use.
std::array<TargetActivator*, 15> SportShoting::Zones() {
  return {Target50.Get(),    Target100.Get(),     Target150.Get(),   Target200.Get(),  Target300.Get(),
          Target400.Get(),   TargetHouse.Get(),   TargetMove.Get(),  TargetGong.Get(), Target500.Get(),
          TargetMove2.Get(), Target550_700.Get(), TargetBuild.Get(), TargetLong.Get(), TargetLong2.Get()};
}

// The zones of one exercise share the row's single Mask. Null zones are left out here, so
// PrepareTargets can use the pointers unchecked.
std::vector<std::pair<TargetActivator*, int>> SportShoting::ZonesOf(int exercise) {
  std::vector<std::pair<TargetActivator*, int>> out;
  const practice::Exercise* row = practice::ExerciseAt(exercise);
  if (row == nullptr) return out;
  const auto zones = Zones();
  for (int z = 0; z < practice::ZoneCount; ++z)
    if (row->Has(static_cast<practice::Zone>(z)) && zones[static_cast<size_t>(z)] != nullptr)
      out.emplace_back(zones[static_cast<size_t>(z)], row->Mask);
  return out;
}

void SportShoting::Start() {
  Init();
  // OnDestroy undoes this. BeginExercise installs the range again after it changes the rifle.
  ShootingRelay::Install(*this);
}

void SportShoting::OnDestroy() { ShootingRelay::Uninstall(*this); }

void SportShoting::Init() {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  // Without a start position _currentPosition keeps its earlier value, which is the origin by
  // default, and InitPosition places the character there.
  if (logic != nullptr && !logic->InitPositionDic.empty()) _currentPosition = logic->InitPositionDic[0];
  InitPosition();
  _rifleType = WeaponState::CurrentRifleType;
  if (logic == nullptr) return;
  logic->DisableMarkerSet();
  logic->SetSniperAutoLive(false);
  logic->ChangeTimeHour(14);
  logic->ChangeWeather(2);
  logic->DisableToogleGroupRifle();
}

void SportShoting::InitPosition() {
  FirstPersonSniper* rig = Sniper();
  if (rig == nullptr || !rig->SniperCharacter) return;
  rig->SniperCharacter->GetObject().SetPosition(_currentPosition);
}

void SportShoting::SetClothGravity(bool on) {
  for (const auto& flag : WindDetectors)
    if (ostov::Object* f = flag.Get())
      for (auto* cloth : f->GetComponentsInChildren<ostov::Cloth>(true)) cloth->SetUseGravity(on);
}

// Reads the wind from WeaponState::Environment, so the wind must be changed before this call. It
// leaves the flags switched off; the caller switches them on again. For a wind of (3, 1, 4) the
// scene's wind gets the full length, about 5.1, while the flags turn along (0.6, 0, 0.8).
void SportShoting::PrepareWind() {
  const auto& weather = WeaponState::Environment;
  const ostov::Vec3 wind = weather ? weather->SpeedWindVector() : ostov::Vec3{0, 0, 0};
  // The grass and the flags show the wind the bullets feel.
  if (auto* shown = GetWorld().FindFirst<ostov::WindSource>()) {
    shown->FollowSky = false;
    shown->SetSpeed(glm::length(wind));
    // Normalizing a vector of zero length would divide by zero, so in still air the old rotation
    // stays.
    if (glm::length(wind) > 1e-5F) shown->GetObject().SetRotation(ostov::LookRotation(glm::normalize(wind)));
  }
  for (const auto& flag : WindDetectors) {
    ostov::Object* f = flag.Get();
    if (f == nullptr) continue;
    // The vertical part is dropped so that a flag turns only about the upright axis and does not
    // tilt.
    ostov::Vec3 along{wind.x, 0, wind.z};
    if (glm::length(along) > 1e-5F) f->SetRotation(ostov::LookRotation(glm::normalize(along)));
    f->SetActive(false);
  }
  if (glm::length(wind) < 1e-5F) SetClothGravity(true);
}

// Serves the first attempt, a retry and the next exercise alike: it clears what the last attempt
// left, then loads the row that SceneNumber names. The caller sets SceneNumber first.
void SportShoting::PrepareTargets() {
  if (!TournamentHeader)
    for (ostov::Object* panel : GetWorld().FindWithTag("InfoPanel"))
      if (auto* label = panel->GetComponentInChildren<ostov::Label>()) {
        TournamentHeader = label;
        break;
      }
  // The clock's plate stays away until the exercise begins: over the briefing it would stand empty.
  match::HideInfo(TournamentHeader.Get());
  // Holds both exercise clocks in Update and keeps Verify from judging, so reading the briefing
  // costs no time.
  isStart = false;
  // Every zone is closed first because the new exercise may use other zones than the last one;
  // those of its row are opened further down.
  for (TargetActivator* zone : Zones())
    if (zone != nullptr) {
      zone->Enable = false;
      zone->AllowedTargets(TargetManager::None, this);
    }
  FirstPersonSniper* rig = Sniper();
  if (rig != nullptr) {
    rig->ButtonMode1Click();
    rig->SetFromAiming();
    rig->Freeze(false, false);
  }
  // Cartridges left from the last attempt must not add to the ones BeginExercise deals.
  if (WeaponState::Ammunition) WeaponState::Ammunition->Ammo().clear();

  _isFinalSceneNumber = _isDiasableMove = _isLay = false;
  _curShot = 0;
  _dalayVerify = _delayGameDuration = -1;
  Points = TargetHit = TargetCount = MinimalPoints = 0;

  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (const practice::Exercise* row = practice::ExerciseAt(SceneNumber)) {
    TargetCount = row->TargetCount;
    // Picks the way the exercise is judged: above zero the points decide, at zero the number of
    // hits does.
    MinimalPoints = row->MinimalPoints;
    _delayGameDuration = row->Time;
    _beginPosition = row->Position;
    _enterText = row->Text;
    _maxShot = row->Cartridges;
    _isDiasableMove = !row->Walking;
    _isLay = row->Stance == practice::Stance::Lying;
    if (row->Stance == practice::Stance::Crouching) _isCroach = true;
    _isFinalSceneNumber = row->Last;
    _rifleType = WeaponState::CurrentRifleType;
    if (logic != nullptr) {
      switch (row->Wind) {
        case practice::Wind::Calm:
          logic->ChangeSpeedWind(0);
          // Comes after the speed change, since it reads the resulting wind, and before the flags
          // are switched on, since it switches them off.
          PrepareWind();
          SetClothGravity(true);
          for (const auto& flag : WindDetectors)
            if (ostov::Object* f = flag.Get()) f->SetActive(true);
          break;
        case practice::Wind::AlongX:
          logic->ChangeSpeedWindVectorZ(0);
          logic->ChangeSpeedWindVectorX(1);
          logic->ChangeSpeedWind(5);
          break;
        case practice::Wind::AlongZ:
          logic->ChangeSpeedWindVectorZ(1);
          logic->ChangeSpeedWindVectorX(0);
          logic->ChangeSpeedWind(5);
          break;
        case practice::Wind::Random:
          logic->ChangeSpeedWindRandom(TaskRandom());
          logic->ChangeSpeedWind(5);
          break;
      }
      if (row->Wind != practice::Wind::Calm) {
        // Gravity goes off before PrepareWind, which may turn it on again if the wind turns out to
        // be practically zero.
        SetClothGravity(false);
        PrepareWind();
        for (const auto& flag : WindDetectors)
          if (ostov::Object* f = flag.Get()) f->SetActive(true);
      }
    }
    for (auto [zone, mask] : ZonesOf(SceneNumber)) {
      zone->Enable = true;
      zone->AllowedTargets(mask, this);
    }
  }
  if (logic != nullptr) logic->_currentRifleEnum = _rifleType;
  // Update opens the briefing once this runs out: with frames of 0.016 s, on the seventh.
  _dalayInit = BriefingDelay;
}

// Each countdown acts once, in the frame that takes it to zero or below, because the next frame no
// longer finds it above zero.
void SportShoting::Update() {
  const float dt = Clock().DeltaTime;
  if (_dalayInit > 0) {
    _dalayInit -= dt;
    if (_dalayInit <= 0) {
      SniperGameBaseClient::SwitchMoveAndOtherControls(Sniper(), false, true);
      // The window's callback may run after the range is gone, so it holds a handle and checks it
      // instead of keeping a bare pointer.
      const ostov::Handle<SportShoting> self(this);
      SniperWindwosMessage::ShowBigОк(
          "Вводные", _enterText,
          [self] {
            if (self) self->BeginExercise();
          },
          SniperWindwosMessage::InSceneOf(*this), _enterTextSize);
    }
  }
  if (_dalayVerify > 0 && isStart) {
    _dalayVerify -= dt;
    if (_dalayVerify <= 0) VerifyAfterDaly();
  }
  if (_delayGameDuration > 0 && isStart) {
    _delayGameDuration -= dt;
    // Whole seconds, rounded down: 75.4 s left shows 01:15. The clamp covers a long last frame:
    // 0.5 s left less a 2 s frame gives -1.5, shown as 00:00.
    const int left = std::max(0, static_cast<int>(_delayGameDuration));
    if (ostov::Label* header = TournamentHeader.Get())
      header->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    if (_delayGameDuration <= 0) Fail(true, false);
  }
}

void SportShoting::TemplatesMadeInPlay(std::vector<std::string>& paths) const {
  const std::string path = FirstPersonSniper::HeldRifleFor(_rifleType).Path;
  if (!path.empty()) paths.push_back(path);
}

void SportShoting::BeginExercise() {
  ::talvorek::SceneLogic* logic = SceneLogic.Get();
  FirstPersonSniper* rig = Sniper();
  if (logic != nullptr) logic->InitPositionAndRotate(_beginPosition);
  if (rig != nullptr) {
    rig->Freeze(true, true);
    rig->ChangeRifle(static_cast<int>(_rifleType));
  }
  // The rebuilt rifle must tell this range of its shots.
  ShootingRelay::Install(*this);
  if (logic != nullptr) {
    // The same _maxShot is the limit in Verify, so firing the last cartridge dealt is what starts
    // the final wait.
    logic->DistributeCartridge(_maxShot);
    logic->InitPositionAndRotateForce(_beginPosition);
  }
  // The briefing locked the controls; only an exercise that allows walking gets them back.
  SniperGameBaseClient::SwitchMoveAndOtherControls(rig, !_isDiasableMove, true);
  if (rig != nullptr) {
    if (_isLay)
      rig->ButtonMode3Click();
    else if (_isCroach)
      rig->ButtonMode2Click();
  }
  if (ostov::Label* clock = match::InfoLabel(GetWorld())) TournamentHeader = clock;
  // Set last, so that the clocks start only when the position, rifle, cartridges and stance are in
  // place.
  isStart = true;
  isShowFinal = false;
}

void SportShoting::Shot(const ostov::Vec3& /*start*/, const ostov::Vec3& /*direction*/) {
  // Counted before Verify, so the last shot itself starts the wait for its bullet.
  _curShot += 1;
  Verify();
}

void SportShoting::Hit(const std::string& /*name*/) {
  // In an exercise judged by hits, the hit that reaches TargetCount ends it at once. Points arrive
  // through AddPoint, which does not call Verify.
  TargetHit += 1;
  Verify();
}

// With MinimalPoints at 40, 38 points fail however many hits there were; with it at 0 and five
// targets, five hits pass.
bool SportShoting::Passed() const {
  // A figure raised again and hit twice counts twice: more hits than needed is still a pass.
  return MinimalPoints > 0 ? Points >= MinimalPoints : TargetHit >= TargetCount;
}

// With a points goal, reaching MinimalPoints does not end the exercise; the cartridges must be
// spent first.
void SportShoting::Verify() {
  if (isShowFinal || !isStart) return;
  if (MinimalPoints == 0 && TargetHit >= TargetCount) {
    Final();
  } else if (_curShot >= _maxShot) {
    // A hit during the wait comes through here again and restarts it: last shot at 0 s, hit at 1.5
    // s, verdict at 5.5 s. The game clock is stopped so that time cannot run out while the bullet
    // flies.
    _dalayVerify = VerifyDelay;
    _delayGameDuration = -1;
  }
}

void SportShoting::VerifyAfterDaly() {
  if (isShowFinal) return;
  if (_curShot >= _maxShot && Passed())
    Final();
  else
    Fail(false, true);
}

// Cancel leaves the range; `yes` carries the caller's next step.
void SportShoting::ShowQuestion(const std::string& caption, const std::string& text, std::function<void()> yes) {
  const ostov::Handle<SportShoting> self(this);
  SniperWindwosMessage::ShowYesCancel(
      caption, text, std::move(yes),
      [self] {
        if (self) self->GameExit();
      },
      SniperWindwosMessage::InSceneOf(*this), "Messages/MessageBig", WindowFontSize);
}

// SceneNumber stays as it is, so `again` prepares the same exercise. Running out of time takes
// precedence over the last shot in choosing the text.
void SportShoting::Fail(bool isOutTime, bool isLastFailShot) {
  if (isShowFinal) return;
  isShowFinal = true;
  _dalayVerify = _delayGameDuration = -1;
  const ostov::Handle<SportShoting> self(this);
  auto again = [self] {
    if (self) self->PrepareTargets();
  };
  if (isOutTime)
    ShowQuestion("Время вышло", "Вы не справились с упражнением за отведенное время. Попробовать еще раз?", again);
  else if (isLastFailShot && MinimalPoints > 0)
    ShowQuestion(fmt::format("Выбито {}", Points), kRetry, again);
  else if (isLastFailShot)
    ShowQuestion("Кончились патроны", kRetry, again);
}

void SportShoting::Final() {
  // The result is given: neither the clock nor a late shot may give another.
  isShowFinal = true;
  _dalayVerify = _delayGameDuration = -1;
  if (::talvorek::SceneLogic* logic = SceneLogic.Get()) {
    try {
      // Stores the number of the next exercise: passing exercise 4 stores 5. An exception here
      // does not stop the experience or the result window.
      logic->SaveOnlySettingsFixed(LevelNameHystory, SceneNumber + 1);
    } catch (const std::exception&) {
    }
  }
  GlobalVariables::EarnExperience(ExperienceRewards::ExercisePassed);
  // A no-break space keeps the figure on the line of its words.
  const std::string earned = fmt::format(" Опыт боёв:\u00A0+{}.", ExperienceRewards::ExercisePassed);
  const ostov::Handle<SportShoting> self(this);
  if (_isFinalSceneNumber) {
    ShowQuestion("Упражнение завершено", "Все упражнения завершены успешно." + earned + " Хотите начать сначала?",
                 [self] {
                   if (!self) return;
                   // Starting over goes to the first exercise of this course, which need not be 0.
                   self->SceneNumber = self->FirstSceneNumber;
                   self->PrepareTargets();
                 });
    return;
  }
  auto next = [self] {
    if (!self) return;
    self->SceneNumber += 1;
    self->PrepareTargets();
  };
  if (MinimalPoints > 0)
    ShowQuestion("Упражнение завершено",
                 fmt::format("Выбито {} очков.{} Перейти к следующему упражнению?", Points, earned), next);
  else
    ShowQuestion("Упражнение завершено", "Все цели успешно поражены." + earned + " Перейти к следующему упражнению?",
                 next);
}

void SportShoting::GameExit() {
  const std::string& last = SceneHelper::LastSceneName;
  SceneHelper::LoadLevel(last.empty() ? "Main" : last, false);
}

void SportShoting::DisableMoveAndOther() { SniperGameBaseClient::SwitchMoveAndOtherControls(Sniper(), false, true); }

void SportShoting::Fixed(const std::string& levelNameHystory, int currentFixed) {
  if (::talvorek::SceneLogic* logic = SceneLogic.Get()) logic->SaveOnlySettingsFixed(levelNameHystory, currentFixed);
}

// Resuming switches the flags off, changes the cloth's gravity and switches them on again, the
// same order a windy exercise uses in PrepareTargets.
void SportShoting::Pause(bool isPause) {
  if (isPause) {
    SetClothGravity(true);
    return;
  }
  for (const auto& flag : WindDetectors)
    if (ostov::Object* f = flag.Get()) f->SetActive(false);
  SetClothGravity(false);
  for (const auto& flag : WindDetectors)
    if (ostov::Object* f = flag.Get()) f->SetActive(true);
}

// The strings are the registered names of the members; renaming a member in C++ does not change
// them.
OSTOV_DESCRIBE(SportShoting) {
  type.Extends<LevelManagerBase>();
  type.Field("Target50", &SportShoting::Target50)
      .Field("Target100", &SportShoting::Target100)
      .Field("Target150", &SportShoting::Target150)
      .Field("Target200", &SportShoting::Target200)
      .Field("Target300", &SportShoting::Target300)
      .Field("Target400", &SportShoting::Target400)
      .Field("TargetHouse", &SportShoting::TargetHouse)
      .Field("TargetMove", &SportShoting::TargetMove)
      .Field("TargetGong", &SportShoting::TargetGong)
      .Field("Target500", &SportShoting::Target500)
      .Field("TargetMove2", &SportShoting::TargetMove2)
      .Field("Target550_700", &SportShoting::Target550_700)
      .Field("TargetBuild", &SportShoting::TargetBuild)
      .Field("TargetLong", &SportShoting::TargetLong)
      .Field("TargetLong2", &SportShoting::TargetLong2)
      .Field("WindDetectors", &SportShoting::WindDetectors)
      .Field("TournamentHeader", &SportShoting::TournamentHeader)
      .Field("HitGolos", &SportShoting::HitGolos);
  type.Method("PrepareTargets", &SportShoting::PrepareTargets)
      .Method("GameExit", &SportShoting::GameExit)
      .Method("DisableMoveAndOther", &SportShoting::DisableMoveAndOther)
      .Method("Fixed", &SportShoting::Fixed)
      .Method("Init", &SportShoting::Init);
}

}  // namespace talvorek

/*
 * Runs a match from its setup to the moment it is decided. Start and InitializeUi load the sounds,
 * bind the scoring parts and hide the targets; SetTournament then places them for the task, builds
 * the briefing and arms a short delay. Update drives the rest through countdowns for the briefing,
 * the shooting time and the pause after the last shot, and a value of zero or less means that a
 * countdown is idle. Shot and Hit feed counters that Verify weighs, and Verify either ends the
 * match or arms the pause that leads to VerifyAfterDaly. SetTournament has to run before
 * BeginMatch, because the firing position, the rifle and the shot limit come from it.
 */
#include "sport/tournament.h"

#include <fmt/format.h>

#include <cmath>

#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/weapon_state.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/clone.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/world/cloth.h"
#include "player/body/sniper_first_person_character.h"
#include "player/rig/first_person_sniper.h"
#include "player/shot/shot_init.h"
#include "sport/match_range.h"
#include "sport/network_name.h"
#include "sport/participation_limit.h"
#include "sport/range_targets.h"
#include "sport/shooting_relay.h"
#include "sport/task_random.h"

namespace talvorek {

namespace {

using TT = TournamentType;

// World axes. For the target match and the long silhouettes kLeft points down the lane, with
// kForward and kBack to its sides; for the short silhouettes the lane runs along kForward, and
// kLeft and kRight are the sides.
const ostov::Vec3 kLeft{-1, 0, 0}, kRight{1, 0, 0}, kForward{0, 0, 1}, kBack{0, 0, -1}, kUp{0, 1, 0};

constexpr const char* kTimeOver = "Время вышло";
// The distances and the time in this text are typed in by hand. They have to agree with
// PlaceSilhouettes, SeriesRange and SeriesTime (150 s is the 2 min 30 s named here), since nothing
// derives one from the other.
constexpr const char* kLongBriefing =
    "Необходимо поразить четыре группы мишеней по 10 шт. в каждой, произведя 40 выстрелов. Начинать с ближней "
    "дистанции (в последовательности: КУРЫ - 200м, ПОРОСЯТА - 300м, ИНДЮШКИ - 385м, БАРАШКИ - 500м) и производя 2 "
    "серии по 5 выстрелов по каждой группе. Мишени поражаются последовательно слева направо, по одному выстрелу в "
    "мишень. Время на выполнении серии из пяти выстрелов 2 минуты 30 секунд. Положение - стоя. ";
constexpr const char* kShortBriefing =
    "Необходимо поразить четыре группы мишеней по 10 шт. в каждой, произведя 40 выстрелов. Начинать с ближней "
    "дистанции (в последовательности: КУРЫ - 100м, ПОРОСЯТА - 150м, ИНДЮШКИ - 200м, БАРАШКИ - 200м) и производя 2 "
    "серии по 5 выстрелов по каждой группе. Мишени поражаются последовательно слева направо, по одному выстрелу в "
    "мишень. Время на выполнении серии из пяти выстрелов 2 минуты 30 секунд. Положение - стоя. ";

}  // namespace

// The month variants play exactly like the plain ones in this class; what sets them apart is
// basegold, 20 against 10.
bool Tournament::IsSilhouettes() const {
  return TournamentType == TT::SilhouetteLong || TournamentType == TT::SilhouetteShort ||
         TournamentType == TT::SilhouetteLongMonth || TournamentType == TT::SilhouetteShortMonth;
}

// Any entry may be null when the scene leaves a group unset, so callers test each one.
std::vector<ostov::Object*> Tournament::Groups() const {
  return {Kura1.Get(), Kura2.Get(), Kaban1.Get(), Kaban2.Get(), Induk1.Get(), Induk2.Get(), Baran1.Get(), Baran2.Get()};
}

void Tournament::Start() {
  SniperGameBaseClient::Start();
  for (const auto* list : {&ClipForHit, &ClipForFailHit, &ClipForFail})
    for (const std::string& path : *list) {
      // Each clip is caught on its own, so one bad path costs one sound and not the whole start. A
      // clip that failed has no usable entry in _clips, and Play then stays silent for it.
      try {
        _clips[path] = ostov::LoadSound(path);
      } catch (const std::exception& e) {
        ostov::Log::Warning("The sound {} of {} cannot be loaded: {}", path, GetObject().Path(), e.what());
      }
    }
  InitializeUi();
}

void Tournament::OnDestroy() {
  ShootingRelay::Uninstall(*this);
  SniperGameBaseClient::OnDestroy();
}

void Tournament::Claim(ostov::Object& target) {
  for (TargetShot* part : target.GetComponentsInChildren<TargetShot>(true)) part->Tournament = this;
}

// Binds the scoring parts first and hides the targets after that; PlaceTargets later shows what
// the task needs. In a target match the silhouette groups are bound too, but their visibility is
// left as the scene has it.
void Tournament::InitializeUi() {
  for (ostov::Object* o : {Board.Get(), Gunner.Get(), AttackFigure.Get(), Proector.Get()})
    if (o != nullptr) {
      Claim(*o);
      o->SetActive(false);
    }
  for (ostov::Object* group : Groups())
    if (group != nullptr) {
      Claim(*group);
      if (IsSilhouettes()) group->SetActive(false);
    }
  FirstPersonSniper* rig = Sniper();
  // The position is drawn before the rig is tested, so _currentPosition is set even in a scene
  // without a shooter. Everything below needs the rig.
  InitPosition();
  if (rig == nullptr) return;
  for (const auto& o : rig->EnabledWhenNetowrk)
    if (ostov::Object* object = o.Get()) object->SetActive(false);
  ShootingRelay::Install(*this);
  SwitchMoveAndOtherControls(rig, false, true);
  rig->Freeze(false, false);
}

void Tournament::TemplatesMadeInPlay(std::vector<std::string>& paths) const {
  // The task is drawn once the shooter has given his name: any rifle it may hand over.
  for (const int rifle : RiflesOfTask(TournamentType)) {
    const std::string path = FirstPersonSniper::HeldRifleFor(static_cast<RiflesEnum>(rifle)).Path;
    if (!path.empty()) paths.push_back(path);
  }
}

void Tournament::InitPosition() {
  if (!Positions.empty())
    _currentPosition = Positions[static_cast<size_t>(TaskRandom().Range(0, int(Positions.size())))];
  const bool downLane = TournamentType == TT::SilhouetteShort || TournamentType == TT::SilhouetteShortMonth;
  // The short silhouettes stand along +z, everything else down the lane to −x.
  match::PlaceShooter(Sniper(), _currentPosition, downLane ? 0.0F : -90.0F);
}

void Tournament::DisableMoveAndOther() { SwitchMoveAndOtherControls(Sniper(), false, true); }

// Turns the task into a ready scene and a briefing text. The type check comes first, so a wrong
// match type throws before anything has been changed or recorded.
void Tournament::SetTournament(const TournamentInfoMessage& task) {
  if (static_cast<int>(TournamentType) > 9) throw std::runtime_error("not a target or silhouette match");
  // A second draw that replaces the one made in InitPosition. PlaceTargets measures all distances
  // from this position and Unfreeze moves the body to it, so it must be settled before either
  // runs.
  if (!Positions.empty())
    _currentPosition = Positions[static_cast<size_t>(TaskRandom().Range(0, int(Positions.size())))];
  // The entry is recorded as soon as the task arrives, before a shot is fired, and only for types
  // that have a limit. A failure to store it is logged and the match goes on.
  try {
    if (const std::optional<ParticipationLimit> limit = ParticipationLimitOf(TournamentType))
      limit->Store(PeriodStamp{task.DayOfYear, task.Year});
  } catch (const std::exception& e) {
    ostov::Log::Warning("The entry of {} could not be recorded: {}", GetObject().Path(), e.what());
  }
  // The base of the prize that SetResult works out: the target match adds its points to it, the
  // silhouette matches multiply it by a step from 1 to 5.
  switch (TournamentType) {
    case TT::Tir:
      basegold = 5;
      break;
    case TT::SilhouetteLong:
    case TT::SilhouetteShort:
      basegold = 10;
      break;
    case TT::SilhouetteLongMonth:
    case TT::SilhouetteShortMonth:
      basegold = 20;
      break;
    default:
      break;
  }
  _targetType = task.TargetType;
  SetWeatherData(GetWorld(), task.WeatherData, true);

  if (ostov::Object* flag = WindDirection.Get()) {
    const auto& d = task.WeatherData.SpeedWindDirection;
    const ostov::Vec3 along{d.x, 0, d.z};
    // Only the horizontal part of the wind turns the flag. Normalizing a vector of zero length
    // would give no valid direction, so in still air the flag keeps its rotation.
    if (glm::length(along) > 1e-5F) flag->SetRotation(ostov::LookRotation(glm::normalize(along)));
    // Without wind the cloth is given gravity, so that it hangs down.
    if (task.WeatherData.SpeedWind == 0)
      for (auto* cloth : flag->GetComponentsInChildren<ostov::Cloth>(true)) cloth->SetUseGravity(true);
    // The flag is turned while setting up but stays hidden until BeginMatch shows it.
    flag->SetActive(false);
  }

  // TargetCount has to be known before PlaceTargets, which uses it to limit the number of figures.
  // It is also the number of hits at which Verify ends a figure or silhouette match early.
  const int ranges = task.Ranges ? static_cast<int>(task.Ranges->size()) : 0;
  if (IsSilhouettes())
    TargetCount = SilhouetteCount;
  else if (TournamentType == TT::Tir)
    TargetCount = ranges;

  // Also fills _typeText, which the target match's briefing below puts into its text, so this call
  // cannot move below the switch.
  PlaceTargets(task);
  _rifleType = static_cast<int>(task.RiflesType);
  // Holds for the target match; the silhouette cases below replace it with 40, whatever the task
  // says.
  _maxShot = task.MaxShot;

  const auto& w = task.WeatherData;
  const std::string wind =
      fmt::format("Скорость ветра: {} м/с. Относительная влажность: {}%. ", w.SpeedWind, ostov::FormatShortest(w.Psi));
  const std::string temp = ostov::FormatShortest(w.Temp), alt = ostov::FormatShortest(w.Alt);
  const std::string air = fmt::format("Температура воздуха: {} ℃. Атмосферное давление: {} mm.р.ст.", temp, alt);
  // The short match's briefing has always read so, its slip included.
  const std::string shortAir = fmt::format(" емпература воздуха: {} ℃. Атмосферное давление: {} mm.р.ст.", temp, alt);
  switch (TournamentType) {
    case TT::Tir:
      _enterText =
          fmt::format("Количество мишеней: {}. Тип: {}. Количество патронов: {} шт.", ranges, _typeText, task.MaxShot) +
          " " + air +
          fmt::format(" Относительная влажность: {}%. Скорость ветра: {} м/с.", ostov::FormatShortest(w.Psi),
                      w.SpeedWind) +
          " Время на выполнение упражнения: 20мин.";
      break;
    case TT::SilhouetteLong:
    case TT::SilhouetteLongMonth:
      _maxShot = SilhouetteCount;
      _enterTextSize = 18;
      _enterText = std::string(kLongBriefing) + "Размер миншени на каждой из дистаций около 5 МОА. " + wind + air;
      break;
    case TT::SilhouetteShort:
    case TT::SilhouetteShortMonth:
      _maxShot = SilhouetteCount;
      _enterTextSize = 18;
      _enterText = std::string(kShortBriefing) + "Размер миншени на каждой из дистаций около 5 МОА. " + wind + shortAir;
      break;
    default:
      break;
  }
  // Starts the countdown in Update that opens the briefing one second later.
  _delayEnter = 1;
}

// Shows and places the targets for the task's target type and describes them in _typeText. Without
// ranges a figure stays hidden, while a board is still shown where the scene has it.
void Tournament::PlaceTargets(const TournamentInfoMessage& task) {
  const ostov::Vec3 p = _currentPosition;
  const std::vector<int> ranges = task.Ranges.value_or(std::vector<int>{});
  _typeText.clear();
  switch (task.TargetType) {
    case TargetType::AttackFigure:
    // Both target types use the AttackFigure object: it serves as the first target and as the
    // template for the others.
    case TargetType::Gunner: {
      ostov::Object* figure = AttackFigure.Get();
      _typeText = "ростовая фигура на щите 1,7х1,0 м";
      if (figure == nullptr || ranges.empty()) break;
      figure->SetActive(true);
      figure->SetPosition(p + kLeft * float(ranges[0]));
      // The nearest range in whole hundreds of metres is the first figure's worth, and each
      // further figure is worth one more. With ranges 350, 500 and 420 the value is 350 / 100 = 3,
      // and the figures give 3, 4 and 5 points in list order, not by distance.
      const int value = *std::min_element(ranges.begin(), ranges.end()) / 100;
      figure->Name = "AttackFigure0";
      const auto scorer = [](ostov::Object& o) -> TargetShot* {
        return o.ChildCount() > 0 ? o.Child(0).GetComponentInChildren<TargetShot>(true) : nullptr;
      };
      if (TargetShot* part = scorer(*figure)) part->Point = value;
      ostov::Object* parent = figure->Parent();
      for (int i = 1; i < TargetCount && i < static_cast<int>(ranges.size()); ++i) {
        ostov::Object& copy = ostov::Clone(*figure, parent);
        copy.Name = "AttackFigure" + std::to_string(i);
        if (TargetShot* part = scorer(copy)) part->Point = value + i;
        const ostov::Vec3 side = TaskRandom().Range(0, 2) == 0 ? kForward : kBack;
        // The range is kept along the lane and the figure is shifted up to 11 m to one side, so
        // figures at similar ranges are less likely to hide one another.
        copy.SetPosition(p + kLeft * float(ranges[static_cast<size_t>(i)]) + side * TaskRandom().Range(0.0F, 11.0F));
        // The copies did not exist when InitializeUi bound the scoring parts, so each is bound
        // here.
        Claim(copy);
      }
      break;
    }
    case TargetType::Board:
      _typeText =
          fmt::format("грудная фигура с кругами на щите 0,5х0,5 м (дальность {})", ranges.empty() ? 0 : ranges[0]);
      if (ostov::Object* board = Board.Get()) {
        board->SetActive(true);
        if (!ranges.empty()) board->SetPosition(p + kLeft * float(ranges[0]));
      }
      if (ostov::Object* monitor = Proector.Get()) monitor->SetActive(true);
      break;
    case TargetType::Silhouette:
      PlaceSilhouettes();
      break;
    default:
      break;
  }
}

// Puts the eight groups in four rows of two, measured from the firing position. The distances have
// to match SeriesRange, which gives the flight time of the shots.
void Tournament::PlaceSilhouettes() {
  for (ostov::Object* group : Groups())
    if (group != nullptr) group->SetActive(true);
  const ostov::Vec3 p = _currentPosition;
  const auto put = [](ostov::Object* o, const ostov::Vec3& at) {
    if (o != nullptr) o->SetPosition(at);
  };
  if (TournamentType == TT::SilhouetteLong || TournamentType == TT::SilhouetteLongMonth) {
    // Both groups of a row stand at the same range, 3 m to either side of the lane's axis, and the
    // farther rows are raised by 2 or 3 m. From a position (10, 1, 0) Kaban1 goes to (-290, 3, -3)
    // and Kaban2 to (-290, 3, 3).
    put(Kura2.Get(), p + kLeft * 200.0F + kForward * 3.0F);
    put(Kura1.Get(), p + kLeft * 200.0F + kBack * 3.0F);
    put(Kaban2.Get(), p + kLeft * 300.0F + kForward * 3.0F + kUp * 2.0F);
    put(Kaban1.Get(), p + kLeft * 300.0F + kBack * 3.0F + kUp * 2.0F);
    put(Induk2.Get(), p + kLeft * 385.0F + kForward * 3.0F + kUp * 3.0F);
    put(Induk1.Get(), p + kLeft * 385.0F + kBack * 3.0F + kUp * 3.0F);
    put(Baran2.Get(), p + kLeft * 500.0F + kForward * 3.0F + kUp * 3.0F);
    put(Baran1.Get(), p + kLeft * 500.0F + kBack * 3.0F + kUp * 3.0F);
    return;
  }
  // The last two rows are both shot at 200 m; the extra 0.4 m keeps them from taking the same
  // place in x and z.
  const struct {
    ostov::Object* first;
    ostov::Object* second;
    float distance;
  } rows[] = {{Kura1.Get(), Kura2.Get(), 100},
              {Kaban1.Get(), Kaban2.Get(), 150},
              {Induk1.Get(), Induk2.Get(), 200},
              {Baran1.Get(), Baran2.Get(), 200.4F}};
  for (const auto& row : rows) {
    if (row.first == nullptr) continue;
    // The height comes from the first group as it stands in the scene, not from the shooter, and
    // the second group takes it over. If the first is missing, the second is not moved either.
    const ostov::Vec3 c{p.x, row.first->Position().y, p.z + row.distance};
    put(row.second, c + kRight * 1.5F);
    put(row.first, c + kLeft * 1.5F);
  }
}

void Tournament::Update() {
  SniperGameBaseClient::Update();
  const float dt = Clock().DeltaTime;
  // Settled before the clocks run: when the last figure has fallen, Final stops the timers, and
  // the time-out below cannot fire in the same frame.
  if (_verifyPending) {
    _verifyPending = false;
    Verify();
  }
  if (_delayGameDuration > 0) {
    _delayGameDuration -= dt;
    ShowHeader(_delayGameDuration);
    // Time is up. A silhouette match loses only the running series and goes on after its window;
    // the target match is over, and isShowFinal makes Verify and VerifyAfterDaly ignore whatever
    // still lands.
    if (_delayGameDuration <= 0) {
      if (IsSilhouettes()) {
        ClearCartridges();
        SilhouetteGroupEnd(fmt::format("Время на стрельбу по группе мишеней {} вышло.  Засчитано попаданий: {}",
                                       GetSilhouetteGrooupName(SilhouetteSerrios),
                                       GetHitInSilhoetteSerrios(SilhouetteSerrios)));
      } else if (TournamentType == TT::Tir) {
        isShowFinal = true;
        StopTimers();
        PlayAudioFinal();
        // The window may be answered after the match object is gone, so the callback holds a
        // handle and tests it instead of keeping a bare pointer.
        const ostov::Handle<Tournament> self(this);
        SniperWindwosMessage::ShowОк(
            kTimeOver, "Вы не справились с упражнением за отведенное время.",
            [self] {
              if (self) self->GameExit();
            },
            SniperWindwosMessage::InSceneOf(*this));
      }
    }
  }
  if (_dalayVerify > 0) {
    _dalayVerify -= dt;
    if (_dalayVerify <= 0) VerifyAfterDaly();
  }
  if (_delayEnter > 0) {
    _delayEnter -= dt;
    if (_delayEnter <= 0) {
      // The silhouette shooter is put in place before the briefing, still without cartridges,
      // which DealSeries hands out after the OK. In a target match Unfreeze deals all cartridges
      // at once, so BeginMatch calls it only after the OK.
      if (IsSilhouettes()) Unfreeze();
      const ostov::Handle<Tournament> self(this);
      SniperWindwosMessage::ShowBigОк(
          "Вводные", _enterText,
          [self] {
            if (self) self->BeginMatch();
          },
          SniperWindwosMessage::InSceneOf(*this), _enterTextSize);
    }
  }
}

// Used for the first series and for each later one. Clearing first keeps unspent cartridges of the
// last series from adding to the new five.
void Tournament::DealSeries() {
  ClearCartridges();
  // The series' magazine goes in by hand: the state comes first, so that the reload button shows.
  WeaponState::RifleState = RifleState::ForReload;
  DistributeCartriges(SilhouettesPerSeries);
  if (auto* fire = GetWorld().FindFirst<ShotInit>()) fire->UpdateReloadButton(false);
}

void Tournament::ShowHeader(float seconds) {
  if (ostov::Label* header = TournamentHeader.Get()) header->SetText(match::MinutesSeconds(seconds));
}

// Starts the clock: one series' period for the silhouettes, the whole exercise for the target
// match. Later series get their time from PrepareNexSilhouetteSerrios.
void Tournament::BeginMatch() {
  if (ostov::Object* flag = WindDirection.Get()) flag->SetActive(true);
  _beginTime = GetWorld().Clock().UnscaledTime;
  if (IsSilhouettes()) {
    _delayGameDuration = SilhouetteSerriosPeriod;
    DealSeries();
  } else {
    Unfreeze();
    _delayGameDuration = ExerciseTime;
  }
  // The clock's panel waits hidden until a match runs.
  if (!TournamentHeader) TournamentHeader = match::InfoLabel(GetWorld());
}

// Moves the body to the drawn position, hands over the task's rifle and releases the controls. A
// rifle type of 0 keeps the rifle already held.
void Tournament::Unfreeze() {
  FirstPersonSniper* rig = Sniper();
  if (rig != nullptr && rig->SniperCharacter) rig->SniperCharacter->GetObject().SetPosition(_currentPosition);
  // PlaceTargets shows the monitor for a board task; when it is active it is set 3 m beside the
  // shooter.
  if (ostov::Object* monitor = Proector.Get(); monitor != nullptr && monitor->ActiveSelf())
    monitor->SetPosition(_currentPosition + kForward * 3.0F);
  WeaponState::ClearWeaponKits();
  if (rig != nullptr) {
    rig->Freeze(true, true);
    if (_rifleType != 0) rig->ChangeRifle(_rifleType);
  }
  // The rebuilt rifle must tell this match of its shots.
  ShootingRelay::Install(*this);
  if (IsSilhouettes())
    ClearCartridges();
  else
    DistributeCartriges(_maxShot);
}

// Counts the shot, and for silhouettes first fixes which one it is meant for. That number goes
// with the bullet, so AddSilluetPoint can judge the hit even after later shots have moved the turn
// on.
void Tournament::Shot(const ostov::Vec3& /*start*/, const ostov::Vec3& /*direction*/) {
  _silhouetteCurShot += 1;
  if (IsSilhouettes()) {
    const bool assigned = !isShowFinal && UpdateWaitNextNumber();
    _flying.Fired(assigned ? waitNextNumberShot : -1, Clock().Time, match::FlightTime(SeriesRange()));
    // Silhouettes spoiled out of turn can use up a series early: if 2 and 4 are spoiled, three
    // shots at 1, 3 and 5 leave nothing for the fourth. On the fifth shot Verify arms the end
    // itself.
    if (!isShowFinal && !assigned && _silhouetteCurShot <= 4) SeriesDone();
  }
  // Lets the next question move the turn on. If it stayed set, the following shot would be given
  // the same silhouette again.
  isUpdateWaitNextNumber = false;
  _curShot += 1;
  Verify();
}

// Counts each reported hit, and adds points here only when the part's name is a ring number.
// Silhouettes leave early because AddSilluetPoint scores them.
void Tournament::Hit(const std::string& name) {
  TargetHit += 1;
  static const char* const rings[] = {"10", "9", "8", "7", "6", "5"};
  for (const char* ring : rings)
    if (name == ring) Points += std::stoi(ring);
  if (IsSilhouettes()) return;
  // A figure's points come right after its hit: the match decides once they are in.
  if (_targetType == TargetType::Board)
    Verify();
  else
    _verifyPending = true;
}

// Decides after each shot or hit whether the match goes on. Where bullets may still be flying it
// stops the clock and arms a pause instead of ending at once, so that the last hit can count.
void Tournament::Verify() {
  if (isShowFinal) return;
  if (_targetType == TargetType::Board) {
    // Hits never end a board match, only spent cartridges do. A hit that lands after the last shot
    // comes through here too and starts the six seconds again.
    if (_curShot >= _maxShot) {
      _delayGameDuration = -1;
      _dalayVerify = LastVerify;
    }
  } else if (IsSilhouettes()) {
    if (TargetHit == TargetCount) {
      Final();
    } else if (_curShot < _maxShot) {
      // Five shots close a series even if some missed: the clock stops, and three seconds later
      // VerifyAfterDaly opens the window.
      if (_silhouetteCurShot >= SilhouettesPerSeries) {
        _delayGameDuration = -1;
        _dalayVerify = SeriesVerify;
      }
    } else {
      _delayGameDuration = -1;
      _dalayVerify = LastVerify;
    }
  } else {
    if (TargetHit == TargetCount) {
      Final();
    } else if (_curShot >= _maxShot) {
      _delayGameDuration = -1;
      _dalayVerify = LastVerify;
    }
  }
}

void Tournament::VerifyAfterDaly() {
  if (isShowFinal) return;
  if (IsSilhouettes()) {
    // The series number is tested as well as the shots, because a series cut short leaves
    // cartridges unfired: the eighth can finish with fewer than 40 shots, and no ninth may follow.
    if (_curShot < _maxShot && SilhouetteSerrios != SeriesCount)
      SilhouetteGroupEnd(fmt::format("Стрельба по группе мишеней {} завершена. Засчитано попаданий: {}",
                                     GetSilhouetteGrooupName(SilhouetteSerrios),
                                     GetHitInSilhoetteSerrios(SilhouetteSerrios)));
    else
      Final();
  } else if (_curShot >= _maxShot) {
    Final();
  }
}

// Plays one of the listed clips at random. A missing source, an empty list or a clip that did not
// load gives silence.
void Tournament::Play(const std::vector<std::string>& clips) {
  ostov::AudioSource* source = HitGolos.Get();
  if (source == nullptr || clips.empty()) return;
  const std::string& path = clips[static_cast<size_t>(ostov::Random::Shared().Range(0, int(clips.size())))];
  if (const auto it = _clips.find(path); it != _clips.end() && it->second) source->PlayOneShot(it->second);
}

void Tournament::PlayHit() { Play(ClipForHit); }
void Tournament::PlayFailHit() { Play(ClipForFailHit); }
void Tournament::PlayFail() { Play(ClipForFail); }

// Leaving before the first shot goes straight out with no result; after that, leaving ends the
// match like any other finish, through Final.
void Tournament::ExitBuUser() {
  if (_curShot <= 0)
    GameExit();
  else
    Final();
}

// Fields and methods are registered under these strings, which do not follow a renamed member.
// Anything that looks a member up by name depends on the spelling here, odd ones included.
OSTOV_DESCRIBE(Tournament) {
  type.Extends<SniperGameBaseClient>();
  type.Field("ClipForHit", &Tournament::ClipForHit)
      .Field("ClipForFailHit", &Tournament::ClipForFailHit)
      .Field("ClipForFail", &Tournament::ClipForFail)
      .Field("Proector", &Tournament::Proector)
      .Field("WindDirection", &Tournament::WindDirection)
      .Field("Gunner", &Tournament::Gunner)
      .Field("AttackFigure", &Tournament::AttackFigure)
      .Field("Board", &Tournament::Board)
      .Field("Kura1", &Tournament::Kura1)
      .Field("Kura2", &Tournament::Kura2)
      .Field("Kaban1", &Tournament::Kaban1)
      .Field("Kaban2", &Tournament::Kaban2)
      .Field("Induk1", &Tournament::Induk1)
      .Field("Induk2", &Tournament::Induk2)
      .Field("Baran1", &Tournament::Baran1)
      .Field("Baran2", &Tournament::Baran2)
      .Field("TournamentHeader", &Tournament::TournamentHeader)
      .Field("Positions", &Tournament::Positions)
      .Field("SilhouetteSerriosPeriod", &Tournament::SilhouetteSerriosPeriod)
      .Field("HitGolos", &Tournament::HitGolos);
  type.Method("DisableMoveAndOther", &Tournament::DisableMoveAndOther)
      .Method("PlayFail", &Tournament::PlayFail)
      .Method("ExitBuUser", &Tournament::ExitBuUser);
}

}  // namespace talvorek

#include "sport/benchrest.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "ballistics/solver/environment.h"
#include "core/messages/message.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "engine/world/sky.h"
#include "player/hits/collision_detector_script.h"
#include "player/rig/first_person_sniper.h"
#include "sport/fclass_open.h"
#include "sport/network_name.h"
#include "sport/participation_limit.h"
#include "sport/shooting_relay.h"
#include "sport/tournament_state.h"

namespace talvorek {

namespace {

struct Kind {
  int Distance;  // m
  int Groups;    // the sighting group included
  const char* Extra;
};

constexpr const char* kMeanOfFive = "Засчитывается среднеарифметический показатель из 5 групп по 5 выстрелов.";

constexpr Kind kKinds[] = {{500, 6, kMeanOfFive},  {700, 6, kMeanOfFive}, {1000, 6, kMeanOfFive},
                           {1600, 6, kMeanOfFive}, {500, 2, ""},          {700, 2, ""}};

const Kind* KindOfVariant() {
  const auto variant = static_cast<int>(TournamentState::BenchrestType);
  return variant >= 0 && variant < static_cast<int>(std::size(kKinds)) ? &kKinds[variant] : nullptr;
}

int PrizeMultiplier(int points) {
  return points >= 200 ? 5 : points >= 150 ? 4 : points >= 100 ? 3 : points >= 50 ? 2 : points >= 1 ? 1 : 0;
}

}  // namespace

float BenchrestLongRange::toMoa(float x, float d) {
  const auto moa = static_cast<float>(static_cast<double>(d) * 0.029089 / 100);
  return x / moa;
}

void BenchrestLongRange::Awake() {
  SniperGameBaseClient::Awake();
  const auto variant = static_cast<int>(TournamentState::BenchrestType);
  if (variant >= 0 && variant <= 5) {
    TournamentType = static_cast<::talvorek::TournamentType>(13 + 2 * variant);
    TournamentType2 = static_cast<::talvorek::TournamentType>(14 + 2 * variant);
  }
}

void BenchrestLongRange::Start() {
  SniperGameBaseClient::Start();
  SceneStart();
}

void BenchrestLongRange::OnDestroy() {
  ShootingRelay::Uninstall(*this);
  SniperGameBaseClient::OnDestroy();
}

std::vector<ostov::Handle<ostov::Object>> BenchrestLongRange::Flags() const {
  return match::OrTagged(GetWorld(), WindDetectors, match::FlagTag);
}

void BenchrestLongRange::SceneStart() {
  for (ostov::Object* o : {Proector.Get(), Target.Get()})
    if (o != nullptr) o->SetActive(false);
  Sniper();
  _currentPosition = match::DrawPosition(match::OrTagged(GetWorld(), Positions, match::PositionTag));
  InitUI();
}

void BenchrestLongRange::InitUI() {
  InitPosition();
  if (FirstPersonSniper* rig = Sniper())
    for (const auto& o : rig->EnabledWhenNetowrk)
      if (ostov::Object* object = o.Get()) object->SetActive(false);
  ShootingRelay::Install(*this);
  DisableMoveAndOther();
  Freeze();
}

void BenchrestLongRange::InitPosition() { match::PlaceShooter(Sniper(), _currentPosition); }

void BenchrestLongRange::DisableMoveAndOther() {
  // At 1,600 m the rifle, binoculars and weather station stay at hand.
  SwitchMoveAndOtherControls(Sniper(), false,
                             TournamentState::BenchrestType != ::talvorek::BenchrestType::Benchrest1600);
}

void BenchrestLongRange::PrepareWind() { match::PrepareWind(Flags()); }
void BenchrestLongRange::EnableWindDirections(bool enable) { match::ShowFlags(Flags(), enable); }
void BenchrestLongRange::WindDirectionSetGravity(bool gravity) { match::SetFlagGravity(Flags(), gravity); }

void BenchrestLongRange::SetTournament(const TournamentInfoMessage& task) {
  InitPosition();
  try {
    if (const auto limit = ParticipationLimitOf(TournamentType)) limit->Store(PeriodStamp{task.DayOfYear, task.Year});
  } catch (const std::exception& e) {
    ostov::Log::Warning("The entry of {} could not be recorded: {}", GetObject().Path(), e.what());
  }
  std::string extra;
  if (const Kind* kind = KindOfVariant()) {
    disRange = kind->Distance;
    _maxShotSerrios = kind->Groups;
    extra = kind->Extra;
  }
  if (ostov::Object* target = Target.Get()) {
    target->SetPosition(_currentPosition + vectorSee * static_cast<float>(disRange) + ostov::Vec3{0, 2, 0});
    target->SetActive(true);
  }
  for (int n = 1; n <= CARTRIDGES_ON_CORRECT; ++n) unrecordedShoot.push_back(n);
  _targetType = task.TargetType;
  SetWeatherData(GetWorld(), task.WeatherData, true);
  WindInit* wind = nullptr;
  if (auto* sky = GetWorld().FindFirst<ostov::SkySystem>()) wind = sky->GetObject().GetComponentInChildren<WindInit>();
  if (wind != nullptr && task.WeatherData.IsGustyWind) {
    wind->SetGustyWind(false, ostov::Handle<IWindEvent>(this));
    wind->IsPauseWind = task.WeatherData.IsPauseWind;
  }
  PrepareWind();
  TargetCount = 1;
  _maxShot = _maxShotSerrios * CARTRIDGES_ON_SERRIOS;
  _enterTextSize = 18;
  const bool pauses = wind != nullptr && wind->IsPauseWind;
  _enterText =
      fmt::format(
          "Цель - собрать наименьшую группу из пяти выстрелов на дистанции {} метров. Всего зачетных групп "
          "{}. {} ",
          disRange, _maxShotSerrios - 1, extra) +
      "Разрешается сделать 5 пристрелочных выстрелов. Дается 7 минут на каждую группу. Зачет по "
      "среднеарифметическому показателю.  Дополнительно проводится подсчет очков попаданий в круги мишени - от 5 "
      "до 10 очков. " +
      fmt::format("Положение - лежа. Ветер порывистый, около {} м/с{}", task.WeatherData.SpeedWind,
                  pauses ? ", чередуется с периодами затишья. " : ". ") +
      fmt::format("Относительная влажность: {}%. ", task.WeatherData.Psi) +
      fmt::format("Температура воздуха: {} ℃. Атмосферное давление: {} mm.р.ст.", task.WeatherData.Temp,
                  task.WeatherData.Alt);
  _delayEnter = 1;
}

void BenchrestLongRange::Update() {
  DravikMainThreadDispatcher::Update();
  const float dt = Clock().DeltaTime;
  if (_delayGameDuration > 0) {
    _delayGameDuration -= dt;
    if (ostov::Label* header = TimeHeader.Get()) header->SetText(match::MinutesSeconds(_delayGameDuration));
    if (_delayGameDuration <= 0) {
      ClearCartridges();
      ShotGroupEnd(fmt::format("Время на стрельбу по мишени {} вышло.", targetNumber));
    }
  }
  if (_dalayVerify > 0) {
    _dalayVerify -= dt;
    if (_dalayVerify <= 0) VerifyAfterDaly();
  }
  if (_delayEnter > 0) {
    _delayEnter -= dt;
    if (_delayEnter <= 0) {
      const ostov::Handle<BenchrestLongRange> self(this);
      Enqueue(
          [self](const ostov::Value&) {
            if (self) self->EnterMessage();
          },
          ostov::Value());
    }
  }
}

void BenchrestLongRange::Unfreeze() {
  if (FirstPersonSniper* rig = Sniper()) rig->Freeze(true, true);
  // The kit was built anew: its rifle must tell this match of its shots.
  ShootingRelay::Install(*this);
  ClearCartridges();
}

void BenchrestLongRange::EnterMessage() {
  Unfreeze();
  const ostov::Handle<BenchrestLongRange> self(this);
  SniperWindwosMessage::ShowBigОк(
      "Вводные", _enterText,
      [self] {
        if (self) self->BeginMatch();
      },
      SniperWindwosMessage::InSceneOf(*this), _enterTextSize);
}

void BenchrestLongRange::BeginMatch() {
  TimeHeader = match::InfoLabel(GetWorld());
  if (ostov::Object* target = Target.Get())
    if (auto* body = target->GetComponent<ostov::Rigidbody>()) body->SetIsKinematic(true);
  _beginTime = Clock().UnscaledTime;
  ClearCartridges();
  FirstPersonSniper* rig = Sniper();
  if (rig != nullptr) rig->ButtonMode3Click();
  EnableWindDirections(true);
  _delayGameDuration = _serriosPeriod;
  if (rig != nullptr) rig->DistributeCartreidgies(CARTRIDGES_ON_SERRIOS);
  WeaponState::RifleState = RifleState::ForReload;
}

void BenchrestLongRange::Shot(const ostov::Vec3& /*bulletStartPosition*/, const ostov::Vec3& /*bulletShotDirection*/) {
  _serriosCurShot += 1;
  if (!isShowFinal && !isUpdateWaitNextNumber) {
    isUpdateWaitNextNumber = true;
    if (_serriosCurShot <= CARTRIDGES_ON_SERRIOS - 1 && _shotNumber >= _maxShot)
      ShotGroupEnd(fmt::format("Стрельба по мишене {} завершена.", targetNumber));
  }
  isUpdateWaitNextNumber = false;
  _curShot += 1;
  _shotNumber += 1;
  if (std::find(unrecordedShoot.begin(), unrecordedShoot.end(), _shotNumber) == unrecordedShoot.end())
    _recordedShot += 1;
  _flying.Fired(_shotNumber, Clock().Time, match::FlightTime(disRange));
  Verify();
}

void BenchrestLongRange::Verify() {
  if (isShowFinal) return;
  // The group is measured once its last bullet is in.
  const double landing = _flying.Remaining(Clock().Time) + 0.5;
  if (_shotNumber >= _maxShot) {
    _delayGameDuration = -1;
    _dalayVerify = static_cast<float>(std::max(6.0, landing));
  } else if (_serriosCurShot >= CARTRIDGES_ON_SERRIOS) {
    _delayGameDuration = -1;
    _dalayVerify = static_cast<float>(std::max(3.0, landing));
  }
}

bool BenchrestLongRange::UpdateWaitNextNumber() {
  if (isUpdateWaitNextNumber) return true;
  isUpdateWaitNextNumber = true;
  return _shotNumber < _maxShot && _serriosCurShot < CARTRIDGES_ON_SERRIOS;
}

void BenchrestLongRange::VerifyAfterDaly() {
  if (!isShowFinal) ShotGroupEnd(fmt::format("Стрельба по мишени {} завершена.", targetNumber));
}

void BenchrestLongRange::Hit(const std::string& /*name*/) {}

void BenchrestLongRange::AddPoint(int /*point*/) {
  throw std::logic_error("a benchrest target scores by its rings only");
}

void BenchrestLongRange::AddSilluetPoint(int /*point*/) {
  throw std::logic_error("a benchrest target has no silhouettes");
}

void BenchrestLongRange::AddFClassPoint(int point, bool x, const ostov::Vec3& position) {
  if (point == 1) return;
  Sniper();
  Points += point;
  const int landed = _flying.Landed(Clock().Time);
  const int shot = landed > 0 ? landed : _shotNumber;
  const bool scored = std::find(unrecordedShoot.begin(), unrecordedShoot.end(), shot) == unrecordedShoot.end();
  benchrestDir.try_emplace(shot, BenchrestShotInfo{point, x, scored, position});
}

void BenchrestLongRange::ShotGroupEnd(const std::string& text) {
  if (_isShowGroupEnd) return;
  _isShowGroupEnd = true;
  _dalayVerify = -1;
  _delayGameDuration = -1;
  ClearCartridges();
  int hits = 0;
  float points = 0, x = 0;
  const float value = GetMoaInGroup(CARTRIDGES_ON_SERRIOS * ShotSerrios - 4, hits, points, x) - 2 * _bulletRadius;
  std::string content = text;
  if (ShotSerrios != 1) content += fmt::format(" Кучность: {:.3f} MOA", value);
  const ostov::Handle<BenchrestLongRange> self(this);
  ShowOk("Стрельба закончена", content, [self] {
    if (self)
      self->Enqueue(
          [self](const ostov::Value&) {
            if (self) self->PrepareGroupEnd();
          },
          ostov::Value());
  });
}

void BenchrestLongRange::ShowOk(const std::string& header, const std::string& content, std::function<void()> ok) {
  Message* window = nullptr;
  if (ostov::Object* o = MessageObject.Get()) {
    o->SetActive(true);
    window = o->GetComponentInChildren<Message>(true);
  }
  if (window == nullptr) {
    // Without the scene's own window the match would wait for an OK that cannot come.
    ostov::Log::Warning("{} has no group window: a plain one stands in", GetObject().Path());
    SniperWindwosMessage::ShowОк(header, content, std::move(ok), SniperWindwosMessage::InSceneOf(*this));
    return;
  }
  if (ostov::Label* caption = window->Capiton.Get()) caption->SetText(header);
  if (ostov::Label* body = window->Content.Get()) body->SetText(content);
  window->ActionOk = std::move(ok);
  window->IsAllowDestroy = false;
}

void BenchrestLongRange::ClearHitPoint() {
  if (ostov::Object* target = Target.Get())
    for (auto* detector : target->GetComponentsInChildren<::talvorek::CollisionDetectorScript>(true))
      detector->ClearHitPoint();
}

void BenchrestLongRange::PrepareGroupEnd() {
  if (ostov::Object* o = MessageObject.Get()) o->SetActive(false);
  if (auto* detector = CollisionDetectorScript.Get()) detector->ClearDecals();
  ClearHitPoint();
  _delayGameDuration = -1;
  ShotSerrios += 1;
  if (ShotSerrios >= 2)
    if (ostov::Object* proector = Proector.Get()) proector->SetActive(true);
  _dalayVerify = -1;
  _serriosCurShot = 0;
  isUpdateWaitNextNumber = false;
  _isShowGroupEnd = false;
  // A group cut short by its clock leaves numbers unused: the next one starts at its own.
  _shotNumber = CARTRIDGES_ON_SERRIOS * (ShotSerrios - 1);
  _flying.Clear();
  if (!isShowFinal) {
    isUpdateWaitNextNumber = true;
    if (ShotSerrios <= _maxShotSerrios) {
      ClearCartridges();
      _delayGameDuration = _serriosPeriod;
      DistributeCartriges(CARTRIDGES_ON_SERRIOS);
    } else {
      Final();
    }
  }
  targetNumber += 1;
}

float BenchrestLongRange::GetMoaInGroup(int shotNumber, int& hits, float& targetPoints, float& xRingHits) const {
  hits = 0;
  targetPoints = 0;
  xRingHits = 0;
  int missing = 0;
  float size = 0;
  std::vector<ostov::Vec3> positions;
  for (int k = shotNumber; k <= shotNumber + CARTRIDGES_ON_SERRIOS - 1; ++k) {
    const auto it = benchrestDir.find(k);
    if (it == benchrestDir.end()) {
      missing += 1;
      continue;
    }
    if (!it->second.IsRecord) continue;
    hits += 1;
    targetPoints += static_cast<float>(it->second.Point);
    if (it->second.IsX) xRingHits += 1;
    float spread = 0;
    for (const ostov::Vec3& p : positions)
      spread = std::max(spread, glm::distance(p, it->second.Position) + 2 * _bulletRadius);
    size = std::max(size, spread);
    positions.push_back(it->second.Position);
  }
  return static_cast<float>(missing) + toMoa(size, static_cast<float>(disRange));
}

void BenchrestLongRange::Final() {
  _delayGameDuration = -1;
  Freeze();
  _duration = Clock().UnscaledTime - _beginTime;
  isShowFinal = true;
  PlayAudioFinal();
  match::HideInfo(TimeHeader.Get());
  TimeHeader = {};
  const std::string error = SetResult();
  if (error.empty()) {
    MessageResult();
    return;
  }
  const ostov::Handle<BenchrestLongRange> self(this);
  SniperWindwosMessage::ShowBigОк(
      "Ошибка", error + " К сожалению, результаты игры сохранить не удалось!",
      [self] {
        if (self) self->MessageResult();
      },
      SniperWindwosMessage::InSceneOf(*this), 28);
}

std::string BenchrestLongRange::SetResult() {
  if (isSetReult) return {};
  isSetReult = true;
  std::string error = BeginConnection();
  if (error.empty()) {
    try {
      int hitSum = 0;
      float pointSum = 0, xSum = 0;
      std::vector<float> groups;
      for (int g = 2; g <= _maxShotSerrios; ++g) {
        int hits = 0;
        float points = 0, x = 0;
        const float size = GetMoaInGroup(CARTRIDGES_ON_SERRIOS * g - 4, hits, points, x);
        hitSum += hits;
        pointSum += points;
        xSum += x;
        groups.push_back(size - 2 * _bulletRadius);
      }
      const int rings = static_cast<int>(pointSum);
      Points = rings;
      XRing = static_cast<int>(xSum);
      TournamentResult result;
      result.GlobalId = ostov::DeviceInfo::Shared().DeviceIdentifier();
      float* slots[] = {&result.Match1, &result.Match2, &result.Match3, &result.Match4, &result.Match5};
      for (size_t i = 0; i < groups.size() && i < std::size(slots); ++i) *slots[i] = groups[i];
      result.MatchResult = _maxShotSerrios - 1 == 1
                               ? result.Match1
                               : (result.Match1 + result.Match2 + result.Match3 + result.Match4 + result.Match5) /
                                     static_cast<float>(_maxShotSerrios - 1);
      MatchResult = result.MatchResult;
      result.Points = static_cast<int>(std::floor(MatchResult * 1000));
      result.Shot = _recordedShot;
      result.Hit = hitSum;
      result.Duration = static_cast<int64_t>(std::llround(_duration * 1e7));
      result.Name = NetworkName::Name;
      result.VibleOrXHit = XRing;
      result.TournamentType = TournamentType;
      result.Comment = FClassOpen::GetComment();
      if (disRange >= 1001)
        basegold = 20;
      else if (disRange >= 701)
        basegold = 15;
      else if (disRange >= 501)
        basegold = 10;
      if (MatchResult <= 0.5F)
        basegold += 20;
      else if (MatchResult <= 1.0F)
        basegold += 10;
      else if (MatchResult <= 1.5F)
        basegold += 5;
      result.IsHappend = rings >= 1;
      SetTournamentResultAsync(result, rings);
      const int prize = basegold * PrizeMultiplier(rings);
      if (result.IsHappend && prize >= 1) {
        GoldPrefs().AddGold(prize);
        _gold = prize;
      }
    } catch (const std::exception& e) {
      ostov::Log::Warning("The result of {} could not be made: {}", GetObject().Path(), e.what());
      error = ConnectionErrorText;
    }
  }
  StopServerInfo();
  SceneHelper::SmallPerloaderStartStop(false);
  return error;
}

void BenchrestLongRange::MessageResult() {
  std::string text = fmt::format("Сделано выстрелов {}, из них зачетных {}", _curShot, _recordedShot) +
                     fmt::format(" Среднеарифмитическое по группам: {:.3f}", MatchResult) +
                     fmt::format(" Очки: {}.{}x", Points, XRing) +
                     " На упражнение затрачено: " + match::MinutesSeconds(_duration) + " мин.";
  if (_gold > 0) text += fmt::format(" Призовых начислено: {}.", _gold);
  const ostov::Handle<BenchrestLongRange> self(this);
  SniperWindwosMessage::ShowBigОк(
      "Результаты стрельбы", text,
      [self] {
        if (self) self->GameExit();
      },
      SniperWindwosMessage::InSceneOf(*this), 28);
}

void BenchrestLongRange::Pause(bool isPause) {
  if (isPause) {
    WindDirectionSetGravity(true);
    return;
  }
  EnableWindDirections(false);
  WindDirectionSetGravity(false);
  EnableWindDirections(true);
}

OSTOV_DESCRIBE(BenchrestLongRange) {
  type.Extends<SniperGameBaseClient>();
  type.Field("vectorSee", &BenchrestLongRange::vectorSee)
      .Field("CollisionDetectorScript", &BenchrestLongRange::CollisionDetectorScript)
      .Field("Positions", &BenchrestLongRange::Positions)
      .Field("WindDetectors", &BenchrestLongRange::WindDetectors)
      .Field("Proector", &BenchrestLongRange::Proector)
      .Field("Target", &BenchrestLongRange::Target)
      .Field("MessageObject", &BenchrestLongRange::MessageObject)
      .Field("_bulletRadius", &BenchrestLongRange::_bulletRadius);
  type.Method("EnterMessage", &BenchrestLongRange::EnterMessage)
      .Method("PrepareGroupEnd", &BenchrestLongRange::PrepareGroupEnd)
      .Method("MessageResult", &BenchrestLongRange::MessageResult);
}

}  // namespace talvorek

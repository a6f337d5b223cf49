/*
 * Runs a long-range benchrest match, in which the average size of the shot groups decides the
 * result. SetTournament takes the distance and the number of groups from the variant and places
 * the target, and AddFClassPoint files hits by shot number in benchrestDir. GetMoaInGroup measures
 * a group from that map, for ShowSeriesEnd when a series ends and for SetResult at the close.
 * SetResult leaves the average, rings and prize in the fields that MessageResult prints, so it has
 * to run first. Series 1 is for sighting and stays out of the average.
 */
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

// The variant's numeric value is the index, so the rows must keep the order of BenchrestType. Six
// groups mean five that count, two mean one.
constexpr Kind kKinds[] = {{500, 6, kMeanOfFive},  {700, 6, kMeanOfFive}, {1000, 6, kMeanOfFive},
                           {1600, 6, kMeanOfFive}, {500, 2, ""},          {700, 2, ""}};

// Null for a value outside the table; SetTournament then leaves the distance and group count as
// they were.
const Kind* KindOfVariant() {
  const auto variant = static_cast<int>(TournamentState::BenchrestType);
  return variant >= 0 && variant < static_cast<int>(std::size(kKinds)) ? &kKinds[variant] : nullptr;
}

// Steps of 50 rings: 49 gives 1, 50 gives 2, 200 and above give 5. No rings give 0 and so no
// prize.
int PrizeMultiplier(int points) {
  return points >= 200 ? 5 : points >= 150 ? 4 : points >= 100 ? 3 : points >= 50 ? 2 : points >= 1 ? 1 : 0;
}

}  // namespace

// Both arguments are in metres and d must not be 0. One MOA is 0.029089 m at 100 m, so 0.1454 m at
// 500 m, where a spread of 0.0727 m is 0.5 MOA.
float BenchrestLongRange::toMoa(float x, float d) {
  const auto moa = static_cast<float>(static_cast<double>(d) * 0.029089 / 100);
  return x / moa;
}

void BenchrestLongRange::Awake() {
  SniperGameBaseClient::Awake();
  const auto variant = static_cast<int>(TournamentState::BenchrestType);
  // Each variant owns two neighbouring types: variant 0 takes 13 and 14, variant 5 takes 23 and
  // 24.
  if (variant >= 0 && variant <= 5) {
    TournamentType = static_cast<::talvorek::TournamentType>(13 + 2 * variant);
    TournamentType2 = static_cast<::talvorek::TournamentType>(14 + 2 * variant);
  }
}

void BenchrestLongRange::DisableMoveAndOther() {
  // At 1,600 m the rifle, binoculars and weather station stay at hand.
  SwitchMoveAndOtherControls(Sniper(), false,
                             TournamentState::BenchrestType != ::talvorek::BenchrestType::Benchrest1600);
}

void BenchrestLongRange::SetTournament(const TournamentInfoMessage& task) {
  // Comes first because the monitor and the target are both placed from _currentPosition.
  InitPosition();
  // The monitor, shown from the second group on, stands beside whichever position was drawn.
  if (ostov::Object* proector = Proector.Get()) match::PlaceMonitor(*proector, _currentPosition, vectorSee);
  StoreEntry(task);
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
  const WindInit* wind = ApplyWeather(task);
  const bool pauses = wind != nullptr && wind->IsPauseWind;
  OpenBriefing(
      fmt::format("Цель - собрать наименьшую группу из пяти выстрелов на дистанции {} метров. Всего зачетных групп "
                  "{}. {} ",
                  disRange, _maxShotSerrios - 1, extra) +
      "Разрешается сделать 5 пристрелочных выстрелов. Дается 7 минут на каждую группу. Зачет по "
      "среднеарифметическому показателю.  Дополнительно проводится подсчет очков попаданий в круги мишени - от 5 "
      "до 10 очков. " +
      WeatherBrief(task.WeatherData, pauses));
}

std::string BenchrestLongRange::SeriesEndText(Ending how) {
  switch (how) {
    case Ending::ClockRanOut:
      return fmt::format("Время на стрельбу по мишени {} вышло.", targetNumber);
    case Ending::ShotPastTheEnd:
      return fmt::format("Стрельба по мишене {} завершена.", targetNumber);
    case Ending::LastBulletIn:
      break;
  }
  return fmt::format("Стрельба по мишени {} завершена.", targetNumber);
}

// Hits count through AddFClassPoint alone, so a call here means the target is set up for another
// discipline.
void BenchrestLongRange::AddPoint(int /*point*/) {
  throw std::logic_error("a benchrest target scores by its rings only");
}

void BenchrestLongRange::AddSilluetPoint(int /*point*/) {
  throw std::logic_error("a benchrest target has no silhouettes");
}

void BenchrestLongRange::AddFClassPoint(int point, bool x, const ostov::Vec3& position) {
  // A value of 1 leaves no entry, so GetMoaInGroup treats that shot as missing and adds a full MOA
  // for it.
  if (point == 1) return;
  Sniper();
  // A running total that takes in sighting hits too; SetResult replaces it with the rings of the
  // recorded shots.
  Points += point;
  const int shot = LandingShot();
  // The first entry for a shot number stays; a second report for the same shot cannot move its
  // position.
  benchrestDir.try_emplace(shot, BenchrestShotInfo{point, x, IsRecorded(shot), position});
}

void BenchrestLongRange::ShowSeriesEnd(const std::string& text, std::function<void()> next) {
  int hits = 0;
  float points = 0, x = 0;
  // With five shots to a series, series 2 starts at shot 5 * 2 - 4 = 6 and covers 6 to 10.
  const float value = GetMoaInGroup(CARTRIDGES_ON_SERRIOS * ShotSerrios - 4, hits, points, x) - 2 * _bulletRadius;
  std::string content = text;
  // The sighting series has no size that counts, so none is shown.
  if (ShotSerrios != 1) content += fmt::format(" Кучность: {:.3f} MOA", value);
  Message* window = nullptr;
  if (ostov::Object* o = MessageObject.Get()) {
    o->SetActive(true);
    window = o->GetComponentInChildren<Message>(true);
  }
  if (window == nullptr) {
    // Without the scene's own window the match would wait for an OK that cannot come.
    ostov::Log::Warning("{} has no group window: a plain one stands in", GetObject().Path());
    SeriesMatch::ShowSeriesEnd(content, std::move(next));
    return;
  }
  if (ostov::Label* caption = window->Capiton.Get()) caption->SetText("Стрельба закончена");
  if (ostov::Label* body = window->Content.Get()) body->SetText(content);
  // The continuation goes to exactly one place, this button or the plain window above; the match
  // moves on through it.
  window->ActionOk = std::move(next);
  // The same window is activated again for the next series, so it has to outlive its OK.
  window->IsAllowDestroy = false;
}

// Prepares the next series: the old holes go, so that new hits can be told apart, and the number
// used in the end texts moves on.
void BenchrestLongRange::TurnSeries() {
  if (ostov::Object* o = MessageObject.Get()) o->SetActive(false);
  if (auto* detector = CollisionDetectorScript.Get()) detector->ClearDecals();
  if (ostov::Object* proector = Proector.Get()) proector->SetActive(true);
  targetNumber += 1;
}

// Measures the group that starts at shotNumber and resets the three outputs before counting. The
// size is the widest distance between two recorded hits plus one bullet diameter, in MOA, with 1
// added for each shot that has no entry. A widest spread of 0.1454 m at 500 m with one shot
// missing gives 1 + 1 = 2.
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
    // An unrecorded hit adds neither size nor rings, but it is not punished as missing either.
    if (!it->second.IsRecord) continue;
    hits += 1;
    targetPoints += static_cast<float>(it->second.Point);
    if (it->second.IsX) xRingHits += 1;
    float spread = 0;
    // Only earlier hits are in the list, so each pair is measured once and a lone hit has size 0.
    for (const ostov::Vec3& p : positions)
      spread = std::max(spread, glm::distance(p, it->second.Position) + 2 * _bulletRadius);
    size = std::max(size, spread);
    positions.push_back(it->second.Position);
  }
  return static_cast<float>(missing) + toMoa(size, static_cast<float>(disRange));
}

std::string BenchrestLongRange::SetResult() {
  return StoreResult([this] {
    int hitSum = 0;
    float pointSum = 0, xSum = 0;
    std::vector<float> groups;
    // Starts at 2 to leave out the sighting group.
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
    // A one-group variant takes its group as it is; otherwise the five slots are averaged, so 0.5,
    // 0.7, 0.9, 0.8 and 0.6 give 0.7.
    result.MatchResult = _maxShotSerrios - 1 == 1
                             ? result.Match1
                             : (result.Match1 + result.Match2 + result.Match3 + result.Match4 + result.Match5) /
                                   static_cast<float>(_maxShotSerrios - 1);
    MatchResult = result.MatchResult;
    // This field carries the average size in thousandths, not the rings: 0.8375 is stored as 837.
    // The rings travel as the second argument of SetTournamentResultAsync.
    result.Points = static_cast<int>(std::floor(MatchResult * 1000));
    result.Shot = _recordedShot;
    result.Hit = hitSum;
    result.Duration = static_cast<int64_t>(std::llround(_duration * 1e7));
    result.Name = NetworkName::Name;
    result.VibleOrXHit = XRing;
    result.TournamentType = TournamentType;
    result.Comment = FClassOpen::GetComment();
    // The base grows with distance, then with a small average, and is multiplied by the ring step.
    // At 1000 m, an average of 0.8 and 160 rings give (15 + 10) * 4 = 100. At 500 m basegold keeps
    // the value it already had.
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
    return std::string();
  });
}

void BenchrestLongRange::MessageResult() {
  std::string text = fmt::format("Сделано выстрелов {}, из них зачетных {}", _curShot, _recordedShot) +
                     fmt::format(" Среднеарифмитическое по группам: {:.3f}", MatchResult) +
                     fmt::format(" Очки: {}.{}x", Points, XRing) +
                     " На упражнение затрачено: " + match::MinutesSeconds(_duration) + " мин.";
  // _gold is set only when a prize was paid, so the line is left out otherwise.
  if (_gold > 0) text += fmt::format(" Призовых начислено: {}.", _gold);
  ShowResults(text);
}

OSTOV_DESCRIBE(BenchrestLongRange) {
  type.Extends<MatchLane>();
  type.Field("CollisionDetectorScript", &BenchrestLongRange::CollisionDetectorScript)
      .Field("MessageObject", &BenchrestLongRange::MessageObject)
      .Field("_bulletRadius", &BenchrestLongRange::_bulletRadius);
  type.Method("EnterMessage", &BenchrestLongRange::EnterMessage)
      .Method("PrepareGroupEnd", &BenchrestLongRange::PrepareGroupEnd)
      .Method("MessageResult", &BenchrestLongRange::MessageResult);
}

}  // namespace talvorek

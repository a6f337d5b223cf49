/*
 * Runs an F-class match from briefing to prize: Awake settles the match type, and SetTournament
 * derives distances, series count, sighter numbers and base prize from it. Hits gather in the
 * inherited fclassDir under their shot numbers, and the scores are summed from that map. The text
 * that closes a series also stores its ResultN, so it has to be built before SetResult copies
 * those values into the result. MessageResult then shows the totals and gold that SetResult left
 * in the fields.
 */
#include "sport/fclass_open.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "ballistics/bullets/bullet.h"
#include "ballistics/rifles/rifle.h"
#include "ballistics/scopes/scope.h"
#include "core/messages/sniper_windwos_message.h"
#include "core/prefs/progress_records.h"
#include "core/scenes/scene_helper.h"
#include "core/weapon_state.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "player/hits/collision_detector_script.h"
#include "player/rig/first_person_sniper.h"
#include "sport/network_name.h"
#include "sport/participation_limit.h"
#include "sport/shooting_relay.h"
#include "sport/tournament_state.h"

namespace talvorek {

namespace {

using TT = TournamentType;

// One row per match variant: the number of series, the gold that PrizeMultiplier scales, and the
// opening of the briefing.
struct Kind {
  TT Type;
  int Series;
  int BaseGold;
  const char* Briefing;
};

// Row order matters: Awake uses the numeric FClassType as an index here, so moving a row gives a
// variant another match. KindOf searches by Type and does not depend on the order.
constexpr Kind kKinds[] = {
    {TT::FCalssOpen, 3, 15,
     "Необходимо выбить наибольшее число очков по мишене Ф класса на трех дистанциях: 700, 800 и 900 метров. "},
    {TT::FCalssOpenMatch700, 1, 5,
     "Необходимо выбить наибольшее число очков по мишене Ф класса на дистанции 700 метров. "},
    {TT::FCalssOpenMatch800, 1, 5,
     "Необходимо выбить наибольшее число очков по мишене Ф класса на дистанции 800 метров. "},
    {TT::FCalssOpenMatch900, 1, 5,
     "Необходимо выбить наибольшее число очков по мишене Ф класса на дистанции 900 метров. "},
    {TT::FCalssOpenExtreme, 3, 20,
     "Необходимо выбить наибольшее число очков по мишене Ф класса на трех дистанциях: 1000, 1100 и 1200 метров. "},
};

// Null for a type without a row; SetTournament then keeps the current series count and base prize,
// stores no entry and does not move the target.
const Kind* KindOf(TT type) {
  for (const Kind& k : kKinds)
    if (k.Type == type) return &k;
  return nullptr;
}

// Thresholds are tested from the highest down and are inclusive. A single-series match tops out at
// 15 x 5 = 75 points, so multiplier 3 and, at base 5, 15 gold; 180 points over three series at
// base 15 pay 15 x 6 = 90.
int PrizeMultiplier(int points) {
  return points >= 180   ? 6
         : points >= 120 ? 5
         : points >= 80  ? 4
         : points >= 60  ? 3
         : points >= 30  ? 2
         : points >= 1   ? 1
                         : 0;
}

}  // namespace

void FClassOpen::Awake() {
  FclassTrain::Awake();
  const auto variant = static_cast<int>(TournamentState::FClassType);
  // An index outside the table keeps the type the component already had.
  if (variant >= 0 && variant < static_cast<int>(std::size(kKinds))) TournamentType = kKinds[variant].Type;
}

// In the three-distance matches any series number other than 1 and 2 gets the farthest distance.
// FCalssOpenMatch900 has no case of its own and takes the default.
int FClassOpen::GetRangeBySerrios(int serrios) const {
  switch (TournamentType) {
    case TT::FCalssOpen:
      return serrios == 1 ? 700 : serrios == 2 ? 800 : 900;
    case TT::FCalssOpenMatch700:
      return 700;
    case TT::FCalssOpenMatch800:
      return 800;
    case TT::FCalssOpenExtreme:
      return serrios == 1 ? 1000 : serrios == 2 ? 1100 : 1200;
    default:
      return 900;
  }
}

void FClassOpen::SetTournament(const TournamentInfoMessage& task) {
  InitPosition();
  PlaceProector();
  TurnProector();
  if (ostov::Object* proector = Proector.Get()) proector->SetActive(true);
  std::string first;
  if (const Kind* kind = KindOf(TournamentType)) {
    basegold = kind->BaseGold;
    StoreEntry(task);
    // Has to be set before the sighter loop below, which runs up to this count.
    _maxShotSerrios = kind->Series;
    first = kind->Briefing;
    PlaceTarget(static_cast<float>(GetRangeBySerrios(1)));
  }
  if (ostov::Object* target = Target.Get()) target->SetActive(true);
  // Shot numbers run on through the whole match, so with three series the sighters are 1 and 2, 18
  // and 19, 35 and 36.
  for (int s = 1; s <= _maxShotSerrios; ++s) {
    unrecordedShoot.push_back(CARTRIDGES_ON_SERRIOS * (s - 1) + 1);
    unrecordedShoot.push_back(CARTRIDGES_ON_SERRIOS * (s - 1) + 2);
  }
  _targetType = task.TargetType;
  const WindInit* wind = ApplyWeather(task);
  const bool pauses = wind != nullptr && wind->IsPauseWind;
  OpenBriefing(first +
               "Мишень - щит 1.5х1.5 метра с кругами. Попадание в круги - от 2 до 5 очков. Попадание в зону щита - 1 "
               "очко. На дистанции разрещается сделать 17 выстрелов, 2 пристрелочных и 15 зачетных, по минуте на "
               "выстрел, итого 17 минут на упражнение. " +
               WeatherBrief(task.WeatherData, pauses));
}

std::string FClassOpen::SeriesEndText(Ending how) {
  const int range = GetRangeBySerrios(ShotSerrios);
  if (how == Ending::ClockRanOut)
    return fmt::format("Время на стрельбу на дистанции {} вышло. Выбито очков: {}", range, getHitPoint());
  return fmt::format("Стрельба на дистанции {} завершена. Выбито очков: {}", range, getHitPoint());
}

// Besides returning the text, stores the value of the current series in its ResultN. 70 points
// with 6 V give 70 x 100 + 6 = 7006; a series has 15 scored shots, so the V count cannot run into
// the points.
std::string FClassOpen::getHitPoint() {
  int points = 0;
  int v = 0;
  // Starting at 17 x series - 14 skips the two sighters: 3..17 in series 1, 20..34 in series 2. A
  // shot without an entry adds nothing.
  for (int n = CARTRIDGES_ON_SERRIOS * ShotSerrios - 14; n <= CARTRIDGES_ON_SERRIOS * ShotSerrios; ++n)
    if (auto it = fclassDir.find(n); it != fclassDir.end() && it->second.IsRecord) {
      points += it->second.Point;
      v += it->second.IsVible ? 1 : 0;
    }
  const auto value = static_cast<float>(points * 100 + v);
  if (ShotSerrios == 1) Result1 = value;
  if (ShotSerrios == 2) Result2 = value;
  if (ShotSerrios == 3) Result3 = value;
  return fmt::format("{} {}(вибл)", points, v);
}

// Reads ShotSerrios as the series about to be shot; the target of series 1 is placed by
// SetTournament.
void FClassOpen::TurnSeries() {
  if (ShotSerrios <= 3 && ShotSerrios >= 2) PlaceTarget(static_cast<float>(GetRangeBySerrios(ShotSerrios)));
}

std::string FClassOpen::SetResult() {
  return StoreResult([this] {
    int hits = 0, points = 0, v = 0;
    // Counts afresh over all series instead of using the running Points, which takes in sighters
    // as well.
    for (int n = 1; n <= _maxShot; ++n)
      if (auto it = fclassDir.find(n); it != fclassDir.end() && it->second.IsRecord) {
        hits += 1;
        points += it->second.Point;
        v += it->second.IsVible ? 1 : 0;
      }
    Points = points;
    Vible = v;
    TournamentResult result;
    result.GlobalId = GlobalPlaceholder;
    result.Points = points;
    result.MatchResult = static_cast<float>(points * 100 + v);
    result.Hit = hits;
    result.Shot = _recordedShot;
    result.Duration = static_cast<int64_t>(std::llround(_duration * 1e7));
    result.Name = NetworkName::Name;
    result.VibleOrXHit = v;
    result.TournamentType = TournamentType;
    // Without points the series values and the comment are not filled in, and no prize is worked
    // out.
    result.IsHappend = points > 0;
    int prize = 0;
    if (points > 0) {
      result.Match1 = Result1;
      result.Match2 = Result2;
      result.Match3 = Result3;
      result.Comment = GetComment();
      prize = basegold * PrizeMultiplier(points);
    }
    // The zero stands in the place of the benchrest points, which the F-class scoring does not
    // read.
    SetTournamentResultAsync(result, 0);
    if (result.IsHappend && prize >= 1) {
      GoldPrefs().AddGold(prize);
      // Kept for MessageResult, which mentions a prize only when this is above zero.
      _gold = prize;
    }
    return std::string();
  });
}

void FClassOpen::MessageResult() {
  std::string text = fmt::format("Сделано выстрелов {}, из них зачетных {}", _curShot, _recordedShot) +
                     fmt::format(" Очки: {}.{}v", Points, Vible) +
                     " На упражнение затрачено: " + match::MinutesSeconds(_duration) + " мин.";
  if (_gold > 0) text += fmt::format(" Призовых начислено: {}.", _gold);
  ShowResults(text);
}

// Until a scored shot has been fired there is nothing to rate, so sighters alone lead straight to
// GameExit.
void FClassOpen::ExitBuUser() {
  if (_recordedShot <= 0) {
    GameExit();
    return;
  }
  Final();
}

// Each rifle type has its own bullet slot in WeaponState, so the bullet is read from the slot that
// matches the rifle. An empty slot or an unlisted rifle gives the word for unknown, while a
// missing scope leaves its name blank.
std::string FClassOpen::GetComment() {
  std::string rifle = "Неизвестно";
  std::string bullet = "Неизвестно";
  auto name = [](const std::shared_ptr<IBullet>& b) { return b ? b->Name() : std::string("Неизвестно"); };
  switch (WeaponState::CurrentRifleType) {
    case RiflesEnum::ORSIS300:
      rifle = "ORSIS SE T-5000 .300 Win Magnum", bullet = name(WeaponState::Current300WinMagBullet);
      break;
    case RiflesEnum::ORSIS308:
      rifle = "ORSIS SE T-5000 .308 Win", bullet = name(WeaponState::Current308WinBullet);
      break;
    case RiflesEnum::ORSIS338:
      rifle = "ORSIS SE T-5000 .338 LM", bullet = name(WeaponState::Current338LapuaMagBullet);
      break;
    case RiflesEnum::ORSIS264:
      rifle = "ORSIS SE T-5000 .264 L", bullet = name(WeaponState::Current264LapuaBullet);
      break;
    default:
      break;
  }
  const auto& scope = WeaponState::CurrentSkope();
  return "Винтовка: " + rifle + ". Прицел: " + (scope ? scope->Name() : std::string()) + ". Пуля: " + bullet + ".";
}

// The described base is FclassTrain, not the SeriesMatch template in between; the inherited
// PrepareGroupEnd is registered on this type.
OSTOV_DESCRIBE(FClassOpen) {
  type.Extends<FclassTrain>();
  type.Method("ExitBuUser", &FClassOpen::ExitBuUser)
      .Method("MessageResult", &FClassOpen::MessageResult)
      .Method("PrepareGroupEnd", &FClassOpen::PrepareGroupEnd);
}

}  // namespace talvorek

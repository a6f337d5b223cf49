#pragma once
// The common base of the match controllers. It is the rifle's shooting provider, obtains the
// match's task once the player has confirmed his name (generated on the device, handed to the
// mode in a later frame), applies a task's weather, offers what every mode does to the player
// (freeze, lock the controls, deal and clear cartridges, the final sound, leaving) and reports
// the result to the boards.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/threading/main_thread_dispatcher.h"
#include "engine/base/clock.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "player/shooting_provider.h"
#include "sport/leaderboards.h"
#include "sport/messages/match_records.h"
#include "sport/messages/room_records.h"

namespace ostov {
class AudioClip;
class AudioSource;
class World;
}  // namespace ostov

namespace talvorek {

class FirstPersonSniper;

class SniperGameBaseClient : public DravikMainThreadDispatcher, public IGetShooting {
 public:
  OSTOV_COMPONENT(SniperGameBaseClient)

  // The generated task, before it becomes a message.
  struct Tourney {
    Tourney(int year, int dayOfYear, TournamentType type)
        : Year(year), DayOfYear(dayOfYear), TourneyType(static_cast<int>(type)) {}
    int Year = 0;
    int DayOfYear = 0;   // the period: day of the year, ISO week or month
    int RiflesType = 0;  // RiflesEnumDublicate; 0 leaves the rifle to the mode
    double SpeedWindDirectionX = 0, SpeedWindDirectionY = 0, SpeedWindDirectionZ = 0;
    double Temp = 0;  // °C
    double Alt = 0;   // mm Hg
    double Psi = 0;   // %
    int Hours = 0;
    int CurrentWeather = 0;
    int CurrentSeason = 0;
    int CurrentZone = 0;
    int SpeedWind = 0;                       // m/s
    std::optional<std::vector<int>> Ranges;  // m
    int MaxShot = 0;
    int TargetType = 0;  // TargetType
    int TourneyType = 0;
    bool IsGustyWind = false;
    bool IsPauseWind = false;
  };

  static constexpr const char* ConnectionErrorText = "Непредвиденная ошибка соединения с сервером.";

  int Points = 0;       // match points so far
  int TargetHit = 0;    // targets hit so far
  int TargetCount = 0;  // targets of the task
  int _curShot = 0;     // shots fired in the match
  ostov::Vec3 _currentPosition{0, 0, 0};
  ostov::Handle<FirstPersonSniper> _firstPersonSniper;
  TargetType _targetType = TargetType::AttackFigure;
  int _maxShot = 0;
  float _delayEnter = 0;  // s to the briefing window
  ostov::Handle<ostov::AudioSource> audiosrc;
  std::string FinalAudioClip;  // sound resource played at the end of the match
  std::string _enterText;
  int _enterTextSize = 28;
  std::optional<TournamentInfoMessage> TournamentInfo;  // the running task; none until obtained
  ::talvorek::TournamentType TournamentType = ::talvorek::TournamentType::Tir;
  ::talvorek::TournamentType TournamentType2 = ::talvorek::TournamentType::Tir;
  int CurrentScore = 0;              // added to every score of the kind's own board
  int CurrentScoreCahampion = 0;     // added to the champion board's scores
  int CurrentScoreExtCahampion = 0;  // added to the extreme-champion board's scores
  int basegold = 5;                  // the prize's base, set by the kind of match
  int _gold = 0;                     // prize credited
  int _experience = 0;               // experience points the match earned
  double _beginTime = 0;             // s of unscaled game time at the start
  double _duration = 0;              // s the match took
  bool isShowFinal = false;          // the match is over
  bool isSetReult = false;           // the result was stored

  // The modes' own steps of a match.
  virtual void Unfreeze() {}
  virtual void SetTournament(const TournamentInfoMessage& /*task*/) {}
  virtual void OnFire(const FireNetworkInfo& /*data*/) {}
  virtual void OnKill(const KillInfo& /*data*/) {}
  void Exit() override {}
  void Shot(const ostov::Vec3& /*bulletStartPosition*/, const ostov::Vec3& /*bulletShotDirection*/) override {}
  void HitConfirmationFromKilled(const HitInfo& /*hit*/) override {}
  void HitConfirmationFromKiller(const HitInfo& /*hit*/) override {}
  void BotKill(const HitInfo& /*hit*/) override {}
  void Dead() override {}
  void Live() override {}

  void Freeze();
  static void SwitchMoveAndOtherControls(FirstPersonSniper* firstPersonSniper, bool enable, bool withToggleGroup);
  void ClearCartridges();
  void DistributeCartriges(int car);
  void PlayAudioFinal();
  void GameExit();
  // The end of a match: the shooter frozen, the final sound, the result stored once and shown;
  // a result that could not be stored is owned up to before it is shown. A match that ended with
  // points earns experience once.
  void EndMatch();
  // Builds and reports the result; an error text, or empty.
  virtual std::string SetResult() { return {}; }
  // The results window.
  virtual void MessageResult() {}
  // The task's weather on the sky, the shot's weather and the scene wind of `world`.
  static void SetWeatherData(ostov::World& world, const WeatherData& data, bool isNormalizedWind);

  // Obtains the task; a failure is shown under "Ошибка" and its OK leaves the match.
  void Connect();
  // Empty when the task was obtained, else the error text.
  std::string GetTournament();
  std::string BeginConnection();
  void StopServerInfo() {}

  // The task generator.
  virtual Tourney generatTourney(::talvorek::TournamentType kind);
  // The rifles (RiflesEnumDublicate) a task of this kind may hand the player; none leaves the rifle as it is.
  static std::vector<int> RiflesOfTask(::talvorek::TournamentType kind);
  static int GetDayOrMonthOrWeekNumberByTournamentType(::talvorek::TournamentType tournamentType, const ostov::Date& d);
  // The calendar year that goes with the period: the ISO week-year for the weekly kinds.
  static int GetYearByTournamentType(::talvorek::TournamentType tournamentType, const ostov::Date& d);
  static bool isAllwaysWind(::talvorek::TournamentType tournamentType);
  static void GenerateWeather(Tourney& req, bool isAllwasWind, ::talvorek::TournamentType kind);
  static TournamentInfoMessage getTournamentInfoMessage(const Tourney& res);
  static WeatherData getWeatherData(const Tourney& res);

  // The boards.
  static std::string GetLeaderBoardId(::talvorek::TournamentType type) {
    return Leaderboards::Id(Leaderboards::NameOf(type));
  }
  static std::string GetFullRating() { return Leaderboards::Id("champion"); }
  static std::string GetHelmet() { return Leaderboards::Id("extreme_champion"); }
  // Reports a result; the error text, empty when nothing went wrong. `bechRestPoints` is the ring
  // total of a benchrest match, 0 for the other modes.
  std::string SetTournamentResultAsync(const TournamentResult& data, int bechRestPoints);

 protected:
  void Start() override;
  // The scene's rig, found on first use.
  FirstPersonSniper* Sniper();
  // Stores the result once: `make` builds and reports it and returns an error text or empty; a
  // failure while making it is logged and reads as the connection error.
  std::string StoreResult(const std::function<std::string()>& make);
  // The results window with `text` and the experience the match earned; its OK leaves the match.
  void ShowResults(const std::string& text);

 private:
  std::shared_ptr<ostov::AudioClip> _finalClip;
};

}  // namespace talvorek

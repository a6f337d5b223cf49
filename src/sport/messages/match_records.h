#pragma once
// The records of match tasks, match results and the rating server, in their wire form (see
// wire.h). The match modes read the task and fill the result; the rating records have no user in
// the game yet and are kept so that the form stays whole.

#include <optional>
#include <string>
#include <vector>

#include "sport/messages/tournament_type.h"
#include "sport/messages/wire.h"

namespace talvorek {

enum class TargetType : int32_t {
  AttackFigure = 0,
  Gunner = 1,
  Board = 2,
  Gong = 3,
  Romb = 4,
  Fox = 5,
  BoardFClass = 6,
  Silhouette = 7,
  BoardBechrest = 8,
};

// The rifle kinds as the records carry them (the same numbers as the armoury's up to 13).
enum class RiflesEnumDublicate : int32_t {
  None = 0,
  SVD = 1,
  VSS = 2,
  VSK94 = 3,
  VSSK = 4,
  SVU = 5,
  SV98 = 6,
  M110SASS = 7,
  SV98338 = 8,
  AWM = 9,
  M40A5 = 10,
  ORSIS300 = 11,
  ORSIS308 = 12,
  ORSIS338 = 13,
};

enum class BestShootersType : int32_t {
  FullMonth = 0,
  Full = 1,
  CurrentAndLastMonth = 2,
  CurrentAndLastWeek = 3,
  CurrentAndLastDay = 4
};

struct Vector3Simple {
  float x = 0, y = 0, z = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.x), v(1, s.y), v(2, s.z);
  }
};

struct QuaternionSimple {
  float x = 0, y = 0, z = 0, w = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.x), v(1, s.y), v(2, s.z), v(3, s.w);
  }
};

// The weather of a match or a room.
struct WeatherData {
  Vector3Simple SpeedWindDirection;  // the wind's direction, or the wind vector itself
  double Temp = 0;                   // °C
  double Alt = 0;                    // air pressure, mm Hg
  double Psi = 0;                    // relative humidity, %
  int Hours = 0;                     // hour of the day, 0..23
  int CurrentWeather = 0;            // the sky's weather preset
  int CurrentSeason = 0;             // spring 0, summer 1, autumn 2, winter 3
  int CurrentZone = 0;
  int SpeedWind = 0;  // m/s
  QuaternionSimple WindRotation;
  bool IsGustyWind = false;
  bool IsPauseWind = false;  // gusts with calm pauses
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.SpeedWindDirection), v(1, s.Temp), v(2, s.Alt), v(3, s.Psi), v(4, s.Hours), v(5, s.CurrentWeather);
    v(6, s.CurrentSeason), v(7, s.CurrentZone), v(8, s.SpeedWind), v(9, s.WindRotation), v(10, s.IsGustyWind);
    v(11, s.IsPauseWind);
  }
};

// The task of one match.
struct TournamentInfoMessage {
  RiflesEnumDublicate RiflesType = RiflesEnumDublicate::None;  // None leaves the rifle to the mode
  ::talvorek::WeatherData WeatherData;
  int Year = 0;
  int DayOfYear = 0;                       // the period: day of the year, ISO week or month by kind
  std::optional<std::vector<int>> Ranges;  // m; none for the kinds without ranges
  int MaxShot = 0;
  ::talvorek::TargetType TargetType = ::talvorek::TargetType::AttackFigure;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.RiflesType), v(1, s.WeatherData), v(2, s.Year), v(3, s.DayOfYear), v(4, s.Ranges), v(5, s.MaxShot);
    v(6, s.TargetType);
  }
};

struct TournamentRequest {
  std::string GlobalId;
  ::talvorek::TournamentType TournamentType = ::talvorek::TournamentType::Tir;
  bool IsTwoDaysOld = false;
  bool IsThreeDaysOld = false;
  bool IsLastMonth = false;
  bool IsSelectDate = false;
  int Day = 0, Month = 0, Year = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.GlobalId), v(1, s.TournamentType), v(2, s.IsTwoDaysOld), v(3, s.IsThreeDaysOld), v(4, s.IsLastMonth);
    v(5, s.IsSelectDate), v(6, s.Day), v(7, s.Month), v(8, s.Year);
  }
};

// The result of one match.
struct TournamentResult {
  std::string GlobalId;
  std::string Name;
  int Shot = 0;
  int Points = 0;
  int64_t Duration = 0;  // ticks of 100 ns
  int Hit = 0;
  bool IsHappend = false;  // the match was passed
  ::talvorek::TournamentType TournamentType = ::talvorek::TournamentType::Tir;
  int VibleOrXHit = 0;                                               // the V count of F-class, the X count of benchrest
  std::string Comment;                                               // rifle, scope and bullet
  float Match1 = 0, Match2 = 0, Match3 = 0, Match4 = 0, Match5 = 0;  // per series or group
  float MatchResult = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.GlobalId), v(1, s.Name), v(2, s.Shot), v(3, s.Points), v(4, s.Duration), v(5, s.Hit), v(6, s.IsHappend);
    v(7, s.TournamentType), v(8, s.VibleOrXHit), v(9, s.Comment), v(10, s.Match1), v(11, s.Match2);
    v(12, s.Match3), v(13, s.Match4), v(14, s.Match5), v(15, s.MatchResult);
  }
};

struct ShooterInfo {
  std::string Name;
  std::string GlobalID;
  int Points = 0;
  std::string Comment;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Name), v(1, s.GlobalID), v(3, s.Points), v(4, s.Comment);
  }
};

struct BestShootersInfo {
  std::vector<ShooterInfo> Shooters;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Shooters);
  }
};

struct BestShootersRequest {
  ::talvorek::BestShootersType BestShootersType = ::talvorek::BestShootersType::FullMonth;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.BestShootersType);
  }
};

struct TournamentGameUser {
  std::string Name;
  std::string GlobalID;
  int Shot = 0;
  int Points = 0;
  int64_t Duration = 0;
  int Hit = 0;
  int Year = 0;
  int Day = 0;
  int VibleOrXHit = 0;
  std::string Comment;
  float Match1 = 0, Match2 = 0, Match3 = 0, Match4 = 0, Match5 = 0;
  float MatchResult = 0;
  TournamentType Tournament = TournamentType::Tir;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Name), v(1, s.GlobalID), v(2, s.Shot), v(3, s.Points), v(4, s.Duration), v(5, s.Hit), v(6, s.Year);
    v(7, s.Day), v(8, s.VibleOrXHit), v(9, s.Comment), v(10, s.Match1), v(11, s.Match2), v(12, s.Match3);
    v(13, s.Match4), v(14, s.Match5), v(15, s.MatchResult), v(16, s.Tournament);
  }
};

struct TournamentGameRating {
  std::vector<TournamentGameUser> Rating;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Rating);
  }
};

struct CommonTournamentGameUser {
  std::string Name;
  std::string GlobalID;
  int Count = 0;    // matches shot
  int Happend = 0;  // matches passed
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Name), v(1, s.GlobalID), v(2, s.Count), v(3, s.Happend);
  }
};

struct CommonTournamentGameRating {
  std::vector<CommonTournamentGameUser> Rating;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Rating);
  }
};

struct GameUserAchievement {
  std::string Name;
  std::string GlobalID;
  int FirstPlaces = 0, SecondPlaces = 0, ThirdPlaces = 0;
  TournamentType Tournament = TournamentType::Tir;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Name), v(1, s.GlobalID), v(2, s.FirstPlaces), v(3, s.SecondPlaces), v(4, s.ThirdPlaces);
    v(5, s.Tournament);
  }
};

struct GameUserAchievements {
  std::vector<GameUserAchievement> Achievement;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Achievement);
  }
};

// One player of the network-battle rating.
struct GameUser {
  std::string Name;
  std::string GlobalID;
  int GameCount = 0, KillCount = 0, DieCount = 0, Rating = 0;
  int MaxShotRange = 0;  // m
  int HeadShot = 0, NeckShot = 0, BotKillCount = 0, AllFlagCapured = 0;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Name), v(1, s.GlobalID), v(2, s.GameCount), v(3, s.KillCount), v(4, s.DieCount), v(5, s.Rating);
    v(6, s.MaxShotRange), v(7, s.HeadShot), v(8, s.NeckShot), v(9, s.BotKillCount), v(10, s.AllFlagCapured);
  }
};

struct GameRating {
  std::vector<GameUser> Rating;
  template <class S, class V>
  static void Wire(S& s, V&& v) {
    v(0, s.Rating);
  }
};

}  // namespace talvorek

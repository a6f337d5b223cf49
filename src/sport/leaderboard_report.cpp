// What a match result gives each board, and the reports.

#include <cmath>
#include <limits>
#include <memory>

#include "engine/base/log.h"
#include "engine/platform/games_service.h"
#include "sport/sniper_game_base_client.h"

namespace talvorek {

namespace {

using TT = TournamentType;

// Zero in Champion or Extreme means that board gets no report; zero in Kind stops all three.
struct Scores {
  int64_t Kind = 0;      // the kind's own board
  int64_t Champion = 0;  // the champion board
  int64_t Extreme = 0;   // the extreme-champion board
};

// None: nothing is reported for the result.
std::optional<Scores> ScoresOf(const TournamentResult& data, int bechRestPoints, TargetType targetType, int maxShot) {
  Scores s;
  switch (data.TournamentType) {
    case TT::Tir:
      s.Kind = data.Points;
      // On a Board target fewer shots score more, whatever the points: 30 / maxShot in whole
      // numbers, so 10 shots give 3, 4 give 7 and more than 30 give 0. The zero test guards the
      // division.
      s.Champion = targetType == TargetType::Board ? (maxShot != 0 ? 30 / maxShot : 0) : data.Points;
      break;
    case TT::FCalssOpen:
    case TT::FCalssOpenMatch700:
    case TT::FCalssOpenMatch800:
    case TT::FCalssOpenMatch900:
    case TT::FCalssOpenExtreme:
      // MatchResult is points x 100 + V, so V hits count on this board alone: 70 points with 6 V
      // give 7006 here and 70 for the champion board.
      s.Kind = static_cast<int64_t>(std::trunc(data.MatchResult));
      s.Champion = data.Points;
      s.Extreme = data.TournamentType == TT::FCalssOpenExtreme ? data.Points : 0;
      break;
    case TT::SilhouetteLong:
    case TT::SilhouetteShort:
    case TT::SilhouetteLongMonth:
    case TT::SilhouetteShortMonth:
      s.Kind = data.Points;
      s.Champion = data.Points;
      s.Extreme = data.TournamentType == TT::SilhouetteLongMonth || data.TournamentType == TT::SilhouetteShortMonth
                      ? data.Points
                      : 0;
      break;
    case TT::Benchrest500:
    case TT::Benchrest700:
    case TT::Benchrest1000:
    case TT::Benchrest1600:
    case TT::BenchrestMatch500:
    case TT::BenchrestMatch700: {
      // Smaller groups score higher: 0.5 MOA gives 10 / 0.5 = 20, and with 200 ring points the
      // champion score is 200 + 5 x 20 = 300. A MatchResult of 0 divides to infinity, which the
      // finite test turns into 0.
      const float quotient = 10.0F / data.MatchResult;
      s.Kind = std::isfinite(quotient) && quotient < float(std::numeric_limits<int>::max())
                   ? static_cast<int64_t>(std::trunc(quotient))
                   : 0;
      s.Champion = bechRestPoints + 5 * s.Kind;
      s.Extreme = data.TournamentType == TT::Benchrest1600 ? s.Champion : 0;
      break;
    }
    default:
      return std::nullopt;
  }
  // This drops the champion and extreme scores as well: a benchrest mean above 10 MOA truncates to
  // 0 and reports nothing, whatever its ring points.
  if (s.Kind <= 0) return std::nullopt;
  return s;
}

}  // namespace

std::string SniperGameBaseClient::SetTournamentResultAsync(const TournamentResult& data, int bechRestPoints) {
  // Shared with the report callbacks, which may run after this method has returned. The caller
  // gets a copy of the text as it stands at the return.
  auto error = std::make_shared<std::string>();
  try {
    auto& service = ostov::GamesService::Shared();
    service.Activate();
    if (!service.IsAuthenticated()) *error = "Ошибка аутентификации";
    const std::optional<Scores> scores = ScoresOf(data, bechRestPoints, _targetType, _maxShot);
    if (!scores) return *error;
    // The callback keeps failure as a bare pointer, so pass string literals, which outlive any
    // delay.
    auto report = [&service, error](const std::string& board, int64_t value, const char* failure) {
      // A kind without a board of its own has nowhere to go; the summary boards still hear of it.
      if (board.empty()) return;
      service.ReportScore(board, value, [error, failure](bool ok) {
        if (!ok) *error += failure;
      });
    };
    // Each board is sent a total, the current score plus this result, not the result alone.
    report(GetLeaderBoardId(data.TournamentType), scores->Kind + CurrentScore, " Ошибка сохранения рейтинга");
    if (scores->Champion > 0)
      report(GetFullRating(), scores->Champion + CurrentScoreCahampion, " Ошибка сохранения сводного рейтинга");
    if (scores->Extreme > 0)
      report(GetHelmet(), scores->Extreme + CurrentScoreExtCahampion, " Ошибка сохранения рейтинга лучших");
  } catch (const std::exception& e) {
    *error = e.what();
    ostov::Log::Info("SetTournamentResultAsync Error {}", e.what());
  }
  return *error;
}

}  // namespace talvorek

#pragma once
// The F-class match: series of 17 shots, two sighters and fifteen scored, at the F-class target
// from a random firing position, 17 minutes a series; one series at each of three distances or a
// single one. The result is the point sum with its V count; the prize grows with the points.

#include <string>

#include "player/rig/match_exit.h"
#include "sport/fclass_train.h"
#include "sport/series_match.h"

namespace talvorek {

extern template class SeriesMatch<FclassTrain>;

class FClassOpen : public SeriesMatch<FclassTrain>, public IExitBuUser {
 public:
  OSTOV_COMPONENT(FClassOpen)

  static constexpr int CARTRIDGES_ON_SERRIOS = 17;
  static constexpr int CARTRIDGES_ON_CORRECT = 2;
  static constexpr const char* GlobalPlaceholder = "fclass-open";  // the result's device identifier

  FClassOpen() : SeriesMatch(CARTRIDGES_ON_SERRIOS, 1020) {}

  float Result1 = 0, Result2 = 0, Result3 = 0;  // series value: points x 100 + V count
  int Vible = 0;

  int GetRangeBySerrios(int serrios) const;
  std::string getHitPoint();
  std::string SetResult() override;
  void MessageResult() override;
  // The result comment: rifle, scope and bullet.
  static std::string GetComment();

  void SetTournament(const TournamentInfoMessage& task) override;
  void ExitBuUser() override;
  int ExitOrder() const override { return 1; }

 protected:
  void Awake() override;
  int SeriesRange() const override { return GetRangeBySerrios(ShotSerrios); }
  std::string SeriesEndText(Ending how) override;
  void TurnSeries() override;
};

}  // namespace talvorek

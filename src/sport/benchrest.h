#pragma once
// The benchrest match: groups of five shots at one paper target at a fixed distance, lying, in
// gusty wind, seven minutes a group. The first group sights in; each scored group is measured in
// minutes of angle, and the match is the mean of its groups. The rings add points of 5 to 10,
// the centre counts X hits.

#include <functional>
#include <map>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "sport/match_lane.h"
#include "sport/series_match.h"

namespace talvorek {

class CollisionDetectorScript;

extern template class SeriesMatch<MatchLane>;

class BenchrestLongRange : public SeriesMatch<MatchLane> {
 public:
  OSTOV_COMPONENT(BenchrestLongRange)

  static constexpr int CARTRIDGES_ON_SERRIOS = 5;
  static constexpr int CARTRIDGES_ON_CORRECT = 5;

  struct BenchrestShotInfo {
    int Point = 0;  // ring value, 5..10
    bool IsX = false;
    bool IsRecord = false;          // scored, not a sighter
    ostov::Vec3 Position{0, 0, 0};  // where it went through, world
  };

  BenchrestLongRange() : SeriesMatch(CARTRIDGES_ON_SERRIOS, 420) {}

  ostov::Handle<::talvorek::CollisionDetectorScript> CollisionDetectorScript;  // whose holes go between groups
  int XRing = 0;
  int disRange = 0;  // m
  int targetNumber = 1;
  std::map<int, BenchrestShotInfo> benchrestDir;
  ostov::Handle<ostov::Object> MessageObject;  // the group window, kept in the scene
  float _bulletRadius = 0.004F;                // m
  float MatchResult = 0;                       // mean group, MOA

  // A length `x` m at `d` m in minutes of angle.
  static float toMoa(float x, float d);

  // The size of the group from `shotNumber`, MOA, with one MOA for each shot without a hit.
  float GetMoaInGroup(int shotNumber, int& hits, float& targetPoints, float& xRingHits) const;
  std::string SetResult() override;
  void MessageResult() override;
  float GetCaliber() const { return 2 * _bulletRadius; }

  void DisableMoveAndOther() override;
  void SetTournament(const TournamentInfoMessage& task) override;
  void AddPoint(int point) override;
  void AddSilluetPoint(int point) override;
  void AddFClassPoint(int point, bool x, const ostov::Vec3& position) override;

 protected:
  void Awake() override;
  int SeriesRange() const override { return disRange; }
  std::string SeriesEndText(Ending how) override;
  void ShowSeriesEnd(const std::string& text, std::function<void()> next) override;
  void TurnSeries() override;
};

}  // namespace talvorek

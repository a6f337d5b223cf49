#pragma once
// The F-class match: series of 17 shots, two sighters and fifteen scored, at the F-class target
// from a random firing position, 17 minutes a series; one series at each of three distances or a
// single one. The result is the point sum with its V count; the prize grows with the points.

#include <string>

#include "player/devices/scene_wind.h"
#include "player/rig/match_exit.h"
#include "sport/fclass_train.h"
#include "sport/match_range.h"

namespace ostov {
class Label;
}

namespace talvorek {

class FClassOpen : public FclassTrain, public IWindEvent, public IExitBuUser {
 public:
  OSTOV_COMPONENT(FClassOpen)

  static constexpr int CARTRIDGES_ON_SERRIOS = 17;
  static constexpr int CARTRIDGES_ON_CORRECT = 2;
  static constexpr const char* GlobalPlaceholder = "fclass-open";  // the result's device identifier

  float Result1 = 0, Result2 = 0, Result3 = 0;  // series value: points x 100 + V count
  int basegold = 5;
  int _recordedShot = 0;  // scored shots fired
  bool _isShowGroupEnd = false;
  float _delayGameDuration = 0;  // s left in the series; -1 stopped
  float _serriosPeriod = 1020;   // s a series
  bool isUpdateWaitNextNumber = false;
  bool isShowFinal = false;
  int ShotSerrios = 1;      // the series, from 1
  int _serriosCurShot = 0;  // shots fired in the series
  float _dalayVerify = 0;   // s to the series' end; -1 or 0 idle
  ostov::Handle<ostov::Label> TimeHeader;
  double _beginTime = 0;  // unscaled s at the start
  int _maxShotSerrios = 1;
  bool isSetReult = false;
  int _gold = 0;
  int Vible = 0;
  double _duration = 0;  // s the match took
  // The number of the last shot in the match's numbering: series s runs from 17(s - 1) + 1, also
  // after a series cut short by its clock.
  int _shotNumber = 0;

  int GetRangeBySerrios(int serrios) const;
  std::string getHitPoint();
  void Verify();
  void VerifyAfterDaly();
  void ShotGroupEnd(const std::string& text);
  void PrepareGroupEnd();
  void ClearHitPoint();
  void Final();
  std::string SetResult();
  void MessageResult();
  bool UpdateWaitNextNumber();
  // The result comment: rifle, scope and bullet.
  static std::string GetComment();

  void Unfreeze() override;
  void SetTournament(const TournamentInfoMessage& task) override;
  void Shot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection) override;
  void Pause(bool isPause) override;
  void ExitBuUser() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void SceneStart() override;
  int LandingShot() override;

 private:
  void InitMatch();
  void BeginMatch();
  match::ShotsInFlight _flying;
};

}  // namespace talvorek

#pragma once
// The benchrest match: groups of five shots at one paper target at a fixed distance, lying, in
// gusty wind, seven minutes a group. The first group sights in; each scored group is measured in
// minutes of angle, and the match is the mean of its groups. The rings add points of 5 to 10,
// the centre counts X hits.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "player/devices/scene_wind.h"
#include "sport/match_range.h"
#include "sport/sniper_game_base_client.h"
#include "sport/target_reciever.h"

namespace ostov {
class Label;
}

namespace talvorek {

class CollisionDetectorScript;

class BenchrestLongRange : public SniperGameBaseClient, public ITargetReciever, public IWindEvent {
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

  double _beginTime = 0;  // unscaled s at the start
  int ShotSerrios = 1;    // the group, from 1; 1 sights in
  ostov::Vec3 vectorSee{-1, 0, 0};
  float _dalayVerify = 0;  // s to the group's end; -1 or 0 idle
  ostov::Handle<ostov::Label> TimeHeader;
  int _serriosCurShot = 0;
  ostov::Handle<::talvorek::CollisionDetectorScript> CollisionDetectorScript;  // whose holes go between groups
  bool isShowFinal = false;
  // The range's positions tagged "FiringPosition" when none are listed.
  std::vector<ostov::Handle<ostov::Object>> Positions;
  // The range's flags tagged "WindFlag" when none are listed.
  std::vector<ostov::Handle<ostov::Object>> WindDetectors;
  int _maxShotSerrios = 1;
  double _duration = 0;  // s the match took
  ostov::Handle<ostov::Object> Proector;
  ostov::Handle<ostov::Object> Target;
  int XRing = 0;
  int disRange = 0;  // m
  int _recordedShot = 0;
  std::vector<int> unrecordedShoot;
  int targetNumber = 1;
  std::map<int, BenchrestShotInfo> benchrestDir;
  bool isUpdateWaitNextNumber = false;
  bool _isShowGroupEnd = false;
  float _delayGameDuration = 0;                // s left in the group; -1 stopped
  float _serriosPeriod = 420;                  // s a group
  ostov::Handle<ostov::Object> MessageObject;  // the group window, kept in the scene
  float _bulletRadius = 0.004F;                // m
  bool isSetReult = false;
  int basegold = 5;
  int _gold = 0;
  float MatchResult = 0;  // mean group, MOA
  // The number of the last shot in the match's numbering: group g runs from 5(g - 1) + 1, also
  // after a group cut short by its clock.
  int _shotNumber = 0;

  // A length `x` m at `d` m in minutes of angle.
  static float toMoa(float x, float d);

  void InitUI();
  void InitPosition();
  void DisableMoveAndOther();
  void PrepareWind();
  void EnableWindDirections(bool enable);
  void WindDirectionSetGravity(bool gravity);
  void EnterMessage();
  void Verify();
  void VerifyAfterDaly();
  void ShotGroupEnd(const std::string& text);
  void PrepareGroupEnd();
  void ClearHitPoint();
  // The size of the group from `shotNumber`, MOA, with one MOA for each shot without a hit.
  float GetMoaInGroup(int shotNumber, int& hits, float& targetPoints, float& xRingHits) const;
  void Final();
  std::string SetResult();
  void MessageResult();
  float GetCaliber() const { return 2 * _bulletRadius; }
  bool UpdateWaitNextNumber();

  void Unfreeze() override;
  void SetTournament(const TournamentInfoMessage& task) override;
  void Shot(const ostov::Vec3& bulletStartPosition, const ostov::Vec3& bulletShotDirection) override;
  void Pause(bool isPause) override;
  void Hit(const std::string& name) override;
  void AddPoint(int point) override;
  void AddSilluetPoint(int point) override;
  virtual void AddFClassPoint(int point, bool x, const ostov::Vec3& position) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  virtual void SceneStart();

 private:
  void BeginMatch();
  void ShowOk(const std::string& header, const std::string& content, std::function<void()> ok);
  std::vector<ostov::Handle<ostov::Object>> Flags() const;
  match::ShotsInFlight _flying;
};

}  // namespace talvorek

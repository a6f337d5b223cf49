#pragma once
// The second factory's mission in the wind, in two waves: prone snipers watch the approach and
// silenced runners dash to one of two rally points. Each runner's arrival at its rally zone is
// counted; once every soldier still awaited has arrived, all the living advance on the player.

#include <string>

#include "engine/base/math.h"
#include "missions/level_manager_base.h"

namespace talvorek {

class ActivateTimeLine;
class Soldier2AnimationScript;

class Level13Manager : public LevelManagerBase, public IEnemyDead {
 public:
  OSTOV_COMPONENT(Level13Manager)

  std::string SniperShotClip;      // the snipers' shot sound
  ostov::Vec3 VectorToRun1{0.0F};  // the two rally points, world metres
  ostov::Vec3 VectorToRun2{0.0F};
  int counter = 0;                               // arrivals counted in this wave
  ostov::Handle<ActivateTimeLine> TrigerLevel1;  // rally zones: 1 and 2 for the first wave, 3 and 4 for the second
  ostov::Handle<ActivateTimeLine> TrigerLevel2;
  ostov::Handle<ActivateTimeLine> TrigerLevel3;
  ostov::Handle<ActivateTimeLine> TrigerLevel4;

  void EnemyDead() override {}
  // A runner reached his rally zone.
  void TimelineSignal();

  void SetSettengSoldierSniper1(int sceneLogicIndex) { Sniper(sceneLogicIndex, "SoldierSniper1"); }
  void SetSettengSoldierSniper2(int sceneLogicIndex) { Sniper(sceneLogicIndex, "SoldierSniper2"); }
  void SetSettengSoldierSniper3(int sceneLogicIndex) { Sniper(sceneLogicIndex, "SoldierSniper3"); }
  void SetSettengRunSoldier1(int i) { Runner(i, VectorToRun1, TrigerLevel1, "SoldierRun1", true); }
  void SetSettengRunSoldier2(int i) { Runner(i, VectorToRun2, TrigerLevel2, "SoldierRun2", false); }
  void SetSettengRunSoldier3(int i) { Runner(i, VectorToRun1, TrigerLevel1, "SoldierRun3", false); }
  void SetSettengRunSoldier4(int i) { Runner(i, VectorToRun1, TrigerLevel1, "SoldierRun4", false); }
  void SetSettengRunSoldier5(int i) { Runner(i, VectorToRun2, TrigerLevel2, "SoldierRun5", false); }
  void SetSettengRunSoldier6(int i) { Runner(i, VectorToRun2, TrigerLevel2, "SoldierRun6", false); }
  void SetSettengRunSoldier1Levl2(int i) { Runner(i, VectorToRun1, TrigerLevel3, "SoldierRun1Level2", true); }
  void SetSettengRunSoldier2Levl2(int i) { Runner(i, VectorToRun2, TrigerLevel4, "SoldierRun2Level2", false); }
  void SetSettengRunSoldier3Levl2(int i) { Runner(i, VectorToRun1, TrigerLevel3, "SoldierRun3Level2", false); }
  void SetSettengRunSoldier4Levl2(int i) { Runner(i, VectorToRun1, TrigerLevel3, "SoldierRun4Level2", false); }
  void SetSettengRunSoldier5Levl2(int i) { Runner(i, VectorToRun2, TrigerLevel4, "SoldierRun5Level2", false); }

 protected:
  MissionConditions Conditions() const override;

 private:
  Soldier2AnimationScript* SetSettengSoldierSniper(int sceneLogicIndex);
  Soldier2AnimationScript* SetSettengRunSoldier(int sceneLogicIndex, const ostov::Vec3& runVector);
  void Sniper(int sceneLogicIndex, const char* label);
  // A runner listed in `zone`; the first of a wave re-arms the count.
  void Runner(int sceneLogicIndex, const ostov::Vec3& runVector, const ostov::Handle<ActivateTimeLine>& zone,
              const char* label, bool firstOfWave);

  bool _timelineSignalDisabled = false;  // this wave's advance has been ordered
};

}  // namespace talvorek

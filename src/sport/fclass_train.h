#pragma once
// The F-class training and the scoring zones of the paper match targets. The player picks a
// distance of 700, 800 or 900 m and a match rifle, reads the elevation for it, and shoots prone
// with a hundred cartridges at the F-class target in gusty wind; each hit is announced at once.
// There is no clock, score or result: the player leaves when he likes. The F-class match takes
// its monitor's placement and its hit handling from here.

#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "sport/match_lane.h"

namespace ostov {
struct PhysicsHit;
}

namespace talvorek {

class BenchrestLongRange;

class FclassTrain : public MatchLane {
 public:
  OSTOV_COMPONENT(FclassTrain)

  struct FClassShotInfo {
    int Point = 0;  // value of the zone hit, 1..5
    bool IsVible = false;
    bool IsRecord = false;  // scored, not a sighter
  };

  ostov::Handle<ostov::Object> RangeSelector;
  ostov::Handle<ostov::Object> Weapon;  // removed once the rifle is chosen
  float range = 700;                    // m, 700, 800 or 900
  ostov::Handle<ostov::Object> _ammo;   // the loadout panel while it is open
  ostov::Handle<ostov::Object> ButtonExitTransform;
  std::map<int, FClassShotInfo> fclassDir;

  void Range700() { range = 700; }
  void Range800() { range = 800; }
  void Range900() { range = 900; }
  void SelectRange();
  void SelectWeapon();
  void StartTrening();

  void InitUI();
  void DisableMoveAndOther() override;

  // The target's zones.
  void AddPoint(int point) override;
  void AddSilluetPoint(int point) override;
  void AddFClassPoint(int point, bool vible, const ostov::Vec3& position) override;
  // The floating text of a hit on a zone worth `point`; empty for no text.
  static std::string HitText(int point, bool vible);

 protected:
  void SceneStart() override;
  // The monitor set 1 m ahead and 1 m up, facing as the content left it.
  void PlaceProector();
  // The monitor swung aside to the shooter's right and turned to face him.
  void TurnProector();
};

// A scoring zone of an F-class or benchrest target: it tells the running match the zone's
// value when a bullet goes through it.
class FClassShot : public ostov::Component {
 public:
  OSTOV_COMPONENT(FClassShot)

  int Point = 0;         // F-class: 1 the board, 2..5 the rings; benchrest: 1 the board, 5..10 the rings
  bool IsVible = false;  // the centre zone: V of F-class, X of benchrest
  ostov::Handle<FclassTrain> TargetReciever;
  ostov::Handle<BenchrestLongRange> TargetBecnhrest;

  // "Hit" from the paper's hit reaction.
  void Hit(const ostov::PhysicsHit& hit);
};

}  // namespace talvorek

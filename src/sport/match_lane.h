#pragma once
// A paper match's lane on the match range, the ground of the F-class training and of the
// benchrest and F-class matches: the firing positions and wind flags the range marks with tags,
// the target and its monitor, the shooter placed on his lane, the flags turned to the wind, and
// which shots are sighters.

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "sport/sniper_game_base_client.h"
#include "sport/target_reciever.h"

namespace talvorek {

class WindInit;

class MatchLane : public SniperGameBaseClient, public ITargetReciever {
 public:
  OSTOV_COMPONENT(MatchLane)

  // The range's positions tagged "FiringPosition" when none are listed.
  std::vector<ostov::Handle<ostov::Object>> Positions;
  // The range's flags tagged "WindFlag" when none are listed; their cloth is on them or a child.
  std::vector<ostov::Handle<ostov::Object>> WindDetectors;
  ostov::Handle<ostov::Object> Proector;  // the target monitor, beside the shooter
  ostov::Handle<ostov::Object> Target;    // the paper target with its zones
  ostov::Vec3 vectorSee{-1, 0, 0};        // from the firing position towards the target
  std::vector<int> unrecordedShoot;       // the sighters' shot numbers

  void InitPosition();
  // The shooter's controls locked for the match.
  virtual void DisableMoveAndOther();
  void PrepareWind();
  void EnableWindDirections(bool enable);
  void WindDirectionSetGravity(bool gravity);
  void ClearHitPoint();
  // Whether shot `number` counts, that is, is no sighter.
  bool IsRecorded(int number) const;

  void Hit(const std::string& /*name*/) override {}

 protected:
  void Start() override;
  virtual void SceneStart() {}
  // The shot number a hit that lands now belongs to.
  virtual int LandingShot() { return _curShot; }
  WindInit* SceneWind() const;
  void PlaceTarget(float distance);
  std::vector<ostov::Handle<ostov::Object>> Flags() const;
};

}  // namespace talvorek

#pragma once
// The oil works mission's script: the conditions of the run, and the soldiers its timelines
// spawn: walking patrols, a block post, a prone sniper and stationary guards.

#include <vector>

#include "engine/base/math.h"
#include "missions/levels/level1_2_base.h"

namespace talvorek {

class Level1Manager : public Level1_2Base {
 public:
  OSTOV_COMPONENT(Level1Manager)

  std::vector<ostov::Vec3> VectorForSoldier0;  // route points of SetSettengSoldier0, world metres
  std::vector<ostov::Vec3> VectorForSoldierBlockPost;
  std::vector<ostov::Vec3> VectorForSoldierPatrol;
  std::vector<ostov::Vec3> VectorForSoldierWalker;

  // The mission's conditions. The player's death signal is not taken here: the timeline asks
  // the driver for it.
  void Init();
  // Movement, stance control, device toggles and the move pad; fire and scope stay.
  void EnableDisableMove(bool enable) { EnableDisableMoveAndFireSetToLaw(enable, false, false); }

  // One soldier each, by its index among the driver's spawned objects.
  void SetSettengSoldier0(int sceneLogicIndex);
  void SetSettengSoldierWalker(int sceneLogicIndex);
  void SetSettengSoldier1(int sceneLogicIndex);
  void SetSettengSoldierGuard(int sceneLogicIndex);
  void SetSettengSoldierDefender(int sceneLogicIndex);
  void SetSettengSoldierBlockPost(int sceneLogicIndex);
  void SetSettengSoldierPatrol(int sceneLogicIndex);
  void SetSettengSoldierSentry(int sceneLogicIndex);
  void SetSettengSoldierLookout(int sceneLogicIndex);
};

}  // namespace talvorek

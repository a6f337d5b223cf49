#pragma once
// The boiler house mission's script: aimed walkers, village patrols with their own pause rhythm,
// stationary guards, soldiers put at one of several posts drawn at random, the glowing
// cigarette of a smoker, and a soldier killed outright for a scripted moment.

#include <vector>

#include "engine/base/math.h"
#include "missions/level_manager_base.h"

namespace talvorek {

class Soldier2AnimationScript;

class Level3Manager : public LevelManagerBase {
 public:
  OSTOV_COMPONENT(Level3Manager)

  std::vector<ostov::Vec3> VectorForSoldierWalker;  // route points, world metres
  std::vector<ostov::Vec3> VectorForSoldierStroller;
  std::vector<ostov::Vec3> VectorForSoldierVillage1;
  std::vector<ostov::Vec3> VectorForSoldierVillage2;
  std::vector<ostov::Vec3> VectorForSoldierVillage3;
  std::vector<ostov::Vec3> RandomVectorForSoldierVillage;  // candidate posts, world metres
  std::vector<ostov::Vec3> EulerForSoldierVillage;         // facing at each post, Euler degrees

  void SetSettengSoldierWalker(int sceneLogicIndex);
  void SetSettengSoldierStroller(int sceneLogicIndex);
  void SetSettengSoldierGuard(int sceneLogicIndex);
  // As the guard, but the body stays where it fell.
  void SetSettengSoldierGuard2(int sceneLogicIndex);
  void SetSettengSoldierVillage1(int sceneLogicIndex);
  void SetSettengSoldierVillage2(int sceneLogicIndex);
  void SetSettengSoldierVillage3(int sceneLogicIndex);
  void SetSettengSoldierVillageBase(int sceneLogicIndex, const std::vector<ostov::Vec3>& vector,
                                    float NavigationPauseDelayMin, float NavigationPauseDelayMax);
  void SetSettengSoldierRandomPost(int sceneLogicIndex);
  void SetSettengSoldierRandomPost2(int sceneLogicIndex);
  void SetSettengSoldierRandomPostBase(int sceneLogicIndex, const std::vector<ostov::Vec3>& positions,
                                       const std::vector<ostov::Vec3>& rotations);

  // A small light in front of the soldier's head, `range` m, of `intensity` until it pulses.
  void SetCigaretteBase(int sceneLogicIndex, float range, float intensity);
  void SetCigarette(int sceneLogicIndex) { SetCigaretteBase(sceneLogicIndex, 0.6F, 6); }
  void SetCigarette2(int sceneLogicIndex) { SetCigaretteBase(sceneLogicIndex, 3, 15); }
  // The soldier falls dead at once: no kill is counted and nobody is told.
  void KillSoldier(int sceneLogicIndex);

 private:
  void SetSettengSoldierGuardBase(int sceneLogicIndex, bool autoDestroy);
  void SetSettengWalkerBase(int sceneLogicIndex, const char* label, const std::vector<ostov::Vec3>& route,
                            float pauseMin, float pauseMax);
  ostov::Object* Spawned(int sceneLogicIndex) const;
};

}  // namespace talvorek

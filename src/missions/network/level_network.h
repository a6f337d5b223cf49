#pragma once
// The network map's patrol: one soldier walks a fixed route, and every two minutes of the scene
// a new one is brought in at the route's first point when the old one has gone or been switched
// off, as long as the player is free to move. Its death is nobody's business but its own.
// LevelNetwork can be switched off and switches itself off without a route; LevelNetwork2 has
// no switch and simply never brings anyone in without one.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine.h"

namespace talvorek {

class LevelNetwork2 : public ostov::Component {
 public:
  OSTOV_COMPONENT(LevelNetwork2)

  static constexpr const char* SoldierTemplate = "Prefabs\\Soldiers\\Soldier";

  float nextActionTime = 120;  // s of the scene, when the next check falls due
  float period = 120;          // s between checks, above 0
  ostov::Handle<ostov::Object> _soldierPatrol;
  std::vector<ostov::Vec3> VectorForSoldierPatrol;  // the route, world metres; the first point is the spawn

  // Loads the soldier template at `path` over frames and brings in a new patrol from it.
  ostov::Routine LoadAssetAddToList(std::string path);
  // Makes `soldier` the patrol: quiet about its death, walking the route, short-sighted.
  void SetSettengSoldierPatrol(ostov::Object* soldier);

 protected:
  void Start() override;
  void Update() override;
  // Whether the checks run at all.
  virtual bool Respawning() const { return true; }
  // s since this scene began.
  float SceneTime() const;

 private:
  double _sceneStart = 0;
  bool _loading = false;
};

class LevelNetwork : public LevelNetwork2 {
 public:
  OSTOV_COMPONENT(LevelNetwork)

  bool _isBot = true;  // respawning is on

 protected:
  void Start() override;
  bool Respawning() const override { return _isBot; }
};

}  // namespace talvorek

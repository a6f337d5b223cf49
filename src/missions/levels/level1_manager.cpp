/*
 * Keeps each kind of soldier as a constant row of settings and applies a row to a spawned soldier
 * on request. The rows start from Walking, Post or the shared ProneSniper preset, and some have
 * single fields adjusted afterwards. A setter hands its row and an index to ConfigureSoldier, and
 * the walkers' setters add a route from the manager's own fields. Init applies the mission's
 * conditions and is a separate call from the inherited Start, which sets the cartridges.
 */
#include "missions/levels/level1_manager.h"

#include "missions/level.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"

namespace talvorek {

namespace {

using L = SoldierSetup::Listeners;
using N = SoldierSetup::Navigation;

// A soldier who walks a route and stops at its points.
SoldierSetup Walking(const char* label, float walk, float croach, float sight, bool watchful) {
  SoldierSetup s{.Label = label, .WalkDetect = walk, .CroachDetect = croach, .Sight = sight, .Bonus = 5};
  // When `watchful` is false, Visual and Detects keep the defaults of SoldierSetup; nothing here
  // turns them off.
  if (watchful) s.Visual = s.Detects = true;
  s.Route = true;
  s.Aware = s.Move = true;
  s.Nav = N::MoveStop;
  s.DrawPause = true;
  return s;
}

// A soldier who holds his post and fires long bursts that do not miss.
SoldierSetup Post(const char* label, float walk, float croach, float sight, float bonus, bool defender) {
  SoldierSetup s = Standing(label, walk, croach, sight, bonus, 0);
  // `defender` can only switch the field on: passing false leaves what Standing set.
  if (defender) s.Defender = true;
  return s;
}

const SoldierSetup kSoldier0 = [] {
  SoldierSetup s = Walking(nullptr, 8, 5, 50, false);
  s.Listen = L::Keep;
  s.GoToTargetAfterShot = true;
  return s;
}();
const SoldierSetup kWalker = [] {
  SoldierSetup s = Walking("SoldierWalker", 15, 8, 60, false);
  s.GoToTargetAfterShot = true;
  return s;
}();
// Compared with kWalker he has wider detection ranges, 25 and 10 against 15 and 8, but shorter
// sight, 28 against 60.
const SoldierSetup kBlockPost = [] {
  SoldierSetup s = Walking("SoldierBlockPost", 25, 10, 28, true);
  s.GoToTargetAfterShot = false;
  s.PauseMax = 4;
  return s;
}();
const SoldierSetup kPatrol = [] {
  SoldierSetup s = Walking("SoldierPatrol", 15, 15, 23, true);
  s.GoToTargetAfterShot = false;
  s.PauseMax = 4;
  return s;
}();
const SoldierSetup kProneSniper = [] {
  // A local copy of the preset, so the changes below stay with this row.
  SoldierSetup s = ProneSniper("SoldierSniper", 80, 5);
  s.VerifyHeightDelta = 3;
  s.ColliderRadius = 0.2F;
  s.ColliderCentre = {0, -0.05F, 0};
  return s;
}();
const SoldierSetup kGuard = [] {
  SoldierSetup s = Post("SoldierGuard", 100, 90, 170, 10, false);
  s.AnimatorOff = true;
  return s;
}();
// Read in the order of Post's parameters: walk 150, crouch 90, sight 90, bonus 10, defender on.
const SoldierSetup kDefender = Post("SoldierDefender", 150, 90, 90, 10, true);
const SoldierSetup kSentry = Post("SoldierSentry", 80, 60, 80, 20, true);
const SoldierSetup kLookout = Post("SoldierLookout", 90, 50, 90, 20, false);

}  // namespace

// Hour is emptied explicitly, because a field left out would take the default of MissionConditions
// instead.
void Level1Manager::Init() { ApplyConditions(SceneLogic.Get(), {.DeadSignal = false, .Hour = std::nullopt}); }

// The row is one constant shared by all soldiers of its kind, so the route cannot live in it and
// goes in separately, as a pointer to the manager's field.
void Level1Manager::SetSettengSoldier0(int i) {
  ConfigureSoldier(SceneLogic.Get(), i, kSoldier0, nullptr, &VectorForSoldier0);
}
void Level1Manager::SetSettengSoldierWalker(int i) {
  ConfigureSoldier(SceneLogic.Get(), i, kWalker, nullptr, &VectorForSoldierWalker);
}
// Despite its numbered name, this one sets up the prone sniper.
void Level1Manager::SetSettengSoldier1(int i) { ConfigureSoldier(SceneLogic.Get(), i, kProneSniper); }
void Level1Manager::SetSettengSoldierGuard(int i) { ConfigureSoldier(SceneLogic.Get(), i, kGuard); }
void Level1Manager::SetSettengSoldierDefender(int i) { ConfigureSoldier(SceneLogic.Get(), i, kDefender); }
void Level1Manager::SetSettengSoldierBlockPost(int i) {
  ConfigureSoldier(SceneLogic.Get(), i, kBlockPost, nullptr, &VectorForSoldierBlockPost);
}
void Level1Manager::SetSettengSoldierPatrol(int i) {
  ConfigureSoldier(SceneLogic.Get(), i, kPatrol, nullptr, &VectorForSoldierPatrol);
}
void Level1Manager::SetSettengSoldierSentry(int i) { ConfigureSoldier(SceneLogic.Get(), i, kSentry); }
void Level1Manager::SetSettengSoldierLookout(int i) { ConfigureSoldier(SceneLogic.Get(), i, kLookout); }

OSTOV_DESCRIBE(Level1Manager) {
  type.Extends<Level1_2Base>();
  type.Field("VectorForSoldier0", &Level1Manager::VectorForSoldier0)
      .Field("VectorForSoldierBlockPost", &Level1Manager::VectorForSoldierBlockPost)
      .Field("VectorForSoldierPatrol", &Level1Manager::VectorForSoldierPatrol)
      .Field("VectorForSoldierWalker", &Level1Manager::VectorForSoldierWalker);
  type.Method("Init", &Level1Manager::Init)
      .Method("EnableDisableMove", &Level1Manager::EnableDisableMove)
      .Method("SetSettengSoldier0", &Level1Manager::SetSettengSoldier0)
      .Method("SetSettengSoldierWalker", &Level1Manager::SetSettengSoldierWalker)
      .Method("SetSettengSoldier1", &Level1Manager::SetSettengSoldier1)
      .Method("SetSettengSoldierGuard", &Level1Manager::SetSettengSoldierGuard)
      .Method("SetSettengSoldierDefender", &Level1Manager::SetSettengSoldierDefender)
      .Method("SetSettengSoldierBlockPost", &Level1Manager::SetSettengSoldierBlockPost)
      .Method("SetSettengSoldierPatrol", &Level1Manager::SetSettengSoldierPatrol)
      .Method("SetSettengSoldierSentry", &Level1Manager::SetSettengSoldierSentry)
      .Method("SetSettengSoldierLookout", &Level1Manager::SetSettengSoldierLookout);
}

}  // namespace talvorek

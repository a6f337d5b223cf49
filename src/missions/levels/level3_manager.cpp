/*
 * Sets up soldiers who have already spawned, each found by his index in the scene logic's Prefabs
 * list. A public setter picks a route, a list of posts or a pause range, a base method puts it
 * into a SoldierSetup, and ConfigureSoldier applies that to the soldier. Body removal, point order
 * and the drawn post are written on the returned soldier afterwards, so a null return skips them.
 * The cigarette and the scripted death do not configure anyone and reach the object through
 * Spawned instead.
 */
#include "missions/levels/level3_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/level.h"
#include "missions/levels/cigarette_behavior.h"
#include "missions/levels/soldier_setup.h"
#include "missions/scene_logic.h"
#include "missions/soldiers/soldier_body.h"

namespace talvorek {

namespace {

// Both walkers share these values and differ only in label and pause: 3 to 5 for one, 1 to 4 for
// the other. Route is set here, so the caller has to hand ConfigureSoldier a route as well.
SoldierSetup Walker(const char* label, float pauseMin, float pauseMax) {
  return {.Label = label,
          .WalkDetect = 100,
          .CroachDetect = 90,
          .Sight = 100,
          .Bonus = 20,
          .Miss = 0,
          .AnimatorOff = true,
          .Route = true,
          .Aware = true,
          .Move = true,
          .AimWalk = true,
          .Nav = SoldierSetup::Navigation::MoveStop,
          .PauseMin = pauseMin,
          .PauseMax = pauseMax,
          .DrawPause = true};
}

// One setup serves both guards. Whether the body is removed differs between them, so that is set
// per guard after ConfigureSoldier.
const SoldierSetup kGuard = GuardPost("SoldierGuard", 100, 100);

// Ranges are far shorter than the walkers': Sight 40 against 100, WalkDetect 20 against 100.
// RemoveAgent and Move = false suit a soldier who is put on his post directly and does not walk to
// it.
const SoldierSetup kRandomPost{.Label = "SoldierPost",
                               .RemoveAgent = true,
                               .WalkDetect = 20,
                               .CroachDetect = 10,
                               .Sight = 40,
                               .Bonus = 5,
                               .Miss = 0,
                               .BurstMin = 6,
                               .BurstMax = 9,
                               .Visual = true,
                               .AwareField = false,
                               .Move = false};

// The first object named "Head" below `root`: its own children first, then each child's tree in turn.
ostov::Object* FindHead(const ostov::Object& root) {
  // Two passes let a direct child win over a deeper one: with the children Body, which holds a
  // Head, and Head, the second child is returned. A single joined loop would descend into Body
  // first. The name of `root` itself is not tested.
  for (int i = 0; i < root.ChildCount(); ++i)
    if (root.Child(i).Name == "Head") return &root.Child(i);
  for (int i = 0; i < root.ChildCount(); ++i)
    if (ostov::Object* head = FindHead(root.Child(i))) return head;
  return nullptr;
}

}  // namespace

// Gives null when there is no scene logic, when the index is outside the list or when the slot's
// handle is empty, so callers need only one test. With three prefabs, 0 to 2 can give an object
// and 3 gives null.
ostov::Object* Level3Manager::Spawned(int i) const {
  // Inside the class, SceneLogic means the inherited handle, so the type of that name has to be
  // written with its namespace.
  const ::talvorek::SceneLogic* logic = SceneLogic.Get();
  if (logic == nullptr || i < 0 || static_cast<size_t>(i) >= logic->Prefabs.size()) return nullptr;
  return logic->Prefabs[static_cast<size_t>(i)].Get();
}

// The route goes in by address beside the setup that has Route on. Nothing is changed on the
// soldier afterwards, so the result is dropped.
void Level3Manager::SetSettengWalkerBase(int i, const char* label, const std::vector<ostov::Vec3>& route,
                                         float pauseMin, float pauseMax) {
  ConfigureSoldier(SceneLogic.Get(), i, Walker(label, pauseMin, pauseMax), nullptr, &route);
}

void Level3Manager::SetSettengSoldierWalker(int i) {
  SetSettengWalkerBase(i, "SoldierWalker", VectorForSoldierWalker, 3, 5);
}
void Level3Manager::SetSettengSoldierStroller(int i) {
  SetSettengWalkerBase(i, "SoldierStroller", VectorForSoldierStroller, 1, 4);
}

// The flag is written after the shared setup has been applied, and not at all if ConfigureSoldier
// gives no soldier.
void Level3Manager::SetSettengSoldierGuardBase(int i, bool autoDestroy) {
  if (Soldier2AnimationScript* soldier = ConfigureSoldier(SceneLogic.Get(), i, kGuard))
    soldier->IsAutoDestroyAfterKill = autoDestroy;
}
void Level3Manager::SetSettengSoldierGuard(int i) { SetSettengSoldierGuardBase(i, true); }
void Level3Manager::SetSettengSoldierGuard2(int i) { SetSettengSoldierGuardBase(i, false); }

void Level3Manager::SetSettengSoldierVillageBase(int i, const std::vector<ostov::Vec3>& vector,
                                                 float NavigationPauseDelayMin, float NavigationPauseDelayMax) {
  // Built on each call because the pauses come from the caller: villages 1 and 3 pass 0 to 1,
  // village 2 passes 4 to 8.
  const SoldierSetup patrol{.Label = "SoldierVillage",
                            .WalkDetect = 8,
                            .CroachDetect = 5,
                            .Sight = 50,
                            .Bonus = 5,
                            .Route = true,
                            .GoToTargetAfterShot = true,
                            .Aware = true,
                            .Move = true,
                            .AimWalk = true,
                            .Nav = SoldierSetup::Navigation::MoveStop,
                            .PauseMin = NavigationPauseDelayMin,
                            .PauseMax = NavigationPauseDelayMax,
                            .DrawPause = true};
  // Switched off on the configured soldier so that the patrol takes its points in order and not by
  // chance.
  if (Soldier2AnimationScript* soldier = ConfigureSoldier(SceneLogic.Get(), i, patrol, nullptr, &vector))
    soldier->IsRandomNextPoint = false;
}
void Level3Manager::SetSettengSoldierVillage1(int i) {
  SetSettengSoldierVillageBase(i, VectorForSoldierVillage1, 0, 1);
}
void Level3Manager::SetSettengSoldierVillage2(int i) {
  SetSettengSoldierVillageBase(i, VectorForSoldierVillage2, 4, 8);
}
void Level3Manager::SetSettengSoldierVillage3(int i) {
  SetSettengSoldierVillageBase(i, VectorForSoldierVillage3, 0, 1);
}

void Level3Manager::SetSettengSoldierRandomPostBase(int i, const std::vector<ostov::Vec3>& positions,
                                                    const std::vector<ostov::Vec3>& rotations) {
  // A soldier who is not there ends the call quietly before the lists are looked at, so the
  // warning below is about the lists alone.
  if (Spawned(i) == nullptr) return;
  // One index serves both lists: with four positions and three facings, a draw of 3 would read
  // past the end of the facings. Surplus facings are allowed and stay unused.
  if (positions.empty() || rotations.size() < positions.size()) {
    ostov::Log::Warning("{}: the random posts need a facing for each post; the set-up is skipped", GetObject().Path());
    return;
  }
  // k is used as an index as it is, so the draw must leave out its upper bound: four posts give 0
  // to 3. No draw is remembered, so two soldiers can get the same post.
  const size_t k = static_cast<size_t>(soldiers::RandomInt(0, static_cast<int>(positions.size())));
  if (Soldier2AnimationScript* soldier = ConfigureSoldier(SceneLogic.Get(), i, kRandomPost)) {
    // Position and facing come after the setup and from the same k, which keeps each post with its
    // own facing.
    soldier->GetObject().SetPosition(positions[k]);
    soldier->GetObject().SetEulerAngles(rotations[k]);
  }
}
void Level3Manager::SetSettengSoldierRandomPost(int i) {
  SetSettengSoldierRandomPostBase(i, RandomVectorForSoldierVillage, EulerForSoldierVillage);
}
void Level3Manager::SetSettengSoldierRandomPost2(int i) {
  SetSettengSoldierRandomPostBase(i, RandomVectorForSoldierVillage, EulerForSoldierVillage);
}

void Level3Manager::SetCigaretteBase(int i, float range, float intensity) {
  ostov::Object* soldier = Spawned(i);
  if (soldier == nullptr) return;
  ostov::Object* head = FindHead(*soldier);
  if (head == nullptr) {
    ostov::Log::Warning("{} has no head to light a cigarette at", soldier->Path());
    return;
  }
  // Created as a child of the head, so the light moves with it; the offset below is in the head's
  // own axes.
  ostov::Object& cigarette = GetWorld().CreateObject("cigarette", head);
  cigarette.LocalRotation = ostov::Quat(1, 0, 0, 0);
  cigarette.LocalPosition = {0, 0, 0.14F};
  auto& light = cigarette.AddComponent<ostov::Light>();
  light.Type = ostov::LightType::Point;
  light.Tint = ostov::Color(0.9F, 0.2F, 0, 1);
  light.Intensity = intensity;
  light.Range = range;
  // Added after the light, because the behaviour is handed a pointer to it and takes over a light
  // whose range and intensity are already set.
  auto& glow = cigarette.AddComponent<CigaretteBehavior>();
  glow.SetLight(&light);
  glow.skinnedMeshRenderer =
      ostov::Handle<ostov::SkinnedMeshRenderer>(soldier->GetComponentInChildren<ostov::SkinnedMeshRenderer>());
  const std::vector<ostov::Object*> rifles = GetWorld().FindWithTag("EnemyRifle");
  // front() on an empty vector is undefined, so with no tagged rifle in the world the handle is
  // left as it was.
  if (!rifles.empty())
    glow.riflelMeshRenderer =
        ostov::Handle<ostov::MeshRenderer>(rifles.front()->GetComponentInChildren<ostov::MeshRenderer>());
}

void Level3Manager::KillSoldier(int i) {
  ostov::Object* object = Spawned(i);
  auto* soldier = object != nullptr ? object->GetComponent<Soldier2AnimationScript>() : nullptr;
  if (soldier == nullptr) return;
  // The soldier is made a dead body first; then the animator and the clip player go off, so that
  // neither keeps posing him. Either component may be absent.
  soldier->SetDeadBody();
  if (auto* animator = object->GetComponent<ostov::Animator>()) animator->SetEnabled(false);
  if (auto* clips = object->GetComponent<ostov::ClipPlayer>()) clips->SetEnabled(false);
}

// Makes the fields and methods reachable by text name, on top of what LevelManagerBase describes.
// The strings are independent of the C++ names, so renaming a member does not rename its entry.
// The guard and walker base methods and Spawned are not registered.
OSTOV_DESCRIBE(Level3Manager) {
  type.Extends<LevelManagerBase>();
  type.Field("VectorForSoldierWalker", &Level3Manager::VectorForSoldierWalker)
      .Field("VectorForSoldierStroller", &Level3Manager::VectorForSoldierStroller)
      .Field("VectorForSoldierVillage1", &Level3Manager::VectorForSoldierVillage1)
      .Field("VectorForSoldierVillage2", &Level3Manager::VectorForSoldierVillage2)
      .Field("VectorForSoldierVillage3", &Level3Manager::VectorForSoldierVillage3)
      .Field("RandomVectorForSoldierVillage", &Level3Manager::RandomVectorForSoldierVillage)
      .Field("EulerForSoldierVillage", &Level3Manager::EulerForSoldierVillage);
  type.Method("SetSettengSoldierWalker", &Level3Manager::SetSettengSoldierWalker)
      .Method("SetSettengSoldierStroller", &Level3Manager::SetSettengSoldierStroller)
      .Method("SetSettengSoldierGuard", &Level3Manager::SetSettengSoldierGuard)
      .Method("SetSettengSoldierGuard2", &Level3Manager::SetSettengSoldierGuard2)
      .Method("SetSettengSoldierVillage1", &Level3Manager::SetSettengSoldierVillage1)
      .Method("SetSettengSoldierVillage2", &Level3Manager::SetSettengSoldierVillage2)
      .Method("SetSettengSoldierVillage3", &Level3Manager::SetSettengSoldierVillage3)
      .Method("SetSettengSoldierVillageBase", &Level3Manager::SetSettengSoldierVillageBase)
      .Method("SetSettengSoldierRandomPost", &Level3Manager::SetSettengSoldierRandomPost)
      .Method("SetSettengSoldierRandomPost2", &Level3Manager::SetSettengSoldierRandomPost2)
      .Method("SetSettengSoldierRandomPostBase", &Level3Manager::SetSettengSoldierRandomPostBase)
      .Method("SetCigaretteBase", &Level3Manager::SetCigaretteBase)
      .Method("SetCigarette", &Level3Manager::SetCigarette)
      .Method("SetCigarette2", &Level3Manager::SetCigarette2)
      .Method("KillSoldier", &Level3Manager::KillSoldier);
}

}  // namespace talvorek

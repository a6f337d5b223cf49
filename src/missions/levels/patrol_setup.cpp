/*
 * Configures spawned soldiers as patrols, once each. SoldierOnce finds the soldier and claims him
 * by setting IsInitSettings; RoadPatrol goes on only when that claim is fresh, then lists him in
 * the zone, wires up who hears of his death, gives him a route and sets his movement and firing
 * values. A timeline that plays again therefore gets the same soldier back with nothing changed.
 */
#include "missions/levels/patrol_setup.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "missions/activate_time_line.h"
#include "missions/scene_logic.h"

namespace talvorek {

Soldier2AnimationScript* SoldierOnce(SceneLogic* logic, int index, bool& fresh) {
  fresh = false;
  // With 3 spawned objects, indices 0 to 2 pass; -1 and 3 give null.
  if (logic == nullptr || index < 0 || static_cast<size_t>(index) >= logic->Prefabs.size()) return nullptr;
  ostov::Object* object = logic->Prefabs[static_cast<size_t>(index)].Get();
  auto* soldier = object != nullptr ? object->GetComponent<Soldier2AnimationScript>() : nullptr;
  // An empty slot or an object without the script gives null, and a configured soldier comes back
  // with `fresh` still false, so callers have to test both the pointer and the flag.
  if (soldier == nullptr || soldier->IsInitSettings) return soldier;
  // The mark is set before the caller has configured anything. A set-up that returns halfway is
  // not repeated by the next call.
  soldier->IsInitSettings = true;
  fresh = true;
  return soldier;
}

void ListInZone(ActivateTimeLine* zone, Soldier2AnimationScript& soldier) {
  if (zone == nullptr) {
    ostov::Log::Warning("{} is listed in no zone: the script has none", soldier.GetObject().Path());
    return;
  }
  const ostov::Object* object = &soldier.GetObject();
  auto& listed = zone->TriggeredObj;
  // Entries are compared by the object they point to, so listing the same soldier again adds
  // nothing.
  if (std::none_of(listed.begin(), listed.end(), [&](const auto& o) { return o.Get() == object; }))
    listed.emplace_back(&soldier.GetObject());
}

// The upper shot count is exclusive: 6 and 9 give bursts of 6, 7 or 8. `range` goes to the walking
// and crouching distances; LayDetectFire keeps the value the soldier came with.
void PatrolFiring(Soldier2AnimationScript& soldier, bool visual, float range) {
  soldier.IsGlushitel = true;
  soldier.MinCountShot = 6;
  soldier.MaxCountShot = 9;
  soldier.SoldierDifficult = 1;
  soldier.IsDetectByVisual = visual;
  soldier.IsPlayerDetected = true;
  soldier.WalkDetectFire = range;
  soldier.CroachDetectFire = range;
  soldier.DecreaseDetectedRangeWithShot = 0;
  soldier.IsAnimatorDisabledWhenShot = false;
  soldier.SoldierDifficultAfterMovingStop = 1;
}

Soldier2AnimationScript* RoadPatrol(SceneLogic* logic, int index, IEnemyDead* manager, ActivateTimeLine* zone,
                                    const char* tag, const std::string& roadName) {
  bool fresh = false;
  Soldier2AnimationScript* soldier = SoldierOnce(logic, index, fresh);
  if (soldier == nullptr || !fresh) return soldier;
  soldier->GetObject().Name = "SoldierPatrol";
  ListInZone(zone, *soldier);
  // The assignment replaces any listeners he already had. `logic` cannot be null here, since
  // SoldierOnce would have returned no soldier.
  soldier->StopAmimatorSusb = {ostov::Handle<IEnemyDead>(static_cast<IEnemyDead*>(logic)),
                               ostov::Handle<IEnemyDead>(manager)};
  soldier->IsAutoDestroyAfterKill = true;
  // Several roads may share a tag, so the name decides, and the first match wins.
  const std::vector<ostov::Object*> roads = soldier->GetWorld().FindWithTag(tag);
  const auto road =
      std::find_if(roads.begin(), roads.end(), [&](const ostov::Object* o) { return o->Name == roadName; });
  if (road != roads.end())
    soldier->Navigation = ostov::Handle<ostov::Object>(*road);
  else
    ostov::Log::Warning("No route {} tagged {}: {} keeps the route he has", roadName, tag, soldier->GetObject().Path());
  soldier->IsRevervse = true;
  soldier->IsStrartFromEnd = true;
  soldier->IsRandomNextPoint = false;
  soldier->IsDefenderShot = false;
  soldier->IsProneAfterRun = false;
  soldier->MaxVisualDistanse = 170;
  soldier->SetAware(true);
  soldier->SetIsMove(true);
  soldier->IsRun = false;
  soldier->StopNavigation();
  // The pause bounds are in place before SetNavPausedDealy is called.
  soldier->NavigationPauseDelayMin = 0;
  soldier->NavigationPauseDelayMax = 0.1F;
  soldier->SetNavPausedDealy();
  PatrolFiring(*soldier, false, 150);
  return soldier;
}

}  // namespace talvorek

#pragma once
// The set-ups that the checkpoint missions share: a soldier is configured once (a replayed
// timeline leaves a configured soldier as it is), and a patrol walks a marked road back and forth.

#include <string>

#include "missions/soldiers/soldier2_animation_script.h"

namespace talvorek {

class ActivateTimeLine;
class SceneLogic;

// The soldier at `index` of the driver's spawned objects, or null when there is none. `fresh` is
// false when a set-up already configured him; otherwise he is now marked configured.
Soldier2AnimationScript* SoldierOnce(SceneLogic* logic, int index, bool& fresh);

// Lists the soldier's object in the zone, once.
void ListInZone(ActivateTimeLine* zone, Soldier2AnimationScript& soldier);

// The firing values of a patrol: silenced, bursts of 6 to 8, a miss of 1 m, detection within
// `range` m, by sight when `visual`.
void PatrolFiring(Soldier2AnimationScript& soldier, bool visual, float range);

// A patrol on the first object tagged `tag` named `roadName` (its children are the route), back
// and forth from its last point, heard of by the driver and then `manager`. Returns the soldier,
// unchanged when he was configured before; null for an index outside the spawned objects.
Soldier2AnimationScript* RoadPatrol(SceneLogic* logic, int index, IEnemyDead* manager, ActivateTimeLine* zone,
                                    const char* tag, const std::string& roadName);

}  // namespace talvorek

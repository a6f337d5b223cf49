#pragma once
// The look of a turret wheel on the shooting screen: a knurled metal drum with a click scale
// and an index mark, turning with the turret. Drawn in the interface's immediate-mode pass.

#include "engine/ui/painter.h"
#include "engine/ui/rect.h"

namespace talvorek {

struct DrumLook {
  bool vertical = false;  // the drum's axis runs down the screen (it turns sideways)
  float turn = 0;         // clicks the drum stands at; fractions while it turns
  float alpha = 1;        // 0..1, the panel's fade
};

void DrawTurretDrum(ostov::Painter& painter, const ostov::Rect& screen, const DrumLook& look);

}  // namespace talvorek

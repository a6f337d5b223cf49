#pragma once
// The texts of the drop-table window: its caption and five columns, built from the drop table
// and the wind table of the rifle in the player's hands, under the weather they were computed in.

#include <array>
#include <string>

#include "ballistics/rifles/rifle_kinds.h"

namespace talvorek {

class IConcreteRifle;
class IShotEnvironment;

struct DropTableLayout {
  int Step = 0;     // m between rows
  int LastRow = 0;  // m, the farthest row
};

// Row step and last row of the printed table for a rifle kind (all zero for None).
DropTableLayout DropTableLayoutFor(RiflesEnum rifle);

struct DropTableTexts {
  std::string Caption;
  std::array<std::string, 5> Headers;
  std::array<std::string, 5> Columns;  // one line a row, each ending in "\n"
};

// The window's texts for `rifle` of kind `kind`. The caption names the rifle's bullet and the
// weather of its tables (defaults when the rifle carries none); rows run from the layout's step
// to its last row, and stop early where the tables are shorter.
DropTableTexts MakeDropTableTexts(const IConcreteRifle& rifle, RiflesEnum kind);

}  // namespace talvorek

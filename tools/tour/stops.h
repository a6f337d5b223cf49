#pragma once
// The stops of the tour. Most are scripted plays of the real game that walk to a place the way
// a player does and take its pictures there; a view no player can reach (the thermal sight by
// day, the range at an hour and weather of our choosing) is drawn by scopeshot or worldshot over the
// scene the game loads.

#include <string>
#include <vector>

namespace talvorek::tour {

struct Stop {
  std::string Name;                // the first word of each picture it takes
  std::string Script;              // playtest commands, one a line; empty for a scopeshot stop
  std::vector<std::string> Args;   // the drawing tool's arguments after the scene, the picture's file first
  std::string Scene;               // the scene the drawing tool draws
  bool Online = false;             // the internet probe answers (the open map)
  std::string Tool = "scopeshot";  // draws a stop without a script: scopeshot or worldshot
};

// Every stop, in the order a player meets them.
std::vector<Stop> AllStops();

}  // namespace talvorek::tour

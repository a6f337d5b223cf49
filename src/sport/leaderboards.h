#pragma once
// The score boards of the games service: one for each scored match kind, the champion board
// that every kind feeds, and the extreme-champion board of the hardest kinds. The identifiers
// are the service's and come from the game's configuration, under the names below.

#include <map>
#include <string>

#include "sport/messages/tournament_type.h"

namespace talvorek {

struct Leaderboards {
  // Configuration name of a board -> the service's identifier.
  static inline std::map<std::string, std::string> Ids;

  // The configuration name of a kind's board; empty for the kinds without one.
  static std::string NameOf(TournamentType type);
  // The identifier of a configuration name; empty when none is configured.
  static std::string Id(const std::string& name);
};

}  // namespace talvorek

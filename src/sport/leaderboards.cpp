/*
 * Finds a match kind's score board in two steps, from type to configuration name and from name to
 * the service's identifier, with an empty string at either step meaning that there is no board.
 */
#include "sport/leaderboards.h"

namespace talvorek {

// These strings are the keys looked up in Ids, so a changed name finds no board until the
// configuration uses it too.
std::string Leaderboards::NameOf(TournamentType type) {
  switch (type) {
    case TournamentType::Tir:
      return "tir";
    case TournamentType::FCalssOpen:
      return "fclass_open";
    case TournamentType::SilhouetteLong:
      return "silhouette_long";
    case TournamentType::SilhouetteShort:
      return "silhouette_short";
    case TournamentType::SilhouetteLongMonth:
      return "silhouette_long_month";
    case TournamentType::SilhouetteShortMonth:
      return "silhouette_short_month";
    case TournamentType::FCalssOpenMatch700:
      return "fclass_700";
    case TournamentType::FCalssOpenMatch800:
      return "fclass_800";
    case TournamentType::FCalssOpenMatch900:
      return "fclass_900";
    case TournamentType::Benchrest500:
      return "benchrest_500";
    case TournamentType::Benchrest700:
      return "benchrest_700";
    case TournamentType::Benchrest1000:
      return "benchrest_1000";
    case TournamentType::Benchrest1600:
      return "benchrest_1600";
    case TournamentType::BenchrestMatch500:
      return "benchrest_match_500";
    case TournamentType::BenchrestMatch700:
      return "benchrest_match_700";
    case TournamentType::FCalssOpenExtreme:
      return "fclass_extreme";
    default:
      return {};
  }
}

std::string Leaderboards::Id(const std::string& name) {
  if (name.empty()) return {};
  // find leaves the map as it is, where operator[] would add an empty entry for each unknown name.
  const auto it = Ids.find(name);
  return it != Ids.end() ? it->second : std::string();
}

}  // namespace talvorek

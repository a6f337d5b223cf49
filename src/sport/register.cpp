/*
 * Fills one type registry with the sport module: the two enums its components use, and the
 * components themselves. The caller passes the registry in, and nothing of it is kept after the
 * call. AddEnum pairs text names with enumerator values, while Add takes only the component class,
 * so what a component exposes is described with that class and not here.
 */
#include "sport/register.h"

#include "engine/scene/registry.h"
#include "sport/benchrest.h"
#include "sport/fclass_open.h"
#include "sport/fclass_train.h"
#include "sport/network_name.h"
#include "sport/practice_course.h"
#include "sport/range_targets.h"
#include "sport/sniper_game_base_client.h"
#include "sport/sport_shoting.h"
#include "sport/tournament.h"

namespace talvorek::sport {

void Register(ostov::TypeRegistry& registry) {
  using TT = TournamentType;
  // The names are string literals, separate from the enumerators: renaming an enumerator leaves
  // its registered name as it was. They keep the enumerators' own spelling, FCalss included, so a
  // search for one finds both. A new TournamentType value has no name here until a pair is added.
  registry.AddEnum<TournamentType>({{"Tir", TT::Tir},
                                    {"MatchShot", TT::MatchShot},
                                    {"LongRange1000", TT::LongRange1000},
                                    {"LongRange1200", TT::LongRange1200},
                                    {"FCalssTR", TT::FCalssTR},
                                    {"FCalssOpen", TT::FCalssOpen},
                                    {"SilhouetteLong", TT::SilhouetteLong},
                                    {"SilhouetteShort", TT::SilhouetteShort},
                                    {"SilhouetteLongMonth", TT::SilhouetteLongMonth},
                                    {"SilhouetteShortMonth", TT::SilhouetteShortMonth},
                                    {"FCalssOpenMatch700", TT::FCalssOpenMatch700},
                                    {"FCalssOpenMatch800", TT::FCalssOpenMatch800},
                                    {"FCalssOpenMatch900", TT::FCalssOpenMatch900},
                                    {"Benchrest500", TT::Benchrest500},
                                    {"Benchrest500_2", TT::Benchrest500_2},
                                    {"Benchrest700", TT::Benchrest700},
                                    {"Benchrest700_2", TT::Benchrest700_2},
                                    {"Benchrest1000", TT::Benchrest1000},
                                    {"Benchrest1000_2", TT::Benchrest1000_2},
                                    {"Benchrest1600", TT::Benchrest1600},
                                    {"Benchrest1600_2", TT::Benchrest1600_2},
                                    {"BenchrestMatch500", TT::BenchrestMatch500},
                                    {"BenchrestMatch500_2", TT::BenchrestMatch500_2},
                                    {"BenchrestMatch700", TT::BenchrestMatch700},
                                    {"BenchrestMatch700_2", TT::BenchrestMatch700_2},
                                    {"FCalssOpenExtreme", TT::FCalssOpenExtreme}});
  registry.Add<SniperGameBaseClient>();
  registry.Add<NetworkName>();
  // The values are single bits because a zone passes a set of them as one int: 1 + 16 = 17 allows
  // GrowthFigure and Points together. Gong has no pair of its own: it is the same value, 16, as
  // Points.
  registry.AddEnum<TargetManager::TargetType>({{"None", TargetManager::None},
                                               {"GrowthFigure", TargetManager::GrowthFigure},
                                               {"CoverGrowthFigure", TargetManager::CoverGrowthFigure},
                                               {"MachineGunnerFigure", TargetManager::MachineGunnerFigure},
                                               {"HideGrowthFigure", TargetManager::HideGrowthFigure},
                                               {"Points", TargetManager::Points},
                                               {"MoveFigure", TargetManager::MoveFigure},
                                               {"RunFigure", TargetManager::RunFigure}});
  registry.Add<TargetManager>();
  // Holds handles to both TargetManager and TargetShot, so the three classes work as a group.
  registry.Add<TargetActivator>();
  registry.Add<TargetShot>();
  registry.Add<SportShoting>();
  registry.Add<PracticeShoting1>();
  registry.Add<PracticeShoting2>();
  registry.Add<PracticeShoting3>();
  registry.Add<Tournament>();
  // A component in its own right, and also the lane under SeriesMatch<FclassTrain>. SeriesMatch
  // itself, being a template, has no entry.
  registry.Add<FclassTrain>();
  registry.Add<FClassOpen>();
  registry.Add<FClassShot>();
  registry.Add<BenchrestLongRange>();
}

}  // namespace talvorek::sport

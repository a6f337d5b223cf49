/*
 * Builds the list that pairs the name of a bullet class with a function making a new bullet of
 * that class. Entry makes one pair from a type and its name, and BulletCatalogue keeps the pairs
 * in one vector for the life of the program.
 */
#include "ballistics/bullets/catalogue.h"

namespace talvorek {

namespace {

// T must derive from IBullet and have a default constructor. Nothing checks that the text matches
// T, so the two are kept equal by hand in the table.
template <typename T>
CatalogueBullet Entry(std::string_view name) {
  // The lambda has no captures and makes a fresh object per call, so a speed or tracer flag set on
  // one bullet does not reach the next. The name is kept as a view, which is sound for the string
  // literals passed below.
  return {name, [] { return std::shared_ptr<IBullet>(std::make_shared<T>()); }};
}

}  // namespace

// The reference stays valid until the program ends, so callers need no copy.
const std::vector<CatalogueBullet>& BulletCatalogue() {
  // Built on the first call; C++ guarantees that this happens once, even with several threads. The
  // order of the lines is the order callers see.
  static const std::vector<CatalogueBullet> kAll = {
      Entry<Lapua103GrScenar>("Lapua103GrScenar"),
      Entry<Sierra107GrMatchKing>("Sierra107GrMatchKing"),
      Entry<Lapua108GrScenar>("Lapua108GrScenar"),
      Entry<Lapua123GrScenar>("Lapua123GrScenar"),
      Entry<Berger130GrHybridOTMTactical>("Berger130GrHybridOTMTactical"),
      Entry<Lapua139GrScenar>("Lapua139GrScenar"),
      Entry<Hornady140GrAmax>("Hornady140GrAmax"),
      Entry<JLK140GrVLD>("JLK140GrVLD"),
      Entry<Hornady178GrAMAX>("Hornady178GrAMAX"),
      Entry<Sierra200GrMatchKing>("Sierra200GrMatchKing"),
      Entry<Lapua200GrD46>("Lapua200GrD46"),
      Entry<Sierra210GrMatchKing>("Sierra210GrMatchKing"),
      Entry<Sierra220GrMatchKing>("Sierra220GrMatchKing"),
      Entry<Berger230grHybridOTMTactical>("Berger230grHybridOTMTactical"),
      Entry<Hornady230ATipMatch>("Hornady230ATipMatch"),
      Entry<Sierra240GrMatchKing>("Sierra240GrMatchKing"),
      Entry<Hornady250ATipMatch>("Hornady250ATipMatch"),
      Entry<NoslerAccubond225Gr>("NoslerAccubond225Gr"),
      Entry<LehighDefense230Gr>("LehighDefense230Gr"),
      Entry<GSCustom232Gr>("GSCustom232Gr"),
      Entry<Lapua248GrArmorPiercing>("Lapua248GrArmorPiercing"),
      Entry<Lapua250GrScenar>("Lapua250GrScenar"),
      Entry<Sierra250grMatchKing>("Sierra250grMatchKing"),
      Entry<Hornady250GrBTHPMatch>("Hornady250GrBTHPMatch"),
      Entry<Lapua250GrLockBase>("Lapua250GrLockBase"),
      Entry<Hornady285GrELDMatch>("Hornady285GrELDMatch"),
      Entry<Lapua300rArmorPiercing>("Lapua300rArmorPiercing"),
      Entry<Lapua300rScenar>("Lapua300rScenar"),
      Entry<Sierra300grMatchKing>("Sierra300grMatchKing"),
      Entry<Berger300grHybridOTMTactical>("Berger300grHybridOTMTactical"),
      Entry<Nosler110Varmagedon>("Nosler110Varmagedon"),
      Entry<Nosler125grBallisticTip>("Nosler125grBallisticTip"),
      Entry<Sierra125MatchKing>("Sierra125MatchKing"),
      Entry<Lapua150LockBase>("Lapua150LockBase"),
      Entry<Lapua155GrScenar>("Lapua155GrScenar"),
      Entry<Nosler155grCustomCompetition>("Nosler155grCustomCompetition"),
      Entry<Nosler165grAccubond>("Nosler165grAccubond"),
      Entry<Lapua167GrScenar>("Lapua167GrScenar"),
      Entry<Nosler168grCustomCompetition>("Nosler168grCustomCompetition"),
      Entry<Sierra168grMatchKing>("Sierra168grMatchKing"),
      Entry<Lapua170LockBase>("Lapua170LockBase"),
      Entry<Berger175grOTMTactical>("Berger175grOTMTactical"),
      Entry<Sierra175grMatchKing>("Sierra175grMatchKing"),
      Entry<Berger185grVLD>("Berger185grVLD"),
      Entry<Berger185grJuggernautOTMTactical>("Berger185grJuggernautOTMTactical"),
      Entry<Lapua185GrScenar>("Lapua185GrScenar"),
      Entry<Lapua185GrD46>("Lapua185GrD46"),
      Entry<Sierra190GrMatchKing>("Sierra190GrMatchKing"),
      Entry<Hornady208GrAMAX>("Hornady208GrAMAX"),
      Entry<JLK210GrVldLbt>("JLK210GrVldLbt"),
      Entry<Berger210grVLD>("Berger210grVLD"),
  };
  return kAll;
}

}  // namespace talvorek

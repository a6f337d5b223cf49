#pragma once
// The stored kit: rifle, binoculars, weather station, the three extras and the scope, as one
// text record of seven fields. Zero ranges, bullets, twists and the cartridge order are not in it.

namespace talvorek {

class PlayerAmmunitionPrefs {
 public:
  // Writes the kit from WeaponState and flushes the store; a failing store is ignored.
  void Save();
  // Reads the record into WeaponState up to its first field that does not parse; with no record
  // the current kit is stored instead.
  void Load();
};

}  // namespace talvorek

#pragma once
// The weapon sounds of each rifle family, as resource paths.

#include <string>

#include "ballistics/rifles/rifle_kinds.h"

namespace talvorek {

struct WeaponClips {
  std::string Reload;  // the bolt or charging handle
  std::string MagazineIn;
  std::string MagazineOut;
  std::string Shot;                            // empty: keep the shot sound the arms were given
  std::string BulletEject;                     // the case thrown out, the bolt let go
  std::string Click1, Click2, Click3, Click4;  // bolt clicks; bolt-action families only
};

// "sounds/show": a device put away.
inline constexpr const char* kShowSound = "sounds/show";

// The clips of a family; the shot sound of the bolt-action families depends on the rifle and on
// whether a silencer is fitted.
WeaponClips ClipsFor(RifleSystem system, RiflesEnum concreteRifle, RiflesEnum currentRifle, bool silenced);

}  // namespace talvorek

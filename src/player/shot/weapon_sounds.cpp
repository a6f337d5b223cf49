/*
 * Picks a weapon's sound paths in two steps: a fixed set for the rifle family, then, for the two
 * bolt-action families, a shot chosen by rifle and silencer plus four clicks. ClipsFor is the way
 * in; it and its helpers keep no state, so equal arguments give equal clips.
 */
#include "player/shot/weapon_sounds.h"

namespace talvorek {

namespace {

WeaponClips FamilyClips(RifleSystem system) {
  switch (system) {
    case RifleSystem::VSK94:
      // The five strings fill WeaponClips in its field order, so reordering the struct would
      // silently swap sounds; the clicks stay empty.
      return {"sounds/vsk94/vsk_pull", "sounds/vsk94/vsk_clipin", "sounds/vsk94/vsk_clipout", "sounds/vsk94/vskFire",
              "sounds/vsk94/vsk_release"};
    case RifleSystem::VSS:
      return {"sounds/vss/vintorez_boltpull", "sounds/vss/vintorez_in", "sounds/vss/vintorez_out",
              "sounds/vss/t_vintorez_shot", "sounds/vss/boltforw_release"};
    case RifleSystem::SVU:
      return {"sounds/vssk/Reload", "sounds/vssk/Magin", "sounds/vssk/Magout", "sounds/svu/Shoot",
              "sounds/vssk/Release"};
    case RifleSystem::VSSK:
      return {"sounds/vssk/Reload", "sounds/vssk/Magin", "sounds/vssk/Magout", "sounds/vssk/Shoot",
              "sounds/vssk/Release"};
    case RifleSystem::SV98:
      // The empty Shot, here and for T5000, is written over by ClipsFor.
      return {"sounds/sv98/SV98_charge", "sounds/sv98/SV98_mag_in", "sounds/sv98/SV98_mag_out", "",
              "sounds/sv98/SV98_slideback"};
    case RifleSystem::T5000:
      return {"sounds/sv98/SV98_charge", "sounds/AWM/Mag In", "sounds/AWM/Mag Out", "", "sounds/AWM/Bolt Release"};
    case RifleSystem::SVD:
      // SVD leaves the switch for the return below, which also catches a value outside the enum.
      break;
  }
  return {"sounds/svd/fly_dragunov_pull", "sounds/svd/fly_dragunov_mag_in", "sounds/svd/fly_dragunov_mag_out",
          "sounds/svd/dragunov_fire", "sounds/svd/fly_dragunov_release"};
}

// The bolt-action families' shot: by the rifle and the silencer.
std::string BoltActionShot(RifleSystem system, RiflesEnum concreteRifle, RiflesEnum currentRifle, bool silenced) {
  // SV98 tells its variants apart by concreteRifle, T5000 by currentRifle, so the two arguments
  // must not be swapped.
  if (system == RifleSystem::SV98) {
    if (concreteRifle == RiflesEnum::SV98338) return silenced ? "sounds/Other/vintovkaFire" : "sounds/sv98338/Fire";
    return silenced ? "sounds/Other/Fire1" : "sounds/sv98/SV98_fire";
  }
  switch (currentRifle) {
    case RiflesEnum::ORSIS300:
      return silenced ? "sounds/Other/Fire2" : "sounds/AWM/Fire";
    case RiflesEnum::ORSIS308:
    case RiflesEnum::ORSIS264:
      return silenced ? "sounds/Other/m-14Fire" : "sounds/M110/glock_fire";
    case RiflesEnum::ORSIS338:
      return silenced ? "sounds/Other/ar-15Fire" : "sounds/Other/vyistrel";
    default:
      return "";
  }
}

}  // namespace

WeaponClips ClipsFor(RifleSystem system, RiflesEnum concreteRifle, RiflesEnum currentRifle, bool silenced) {
  WeaponClips clips = FamilyClips(system);
  // The silencer counts only in here: a silenced VSS gets the same shot path as a bare one.
  if (system == RifleSystem::SV98 || system == RifleSystem::T5000) {
    clips.Shot = BoltActionShot(system, concreteRifle, currentRifle, silenced);
    clips.Click1 = "sounds/sv98/click1";
    clips.Click2 = "sounds/sv98/click2";
    clips.Click3 = "sounds/sv98/click3";
    clips.Click4 = "sounds/sv98/click4";
  }
  return clips;
}

}  // namespace talvorek

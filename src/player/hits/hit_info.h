#pragma once
// What a bullet's hit carries to the object it hit, and the kinds of reaction an object has.

#include <array>
#include <cstdint>
#include <string>

#include "ballistics/rifles/rifle_kinds.h"
#include "engine/base/math.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/handle.h"

namespace talvorek {

// The body part a bullet hit, told apart by the name of the limb's object.
enum class ShotHitType : int32_t { Spine = 0, Neck = 1, Head = 2, LegOrFoot = 3, ArmOrHand = 4 };

// How a scene object reacts to a bullet; also what the player's feet sound on.
enum class CollisionObjectType : int32_t {
  Ragdoll = 0,
  Terrain = 1,
  Tree = 2,
  SoftBody = 3,
  Metall = 4,
  Stone = 5,
  Tire = 6,
  Rigidbody = 7,
  Wood = 8,
  WoodTarget = 9,
  Empty = 10,
  WoodWithMessage = 11,
  MetallTarget = 12,
  MetallTargetWithParent = 13,
  WitePapareTarget = 14,
  MetallGong = 15,
};

// A network connection's identity; all zero for the player's own shots.
struct ConnectionGuid {
  std::array<std::uint8_t, 16> Bytes{};

  bool IsEmpty() const;
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower case.
  std::string ToString() const;
  friend bool operator==(const ConnectionGuid&, const ConnectionGuid&) = default;
};

// A bullet's hit, copied by value into every message and report.
struct HitInfo {
  ostov::PhysicsHit RaycastHit;  // point, normal, distance, collider, body and object hit
  ostov::Vec3 Direction{0.0F};   // unit direction of the segment that hit
  float Eneregy = 0;             // joules, the bullet's energy where it hit
  bool IsHideBlood = false;      // the bullet camera already showed the blood
  ConnectionGuid ConnectionID;   // who fired it; empty for the player's own shots
  std::string GlobalID;          // the shooter's global identity; empty for the player's own
  int ShotID = 0;
  bool IsFromSurpriseAttack = false;
  bool IsSurpriseEnemyKilled = false;        // set by a receiver
  ostov::Vec3 BeginBulletPosition{0.0F};     // where this frame's flight of the bullet began
  int Range = 0;                             // whole metres shooter to body; filled by a receiver
  RiflesEnum RifleType = RiflesEnum::None;   // the rifle that fired it
  ShotHitType HitType = ShotHitType::Spine;  // the body part hit
};

// The only kind of blow that is not a bullet.
enum class MeleeHitType : int32_t { Axe = 0 };

// A melee weapon touching an object.
struct HitInfo2 {
  ostov::Handle<ostov::Object> transform;  // the object touched
  ostov::Vec3 Hit{0.0F};                   // contact point, world
  MeleeHitType HitType = MeleeHitType::Axe;
};

}  // namespace talvorek

/*
 * Makes the collision components and the kinds of object a bullet can meet known to the type
 * registry. One function does it all: it gives the values of the collision enum their text names,
 * then adds the component types one after another to the same registry. It keeps no state of its
 * own.
 */
#include "player/register.h"
#include "engine/scene/registry.h"
#include "player/hits/blood_effects.h"
#include "player/hits/bullet_mark_manager.h"
#include "player/hits/collision_detector_script.h"
#include "player/hits/decal_script.h"
#include "player/hits/fallen_body.h"
#include "player/hits/player_death_collider.h"

namespace talvorek::player {

void RegisterHits(ostov::TypeRegistry& registry) {
  // Each string repeats the spelling of its enumerator, odd spellings included, so the two are
  // edited together. An enumerator without a pair in this list gets no name from this call.
  registry.AddEnum<CollisionObjectType>({{"Ragdoll", CollisionObjectType::Ragdoll},
                                         {"Terrain", CollisionObjectType::Terrain},
                                         {"Tree", CollisionObjectType::Tree},
                                         {"SoftBody", CollisionObjectType::SoftBody},
                                         {"Metall", CollisionObjectType::Metall},
                                         {"Stone", CollisionObjectType::Stone},
                                         {"Tire", CollisionObjectType::Tire},
                                         {"Rigidbody", CollisionObjectType::Rigidbody},
                                         {"Wood", CollisionObjectType::Wood},
                                         {"WoodTarget", CollisionObjectType::WoodTarget},
                                         {"Empty", CollisionObjectType::Empty},
                                         {"WoodWithMessage", CollisionObjectType::WoodWithMessage},
                                         {"MetallTarget", CollisionObjectType::MetallTarget},
                                         {"MetallTargetWithParent", CollisionObjectType::MetallTargetWithParent},
                                         {"WitePapareTarget", CollisionObjectType::WitePapareTarget},
                                         {"MetallGong", CollisionObjectType::MetallGong}});
  // A new component class of this folder needs its own line here, because the general Register
  // reaches the folder through this function.
  registry.Add<CollisionDetectorScript>();
  registry.Add<DecalScript>();
  registry.Add<PlayerDeathCollider>();
  registry.Add<FallenBody>();
  registry.Add<BloodEffect>();
  registry.Add<Splatter>();
  registry.Add<BloodDrop>();
  registry.Add<BulletMarkManager>();
}

}  // namespace talvorek::player

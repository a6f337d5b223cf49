/*
 * Enters the particle and decal components in the type registry, with the names of the enum values
 * that particle fields use.
 */
#include "engine/effects/register.h"

#include "engine/effects/decal_set.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/registry.h"

namespace ostov {

void RegisterEffects(TypeRegistry& registry) {
  // Each value is paired with its name by hand, so a new enumerator needs its own entry here.
  registry.AddEnum<EmitterShape>({{"Point", EmitterShape::Point},
                                  {"Sphere", EmitterShape::Sphere},
                                  {"Cone", EmitterShape::Cone},
                                  {"Box", EmitterShape::Box}});
  registry.AddEnum<ParticleSpace>({{"World", ParticleSpace::World}, {"Local", ParticleSpace::Local}});
  registry.AddEnum<ParticleLook>({{"Billboard", ParticleLook::Billboard}, {"Stretched", ParticleLook::Stretched}});
  registry.Add<ParticleSystem>();
  registry.Add<DecalSet>();
}

}  // namespace ostov

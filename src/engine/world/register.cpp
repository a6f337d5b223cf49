/*
 * Enters the season names and the landscape's component types in the given registry; a new
 * component needs its header and a line here.
 */
#include "engine/world/register.h"

#include "engine/scene/registry.h"
#include "engine/world/cloth.h"
#include "engine/world/signboard.h"
#include "engine/world/sky.h"
#include "engine/world/terrain.h"
#include "engine/world/vegetation.h"
#include "engine/world/wind.h"

namespace ostov {

void RegisterWorld(TypeRegistry& registry) {
  registry.AddEnum<Season>(
      {{"Spring", Season::Spring}, {"Summer", Season::Summer}, {"Autumn", Season::Autumn}, {"Winter", Season::Winter}});
  registry.Add<TerrainFlat>();
  registry.Add<TerrainHeight>();
  registry.Add<TerrainRoad>();
  registry.Add<Terrain>();
  registry.Add<PlantScatter>();
  registry.Add<Forest>();
  registry.Add<Meadow>();
  registry.Add<SkySystem>();
  registry.Add<SimpleSky>();
  registry.Add<WindSource>();
  registry.Add<Cloth>();
  registry.Add<Signboard>();
  // Registers no type: it sets the hook shared by mesh colliders, whichever registry was passed
  // in.
  UseDrawnMeshesForColliders();
}

}  // namespace ostov

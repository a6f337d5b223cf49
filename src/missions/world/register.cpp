/*
 * Adds the component types of the world's behaviours to the registry it is handed, and keeps no
 * state of its own.
 */
#include "missions/world/register.h"

#include "engine/scene/registry.h"
#include "missions/world/camera_shake.h"
#include "missions/world/paint_terrain.h"
#include "missions/world/render_grab_texture.h"
#include "missions/world/render_switches.h"
#include "missions/world/show_info.h"

namespace talvorek::missions {

// CombineScript, DetailSwitch, FogLayer and FonarNigthActivate all come from render_switches.
void RegisterWorldBehaviours(ostov::TypeRegistry& registry) {
  registry.Add<CameraShake>();
  registry.Add<PaintTerrain>();
  registry.Add<CombineScript>();
  registry.Add<DetailSwitch>();
  registry.Add<FogLayer>();
  registry.Add<FonarNigthActivate>();
  registry.Add<ShowInfo>();
  registry.Add<RenderGrabTexture>();
}

}  // namespace talvorek::missions

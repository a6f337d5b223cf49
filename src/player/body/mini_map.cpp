#include "player/body/mini_map.h"

#include "engine/render/components.h"
#include "engine/ui/graphics.h"

namespace talvorek {

OSTOV_DESCRIBE(MiniMap) {
  type.Field("OffScreenSprite", &MiniMap::OffScreenSprite).Field("objectPoolPos", &MiniMap::objectPoolPos);
  type.Method("Recreate", &MiniMap::Recreate);
}

void MiniMap::Recreate() {}
void MiniMap::Start() {}
void MiniMap::Update() {}
void MiniMap::OnDestroy() {}

}  // namespace talvorek

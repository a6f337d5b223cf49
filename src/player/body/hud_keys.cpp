#include "player/body/hud_keys.h"

namespace talvorek {

OSTOV_DESCRIBE(HudKeys) {}

const std::vector<HudKeyBinding>& HudKeyTable::Shared() {
  static const std::vector<HudKeyBinding> table;
  return table;
}

void HudKeys::Start() {}
void HudKeys::OnDisable() {}
void HudKeys::Update() {}

}  // namespace talvorek

#include "player/shot/arms_links.h"

namespace talvorek {

void SetScopeButtonEnabled(OnAim* /*aim*/, bool /*enabled*/) {}
void SwitchScopeView(OnAim* /*aim*/) {}
void ShowScopeStub(FirstPersonSniper* /*rig*/, bool /*visible*/) {}
void AfterAimEnd(FirstPersonSniper* /*rig*/) {}
void ShowMissionText(const ostov::World& /*world*/, const std::string& /*text*/) {}
void TellOutOfAmmo(const ostov::World& /*world*/) {}

}  // namespace talvorek

#pragma once
// What the arms' events reach beyond the shot: the scope view, the rig and the mission.
// Each call does nothing when its receiver is missing.

#include <string>

namespace ostov {
class World;
}

namespace talvorek {

class FirstPersonSniper;
class OnAim;

// Lets the aim toggles be used, or not.
void SetScopeButtonEnabled(OnAim* aim, bool enabled);
// Leaves or enters the scope view at once, without the aim animation.
void SwitchScopeView(OnAim* aim);
// Shows or hides the rig's scope stub.
void ShowScopeStub(FirstPersonSniper* rig, bool visible);
// The rig's step after the aim clip.
void AfterAimEnd(FirstPersonSniper* rig);
// The first floating-text shower of the scene shows `text`.
void ShowMissionText(const ostov::World& world, const std::string& text);
// Every mission listener hears that the cartridges are gone.
void TellOutOfAmmo(const ostov::World& world);

}  // namespace talvorek

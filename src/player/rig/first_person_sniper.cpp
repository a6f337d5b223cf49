#include "player/rig/first_person_sniper.h"

#include "ballistics/rifles/catalogue.h"

namespace talvorek {

void FirstPersonSniper::StartAwake(bool /*weapon*/, bool /*binocle*/, bool /*meteostation*/) {}
ostov::Object* FirstPersonSniper::CreateRifle(const std::string& /*path*/, ostov::Object*& /*arms*/,
                                              ::talvorek::RifleSystem /*system*/) {
  return nullptr;
}
ostov::Object* FirstPersonSniper::CreateBinocle(const std::string& /*path*/, ostov::Object* /*arms*/) {
  return nullptr;
}
ostov::Object* FirstPersonSniper::CreateMeteo(const std::string& /*path*/, ostov::Object* /*arms*/) { return nullptr; }
void FirstPersonSniper::RefreshAfterChangeRifle() {}
void FirstPersonSniper::ChangeReticle() {}
void FirstPersonSniper::ScopeStubCanvas(bool /*val*/) {}
void FirstPersonSniper::GameExit() {}
void FirstPersonSniper::DisableMarkerSet() {}
void FirstPersonSniper::Reseration() {}
void FirstPersonSniper::SetFromAiming() {}
void FirstPersonSniper::SetToAiming() {}
void FirstPersonSniper::ChangeRifle(int /*rifle*/) {}
void FirstPersonSniper::ChangeTimeHour(int /*hour*/) {}
void FirstPersonSniper::ChangeSpeedWind(int /*speed*/) {}
void FirstPersonSniper::ChangeSpeedWind(int /*speed*/, const ostov::Vec3& /*vector*/) {}
void FirstPersonSniper::ChangeWeather(int /*weather*/) {}
void FirstPersonSniper::Freeze(bool /*enable*/, bool /*reinitAmmo*/) {}
void FirstPersonSniper::DistributeCartreidgies(int /*cartridgies*/) {}
void FirstPersonSniper::Distribute(int /*count*/) {}
void FirstPersonSniper::StartText(const std::string& /*text*/) {}
void FirstPersonSniper::PrepareReinit() {}
void FirstPersonSniper::ChangeRifelToORSIS338() {}
void FirstPersonSniper::EnableDisableGunShot(bool /*enable*/) {}
void FirstPersonSniper::RotateToVectorDirection(const ostov::Vec3& /*point*/) {}
void FirstPersonSniper::LoadLevel(const std::string& /*level*/) {}
void FirstPersonSniper::SwitchMove(bool /*enable*/) {}
void FirstPersonSniper::SwitchSkope(bool /*enable*/) {}
void FirstPersonSniper::SwitchFire(bool /*enable*/) {}
void FirstPersonSniper::SwitchPlayerMode(bool /*enable*/) {}
void FirstPersonSniper::SwitchToogleGroupRifle(bool /*enable*/) {}
void FirstPersonSniper::RifleDownByToggleClick() {}
void FirstPersonSniper::BinocleDownByToggleClick() {}
void FirstPersonSniper::MeteoDownByToggleClick() {}
void FirstPersonSniper::RifleDown_WEBGL() {}
void FirstPersonSniper::BinocleDown_WEBGL() {}
void FirstPersonSniper::MeteoDown_WEBGL() {}
void FirstPersonSniper::RifleDown(bool /*force*/) {}
void FirstPersonSniper::BinocleDown() {}
void FirstPersonSniper::MeteoDown() {}
void FirstPersonSniper::ButtonSkopeClick() {}
void FirstPersonSniper::ButtonDisableAim() {}
void FirstPersonSniper::ActionAfterAimEnd() {}
void FirstPersonSniper::SetHandMode(::talvorek::HandMode /*mode*/) {}
bool FirstPersonSniper::varifyThatModeChange() const { return false; }
void FirstPersonSniper::ButtonExit() {}
void FirstPersonSniper::HelpOpen() {}
void FirstPersonSniper::HelpExit() {}
void FirstPersonSniper::ButtonStat() {}
void FirstPersonSniper::ButtonStatClose() {}
void FirstPersonSniper::ButtonNigthVision() {}
void FirstPersonSniper::ButtonNigthVision_WEBGL() {}
void FirstPersonSniper::ButtonThermoVision() {}
void FirstPersonSniper::ButtonThermoVision_WEBGL() {}
void FirstPersonSniper::ButtonAutocorrect() {}
void FirstPersonSniper::ButtonAutocorrect_WEBGL() {}
void FirstPersonSniper::ButtonAutolick() {}
void FirstPersonSniper::ButtonAutolick_WEBGL() {}
void FirstPersonSniper::ButtonLightClick() {}
void FirstPersonSniper::ButtonLightClick_WEBGL() {}
void FirstPersonSniper::ButtonZoomClick() {}
void FirstPersonSniper::ButtonZoomClickBack() {}
void FirstPersonSniper::ButtonZoomMaxClick() {}
void FirstPersonSniper::ButtonZoomMinClick() {}
void FirstPersonSniper::ZoomValue(float /*delta*/) {}
void FirstPersonSniper::ButtonReloadClick() {}
void FirstPersonSniper::DropTableDown() {}
void FirstPersonSniper::DropTableUp() {}
void FirstPersonSniper::ButtonWalkModeClick() {}
void FirstPersonSniper::ButtonModeClick(bool /*isUp*/, bool /*isDown*/) {}
void FirstPersonSniper::ButtonMode1Click() {}
void FirstPersonSniper::ButtonMode2Click() {}
void FirstPersonSniper::ButtonMode3Click() {}
void FirstPersonSniper::SetWalkModeClick(SniperState /*walkModeToChange*/) {}
void FirstPersonSniper::ModeUpd() {}
void FirstPersonSniper::Start() {}
void FirstPersonSniper::LateUpdate() {}
void FirstPersonSniper::OnDestroy() {}
void FirstPersonSniper::UpdatePerson(::talvorek::HandMode /*oldHandMode*/) {}
void FirstPersonSniper::UpadateButtonsAfterChangeRifle() {}
void FirstPersonSniper::UpadateButtonsAfterChangeBinocularis() {}
void FirstPersonSniper::UpadateButtonsAfterChangeMeteo() {}
void FirstPersonSniper::CloseEquipmentPanel() {}
void FirstPersonSniper::SetDeviceToggleStates(::talvorek::HandMode /*held*/) {}
void FirstPersonSniper::SetArmsBool(const char* /*parameter*/, bool /*value*/) {}
bool FirstPersonSniper::ArmsBool(const char* /*parameter*/) const { return false; }
void FirstPersonSniper::ShowFireButtons(bool /*show*/) {}
void FirstPersonSniper::SetAimColour(bool /*aiming*/) {}
void FirstPersonSniper::ApplyTerrainDetail(bool /*aiming*/) {}
void FirstPersonSniper::AutoCorrect() {}
void FirstPersonSniper::NightVision() {}
void FirstPersonSniper::NightVisionBinocularis() {}
void FirstPersonSniper::ThermoVision() {}
void FirstPersonSniper::MessageWindow() {}
void FirstPersonSniper::NoMeteoWindow() {}
void FirstPersonSniper::BallisticWindow() {}
void FirstPersonSniper::SetButtonShown(ostov::Object* /*button*/, bool /*shown*/) {}
ostov::Toggle* FirstPersonSniper::ButtonToggle(const ostov::Handle<ostov::Object>& /*button*/) const { return nullptr; }
void FirstPersonSniper::RecordDevices() {}
ostov::Routine FirstPersonSniper::ApplyWeatherLater(int /*weather*/) { co_return; }
void FirstPersonSniper::SetUpLook() {}
void FirstPersonSniper::SetUpPanels() {}
ostov::Object* FirstPersonSniper::FindTagged(const std::string& /*tag*/) const { return nullptr; }

std::shared_ptr<IConcreteRifle> FirstPersonSniper::InitRifle(RiflesEnum rifle, bool isOnlyParametersInit) {
  return MakeRifle(rifle, isOnlyParametersInit);
}

FirstPersonSniper::HeldRifleTemplate FirstPersonSniper::HeldRifleFor(RiflesEnum /*rifle*/) { return {}; }
void FirstPersonSniper::EnableDisableShadow(ostov::Object& /*tr*/) {}
std::string FirstPersonSniper::GetStrictName(const std::string& name) { return name; }

OSTOV_DESCRIBE(FirstPersonSniper) {}

}  // namespace talvorek

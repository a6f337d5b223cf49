/*
 * Hands the component types of the menus, and the enums some of them use, to the type registry in
 * one pass. Where a type has a RegisterEnums of its own, that call stands directly before the
 * type's Add. The function keeps no state; all it does goes into the registry it is given.
 */
#include "menus/register.h"

#include "engine/scene/registry.h"
#include "menus/about_game.h"
#include "menus/ammo_panel.h"
#include "menus/button_script.h"
#include "menus/calendar_script.h"
#include "menus/camera_script.h"
#include "menus/current_rifle.h"
#include "menus/gold_purschase.h"
#include "menus/help_control.h"
#include "menus/help_info.h"
#include "menus/help_pages.h"
#include "menus/lenta_select.h"
#include "menus/menu_widgets.h"
#include "menus/operation_info.h"
#include "menus/pan_move.h"
#include "menus/preview_frame.h"
#include "menus/return.h"
#include "menus/scene_behaviours.h"
#include "menus/scope_info.h"
#include "menus/scrool_tab.h"
#include "menus/select_bullets.h"
#include "menus/select_map.h"
#include "menus/select_operation.h"
#include "menus/select_skope.h"
#include "menus/select_twist.h"
#include "menus/settings.h"
#include "menus/statistic_client.h"
#include "menus/voite_counter.h"
#include "menus/weapon_panel.h"
#include "menus/wiki.h"

namespace talvorek::menus {

// A new menu component needs its include above and an Add here, preceded by its RegisterEnums if
// it has one. The registry is borrowed for the call and not kept.
void Register(ostov::TypeRegistry& registry) {
  ButtonScript::RegisterEnums(registry);
  registry.Add<ButtonScript>();
  registry.Add<Return>();
  registry.Add<AboutGame>();
  registry.Add<Settings>();
  registry.Add<Wiki>();
  registry.Add<HelpControl>();
  registry.Add<SelectOperationScript>();
  registry.Add<OperationInfo>();
  registry.Add<VoiteScript>();
  StatisticClient::RegisterEnums(registry);
  registry.Add<StatisticClient>();
  registry.Add<CalendarScript>();
  registry.Add<DayScript>();
  registry.Add<AmmoPanel>();
  CurrentRifle::RegisterEnums(registry);
  registry.Add<CurrentRifle>();
  // Supplies the names of ClickDirection, the type of the Direction field that ScroolTab
  // describes. A new direction has to be added to that enum's name list as well as to the enum.
  ScroolTab::RegisterEnums(registry);
  registry.Add<ScroolTab>();
  registry.Add<SelectSkope>();
  registry.Add<SkopeForSelect>();
  registry.Add<ScopeInfo>();
  WeaponPanelScript::RegisterEnums(registry);
  registry.Add<WeaponPanelScript>();
  registry.Add<GoldPurschase>();
  registry.Add<Device>();
  HelpInfo::RegisterEnums(registry);
  registry.Add<HelpInfo>();
  SelectGameHelp::RegisterEnums(registry);
  registry.Add<SelectGameHelp>();
  BaseNextBack::RegisterEnums(registry);
  registry.Add<BaseNextBack>();
  registry.Add<BackButton>();
  registry.Add<NextButton>();
  Help::RegisterEnums(registry);
  registry.Add<Help>();
  SelectMap::RegisterEnums(registry);
  registry.Add<SelectMap>();
  registry.Add<CameraScript>();
  registry.Add<CachedSorvel>();
  registry.Add<ToogleHide>();
  registry.Add<ToggleHideSourceImgIsOn>();
  registry.Add<TooltipView>();
  registry.Add<TooltipTrigger>();
  registry.Add<InfoTextScript>();
  ChangeTextHeader::RegisterEnums(registry);
  registry.Add<ChangeTextHeader>();
  registry.Add<SwitchOnOff>();
  registry.Add<WeatherInfoScript>();
  registry.Add<OtherActivity>();
  // From here to WindowChange the types come from scene_behaviours.h, which also declares
  // OtherActivity above; one header may thus stand for several Add calls.
  registry.Add<ReticleScaler>();
  registry.Add<AspectCameraScript>();
  registry.Add<CameraZoom>();
  registry.Add<Destroy>();
  registry.Add<WindowChange>();
  registry.Add<SellectBullets>();
  // SellectBullets adds this component to its rows in code while it fills the list.
  registry.Add<BulletForSelect>();
  registry.Add<SelectTwist>();
  registry.Add<Twist>();
  registry.Add<LentaSelect>();
  PanMove::RegisterEnums(registry);
  registry.Add<PanMove>();
  registry.Add<PreviewFrame>();
}

}  // namespace talvorek::menus

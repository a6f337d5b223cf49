#include "menus/register.h"

#include "engine/scene/registry.h"
#include "menus/about_game.h"
#include "menus/button_script.h"
#include "menus/help_control.h"
#include "menus/return.h"
#include "menus/settings.h"
#include "menus/wiki.h"

namespace talvorek::menus {

void Register(ostov::TypeRegistry& registry) {
  ButtonScript::RegisterEnums(registry);
  registry.Add<ButtonScript>();
  registry.Add<Return>();
  registry.Add<AboutGame>();
  registry.Add<Settings>();
  registry.Add<Wiki>();
  registry.Add<HelpControl>();
}

}  // namespace talvorek::menus

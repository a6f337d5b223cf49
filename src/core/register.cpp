/*
 * Fills the caller's type registry with the core component types, one explicit line per type.
 * Nothing is discovered automatically, so a new core component has to be added here as well.
 */
#include "core/register.h"

#include "core/messages/message.h"
#include "core/prefs/preference_helper.h"
#include "core/scenes/scene_helper.h"
#include "core/scenes/sniper_notification.h"
#include "core/startup/main_scene_settings.h"
#include "core/threading/main_thread_dispatcher.h"
#include "core/threading/sync_context.h"
#include "engine/scene/registry.h"

namespace talvorek::core {

// The header only forward-declares TypeRegistry; its definition and the component classes come
// from the includes above.
void Register(ostov::TypeRegistry& registry) {
  registry.Add<DravikMainThreadDispatcher>();
  registry.Add<SyncContext>();
  registry.Add<PreferenceHelper>();
  registry.Add<SceneHelper>();
  registry.Add<SniperNotification>();
  registry.Add<MainSceneSettings>();
  registry.Add<Message>();
  registry.Add<MessageWND>();
  registry.Add<TrainingMessage>();
  registry.Add<TirMessage>();
  registry.Add<DropTableMessage>();
}

}  // namespace talvorek::core

/*
 * Registers the notification channel when the scene service starts, gives the service a handle to
 * this component, then has it arm its poll; CreateNotifications schedules single messages on the
 * same channel.
 */
#include "core/scenes/sniper_notification.h"

#include "core/scenes/scene_helper.h"
#include "engine/platform/notifications.h"
#include "engine/scene/object.h"

namespace talvorek {

void SniperNotification::Start() {
  // A second service destroys itself when it starts; its channel and polls are not wanted.
  auto* service = GetObject().GetComponent<SceneHelper>();
  if (SceneHelper::Instance() != nullptr && SceneHelper::Instance() != service) return;
  ostov::Notifications::Shared().RegisterChannel(
      {ChannelId, "Талворек", "Оповещение от сетевой игры", ostov::NotificationImportance::High});
  // Without a service on this object the channel is still registered, but no poll is armed.
  if (service == nullptr) return;
  service->_sniperNotification = ostov::Handle<SniperNotification>(this);
  service->ArmNotificationPoll(SceneHelper::IsSetSurpriceAttack());
}

void SniperNotification::CreateNotifications(const std::string& title, const std::string& body,
                                             const ostov::Date& /*dateTime*/) {
  // The lock belongs to this component, so it orders only senders that share it.
  std::lock_guard guard(_lock);
  ostov::Notifications::Shared().Schedule({title, body, "icon_sniper", ChannelId, FireDelay});
}

OSTOV_DESCRIBE(SniperNotification) {}

}  // namespace talvorek

// The scene service's share of local notifications: the poll in the physics step and the
// surprise-attack flag that decides whether it repeats.

#include <utility>

#include "core/prefs/settings_records.h"
#include "core/scenes/scene_helper.h"
#include "core/scenes/sniper_notification.h"
#include "engine/base/clock.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object.h"

namespace talvorek {

void SceneHelper::ArmNotificationPoll(bool repeat) {
  // Arming once leaves a repetition that is on as it is.
  if (repeat) _isEnableGetNotification = true;
  // Each call starts the full wait again: armed at 0 s and once more at 20 s, the poll comes at 50
  // s, not at 30 s.
  _delayVerifyNotification = VerifyNotification;
}

void SceneHelper::EnableNotificationOneTime() {
  if (auto* service = Instance()) service->ArmNotificationPoll(false);
}

void SceneHelper::EnableNotificationVerify() {
  if (auto* service = Instance()) service->ArmNotificationPoll(true);
}

void SceneHelper::DisableNotificationVerify() {
  if (auto* service = Instance()) {
    // Zero is the "off" state that FixedUpdate tests first. Requests already queued are kept and
    // go out with the next poll that is armed.
    service->_delayVerifyNotification = 0;
    service->_isEnableGetNotification = false;
  }
}

void SceneHelper::SetSurpriceAttack() { SecureAttackPrefs().Save(1); }
void SceneHelper::UnsetSurpriceAttack() { SecureAttackPrefs().Save(0); }
bool SceneHelper::IsSetSurpriceAttack() { return SecureAttackPrefs().Get(); }

void SceneHelper::ShowNotification(const std::vector<PushNotification>& res) {
  if (auto* service = Instance()) service->CreateNotification(res);
}

void SceneHelper::QueueNotification(PushNotification request) {
  std::lock_guard guard(_notificationsLock);
  // Only stores the request; nothing is sent until an armed poll runs out in FixedUpdate.
  _notifications.push_back(std::move(request));
}

void SceneHelper::CreateNotification(const std::vector<PushNotification>& res) {
  std::lock_guard guard(_lockNotify);
  // Sends the batch right away in list order, past the queue and the poll delay.
  for (const auto& request : res) Notify(request.Title, request.Message);
}

void SceneHelper::Notify(const std::string& title, const std::string& message) {
  // The sender is looked up on first use and again whenever the handle has become empty. Without
  // that component on the service's object the notification is dropped.
  if (!_sniperNotification)
    _sniperNotification = ostov::Handle<SniperNotification>(GetObject().GetComponent<SniperNotification>());
  if (auto* sender = _sniperNotification.Get())
    sender->CreateNotifications(title, message, ostov::Calendar::Shared().Now());
}

void SceneHelper::FixedUpdate() {
  if (_delayVerifyNotification <= 0) return;
  _delayVerifyNotification -= Clock().DeltaTime;
  if (_delayVerifyNotification > 0) return;
  // Rearmed before the queue is emptied, because the loop below leaves the method by returning.
  // Without repetition the delay stays at or below 0 and the poll is off.
  if (_isEnableGetNotification) _delayVerifyNotification = VerifyNotification;
  while (true) {
    PushNotification request;
    {
      // The lock covers only taking one request out, so other threads can queue while Notify runs;
      // what they add before the queue is found empty still goes out in this poll.
      std::lock_guard guard(_notificationsLock);
      if (_notifications.empty()) return;
      request = std::move(_notifications.front());
      _notifications.pop_front();
    }
    Notify(request.Title, request.Message);
  }
}

}  // namespace talvorek

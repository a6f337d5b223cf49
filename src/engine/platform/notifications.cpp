/*
 * Holds scheduled notifications in memory and counts their delays down by the time passed to
 * Update. One that comes due is checked against the registered channels, then recorded as
 * delivered and logged, or dropped with a warning. One mutex guards all the lists.
 */
#include "engine/platform/notifications.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/shared_service.h"

namespace ostov {

Notifications& Notifications::Shared() { return *SharedService<Notifications, LogNotifications>(); }

void Notifications::Install(std::unique_ptr<Notifications> service) {
  InstallService<Notifications, LogNotifications>(std::move(service));
}

void LogNotifications::RegisterChannel(const NotificationChannel& channel) {
  std::lock_guard lock(_mutex);
  auto same = std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.Id == channel.Id; });
  if (same != _channels.end()) {
    *same = channel;  // registering again updates the name and description, as on phones
  } else {
    _channels.push_back(channel);
  }
}

void LogNotifications::Schedule(const Notification& notification) {
  std::lock_guard lock(_mutex);
  // A negative delay counts as zero. Even then the notification fires at the next Update, not
  // here.
  _waiting.push_back({notification, std::max(0.0, notification.DelaySeconds)});
}

void LogNotifications::Update(double elapsedSeconds) {
  std::vector<Notification> due;
  {
    std::lock_guard lock(_mutex);
    // With a delay of 1 second and frames of 0.4, the remaining time goes 0.6, 0.2, -0.2, so it
    // fires in the third frame.
    for (auto& waiting : _waiting) waiting.Remaining -= elapsedSeconds;
    // Stable, so that notifications due in the same frame keep the order they were scheduled in.
    auto firstWaiting =
        std::stable_partition(_waiting.begin(), _waiting.end(), [](const Waiting& w) { return w.Remaining <= 0; });
    for (auto it = _waiting.begin(); it != firstWaiting; ++it) {
      // The channel is looked up on firing, so it may be registered after the notification was
      // scheduled.
      bool known =
          std::any_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.Id == it->Item.ChannelId; });
      if (!known) {
        Log::Warning("Notification \"{}\" dropped: no channel \"{}\"", it->Item.Title, it->Item.ChannelId);
        continue;
      }
      due.push_back(it->Item);
    }
    // Dropped notifications go too, so an unknown channel is warned about once for each.
    _waiting.erase(_waiting.begin(), firstWaiting);
    _delivered.insert(_delivered.end(), due.begin(), due.end());
  }
  // Logs from the copies in `due`, with the lock already released.
  for (const auto& notification : due) {
    Log::Info("Notification [{}] {}: {}", notification.ChannelId, notification.Title, notification.Text);
  }
}

std::vector<NotificationChannel> LogNotifications::Channels() const {
  std::lock_guard lock(_mutex);
  return _channels;
}

size_t LogNotifications::Scheduled() const {
  std::lock_guard lock(_mutex);
  return _waiting.size();
}

std::vector<Notification> LogNotifications::Delivered() const {
  std::lock_guard lock(_mutex);
  return _delivered;
}

}  // namespace ostov

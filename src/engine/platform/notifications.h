#pragma once
// Local notifications: channels, and notifications that fire after a delay. This device
// has no notification tray, so a notification that comes due is written to the log.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ostov {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string ChannelId;
  double DelaySeconds = 0;  // from scheduling to firing, >= 0
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Any thread may schedule.
  virtual void Schedule(const Notification& notification) = 0;
  // The frame loop passes the real time the frame took; due notifications are delivered.
  virtual void Update(double elapsedSeconds) = 0;

  static Notifications& Shared();
  static void Install(std::unique_ptr<Notifications> service);
};

// Delivers each due notification as one line of the log.
class LogNotifications : public Notifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void Update(double elapsedSeconds) override;

  std::vector<NotificationChannel> Channels() const;
  // The notifications still waiting.
  size_t Scheduled() const;
  // Every notification delivered so far, in the order they fired.
  std::vector<Notification> Delivered() const;

 private:
  struct Waiting {
    Notification Item;
    double Remaining = 0;  // seconds
  };
  mutable std::mutex _mutex;
  std::vector<NotificationChannel> _channels;
  std::vector<Waiting> _waiting;
  std::vector<Notification> _delivered;
};

}  // namespace ostov

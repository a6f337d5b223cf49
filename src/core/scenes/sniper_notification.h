#pragma once
// The game's notification channel and the sending of one notification on it. Lives on the
// scene service's object.

#include <mutex>
#include <string>

#include "engine/base/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace talvorek {

class SniperNotification : public ostov::Component {
 public:
  OSTOV_COMPONENT(SniperNotification)

  static constexpr const char* ChannelId = "talvorek_channel_id";
  static constexpr double FireDelay = 5;  // s after sending

  // Sends a notification that fires FireDelay seconds from now; `dateTime` does not move it.
  void CreateNotifications(const std::string& title, const std::string& body, const ostov::Date& dateTime);

 protected:
  void Start() override;

 private:
  std::mutex _lock;
};

}  // namespace talvorek

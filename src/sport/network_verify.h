#pragma once
// Whether the internet can be reached: the device's own answer first, then a real request to a
// public page. Network play asks before it starts.

#include <future>
#include <string>

namespace talvorek {

class NetworkVerify {
 public:
  // The public page the probe asks for; set from the game's configuration.
  static inline std::string ProbeAddress;

  // The device has some way out to a network; no request is made.
  bool IsNetworkConnect() const;
  // Completes on the main thread: whether a GET of the probe page succeeded. An HTTP error
  // status (a captive portal's, say) counts as no internet.
  std::shared_future<bool> CheckInternetConnectionAsync() const;
};

// Room information of network play: none is available in this game.
class RoomInfoClient {
 public:
  bool isFirtsCreateClient = true;

  std::shared_future<bool> StartGetRoomServerInfo();
  void StopGetRoomServerInfo() { isFirtsCreateClient = true; }
};

}  // namespace talvorek

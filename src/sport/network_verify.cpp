/*
 * Answers the reachability question through the shared HTTP client, either at once from the
 * device's state or later through a future which the probe's callback fulfils.
 */
#include "sport/network_verify.h"

#include <memory>

#include "engine/platform/http.h"

namespace talvorek {

bool NetworkVerify::IsNetworkConnect() const { return ostov::HttpClient::Shared().IsNetworkReachable(); }

std::shared_future<bool> NetworkVerify::CheckInternetConnectionAsync() const {
  // The callback runs after this function has returned, so its copy of the pointer keeps the
  // promise alive until then.
  auto answer = std::make_shared<std::promise<bool>>();
  std::shared_future<bool> result = answer->get_future().share();
  ostov::HttpClient::Shared().Get(
      ProbeAddress, [answer](const ostov::HttpResponse& response) { answer->set_value(response.Succeeded()); });
  return result;
}

std::shared_future<bool> RoomInfoClient::StartGetRoomServerInfo() {
  std::promise<bool> none;
  // The value is set before the future is handed out, so waiting on it returns false at once.
  none.set_value(false);
  return none.get_future().share();
}

}  // namespace talvorek

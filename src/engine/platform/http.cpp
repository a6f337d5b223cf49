/*
 * Fetches URLs on one worker thread and hands the responses to the main-thread queue. Get appends
 * to a queue guarded by `_mutex`, Work takes requests one at a time in that order, and Perform
 * runs the blocking transfer with the lock released, so Get never waits for the network. Shutdown
 * uses two flags: `_stopping`, guarded by the mutex, ends the loop, and the atomic `_abort` breaks
 * off a transfer in progress.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <fstream>
#include <sstream>

#include "engine/platform/main_thread_queue.h"
#include "engine/platform/shared_service.h"

namespace ostov {

HttpClient& HttpClient::Shared() { return *SharedService<HttpClient, FakeHttpClient>(); }

void HttpClient::Install(std::unique_ptr<HttpClient> client) {
  InstallService<HttpClient, FakeHttpClient>(std::move(client));
}

namespace {

// libcurl delivers the body in pieces, and treats a returned count other than the one it passed as
// a write error that ends the transfer.
size_t Append(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// A non-zero result makes libcurl abort the transfer. It is called only because Perform sets
// NOPROGRESS to 0.
int Progress(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

HttpResponse Perform(const std::string& url, double timeoutSeconds, std::atomic<bool>& stopping) {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) return {0, {}, "The HTTP client could not start"};
  char error[CURL_ERROR_SIZE] = {};
  long timeoutMs = static_cast<long>(timeoutSeconds * 1000.0);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Zero would mean no time limit to libcurl, so a timeout that truncates to 0 ms, such as 0.0004
  // s, becomes 1 ms.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.Body);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  response.Status = static_cast<int>(status);
  if (code != CURLE_OK) {
    // The buffer stays empty when libcurl has no detail to add; the general text for the code is
    // used then.
    response.Error = error[0] ? error : curl_easy_strerror(code);
  } else if (status >= 400) {
    // An error status still leaves the server's body in the response.
    response.Error = "HTTP " + std::to_string(status);
  }
  return response;
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::string origin) : _origin(std::move(origin)) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  _worker = std::thread([this] { Work(); });
}

// Requests still waiting are dropped without their `done` being called. Setting `_stopping` under
// the lock keeps the worker from missing the wake-up between testing its condition and going to
// sleep, which would hang the join.
CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    _requests.clear();
  }
  _abort = true;
  _wake.notify_all();
  _worker.join();
}

void CurlHttpClient::Get(const std::string& url, std::function<void(const HttpResponse&)> done, double timeoutSeconds) {
  {
    std::lock_guard lock(_mutex);
    _requests.push_back({url, std::move(done), timeoutSeconds});
  }
  _wake.notify_one();
}

void CurlHttpClient::Work() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_requests.empty(); });
      if (_stopping) return;
      request = std::move(_requests.front());
      _requests.pop_front();
    }
    HttpResponse response = Perform(Address(request.Url), request.TimeoutSeconds, _abort);
    // Checked and posted under one lock, so no completion is posted once the destructor has set
    // `_stopping`. Those posted earlier stay in the queue.
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    MainThreadQueue::Shared().Post([done = std::move(request.Done), response = std::move(response)] {
      if (done) done(response);
    });
  }
}

std::string CurlHttpClient::Address(const std::string& url) const {
  if (_origin.empty()) return url;
  size_t scheme = url.find("://");
  size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
  return _origin + (path == std::string::npos ? "/" : url.substr(path));
}

bool CurlHttpClient::IsNetworkReachable() const {
  // A fixed origin counts as reachable without a look at the routes.
  if (!_origin.empty()) return true;
  // A default route in either family, as the kernel lists them.
  std::ifstream v4("/proc/net/route");
  std::string line;
  std::getline(v4, line);  // the header
  while (std::getline(v4, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    if (fields >> iface >> destination >> gateway >> flags && destination == "00000000" && iface != "lo") return true;
  }
  std::ifstream v6("/proc/net/ipv6_route");
  // This list has no header line. A default route has prefix length 00 and an address of 32 zero
  // digits; routes on the loopback interface do not count. A list that cannot be opened reads as
  // empty.
  while (std::getline(v6, line)) {
    std::istringstream fields(line);
    std::string destination, length, source, sourceLength, nextHop, metric, refs, use, flags, iface;
    if (!(fields >> destination >> length >> source >> sourceLength >> nextHop >> metric >> refs >> use >> flags >>
          iface)) {
      continue;
    }
    if (length == "00" && destination == std::string(32, '0') && iface != "lo") return true;
  }
  return false;
}

void FakeHttpClient::Get(const std::string& url, std::function<void(const HttpResponse&)> done, double) {
  Requests.push_back(url);
  auto it = Answers.find(url);
  // An exact match of the URL comes first, then Otherwise if it is set, then status 0 with
  // "offline".
  HttpResponse response = it != Answers.end() ? it->second : Otherwise.value_or(HttpResponse{0, {}, "offline"});
  MainThreadQueue::Shared().Post([done = std::move(done), response = std::move(response)] {
    if (done) done(response);
  });
}

}  // namespace ostov

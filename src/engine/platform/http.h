#pragma once
// HTTP GET requests, made off the main thread. The answer comes back on the main thread,
// through the main-thread queue, with the status, the body and an error text.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ostov {

struct HttpResponse {
  int Status = 0;  // the HTTP status; 0 when no answer came
  std::string Body;
  // Empty when the request succeeded; otherwise what went wrong: no connection, the time
  // limit, or an error status ("HTTP 404").
  std::string Error;
  bool Succeeded() const { return Error.empty(); }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // `timeoutSeconds` bounds the whole request, connection included.
  virtual void Get(const std::string& url, std::function<void(const HttpResponse&)> done,
                   double timeoutSeconds = 15) = 0;
  // Whether the device has any way out to a network (a default route); no request is made.
  virtual bool IsNetworkReachable() const = 0;

  static HttpClient& Shared();
  static void Install(std::unique_ptr<HttpClient> client);
};

// Requests through libcurl, one at a time on a worker thread of the client's own. Closing
// the client cuts the request in flight short; its answer is then not delivered.
class CurlHttpClient : public HttpClient {
 public:
  // `origin` ("http://127.0.0.1:8080"), when given, takes the place of every address's scheme,
  // host and port: a scripted play that is online talks to a loopback server instead of the web.
  explicit CurlHttpClient(std::string origin = {});
  ~CurlHttpClient() override;
  void Get(const std::string& url, std::function<void(const HttpResponse&)> done, double timeoutSeconds = 15) override;
  bool IsNetworkReachable() const override;

 private:
  struct Request {
    std::string Url;
    std::function<void(const HttpResponse&)> Done;
    double TimeoutSeconds = 15;
  };
  void Work();
  std::string Address(const std::string& url) const;

  std::string _origin;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Request> _requests;
  bool _stopping = false;
  std::atomic<bool> _abort{false};  // cuts the transfer in flight short
  std::thread _worker;
};

// A client for tests and offline runs: answers from its table, "offline" for the rest.
class FakeHttpClient : public HttpClient {
 public:
  void Get(const std::string& url, std::function<void(const HttpResponse&)> done, double timeoutSeconds = 15) override;
  bool IsNetworkReachable() const override { return Reachable; }

  bool Reachable = false;
  std::map<std::string, HttpResponse> Answers;  // by address
  std::optional<HttpResponse> Otherwise;        // for an address not in the table; else "offline"
  std::vector<std::string> Requests;            // every address asked for
};

}  // namespace ostov

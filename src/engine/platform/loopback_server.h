#pragma once
// A small HTTP server on 127.0.0.1 that answers from a fixed table: it stands in for the
// internet in tests and in scripted plays that want to be online.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace ostov {

class LoopbackHttpServer {
 public:
  struct Route {
    int Status = 200;
    std::string Body;
    double DelaySeconds = 0;  // waits this long before answering
  };

  // Listens on a free port; Port() is 0 when no socket could be had.
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void SetRoute(const std::string& path, Route route);
  int Port() const { return _port; }
  // "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path) const;
  int RequestCount() const { return _requests; }

 private:
  void Serve();
  void Answer(int client);

  int _socket = -1;
  int _port = 0;
  std::atomic<bool> _stopping{false};
  std::atomic<int> _requests{0};
  std::mutex _mutex;
  std::map<std::string, Route> _routes;  // a path not listed answers 404
  std::thread _thread;
};

}  // namespace ostov

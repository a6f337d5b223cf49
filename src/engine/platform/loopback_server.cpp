/*
 * Answers HTTP requests on the loopback address from a table of routes, on one thread of its own.
 * The constructor opens the socket and starts Serve, which takes one client at a time, lets Answer
 * read the request and write the reply, and then closes the connection. A delayed route therefore
 * holds up the clients behind it. Callers may change routes while the server runs, since a mutex
 * guards the table.
 */
#include "engine/platform/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace ostov {

LoopbackHttpServer::LoopbackHttpServer() {
  _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, which makes the system pick a free one; getsockname below reads back
  // which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(_socket, 16) != 0 || getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (_socket >= 0) close(_socket);
    _socket = -1;
    return;
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The thread is joined before the socket closes, so Serve cannot poll a closed descriptor.
  _stopping = true;
  if (_thread.joinable()) _thread.join();
  if (_socket >= 0) close(_socket);
}

void LoopbackHttpServer::SetRoute(const std::string& path, Route route) {
  std::lock_guard lock(_mutex);
  _routes[path] = std::move(route);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackHttpServer::Serve() {
  while (!_stopping) {
    pollfd waiting{_socket, POLLIN, 0};
    // The 50 ms limit lets the loop notice `_stopping` when no client comes.
    if (poll(&waiting, 1, 50) <= 0) continue;
    int client = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Answer(client);
    close(client);
  }
}

void LoopbackHttpServer::Answer(int client) {
  // The request line and headers; a GET has no body to wait for.
  std::string request;
  char buffer[2048];
  // Bounds the wait for the headers, since a silent client would otherwise block the only thread.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd readable{client, POLLIN, 0};
    if (poll(&readable, 1, 50) <= 0) continue;
    ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, static_cast<size_t>(got));
  }
  ++_requests;
  // The path is what stands between the first two spaces: "GET /scores HTTP/1.1" gives "/scores".
  // A query string stays part of it and so of the route's key.
  size_t start = request.find(' ');
  size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
  std::string path = end == std::string::npos ? "/" : request.substr(start + 1, end - start - 1);
  Route route{404, "not found"};
  {
    // The route is copied out, so the lock is not held through the delay and the sending.
    std::lock_guard lock(_mutex);
    if (auto it = _routes.find(path); it != _routes.end()) route = it->second;
  }
  auto wakeAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(route.DelaySeconds);
  // Short sleeps let the destructor cut a long delay off.
  while (!_stopping && std::chrono::steady_clock::now() < wakeAt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::string answer = "HTTP/1.1 " + std::to_string(route.Status) + " Answer\r\nContent-Type: text/plain\r\n" +
                       "Content-Length: " + std::to_string(route.Body.size()) + "\r\nConnection: close\r\n\r\n" +
                       route.Body;
  for (size_t sent = 0; sent < answer.size();) {
    // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a vanished client
    // into an error return; without it SIGPIPE could end the process.
    ssize_t n = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace ostov

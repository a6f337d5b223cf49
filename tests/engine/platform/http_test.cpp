/*
 * Checks the HTTP clients: the real one against a server on the loopback address, the fake one
 * against its table of answers. Requests are answered through the shared main-thread queue, so
 * Fetch drains it in a loop until the callback has run. The cases cover statuses, time-outs,
 * refused addresses, closing in the middle of a request and sending all hosts to one origin.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/loopback_server.h"
#include "engine/platform/main_thread_queue.h"

namespace ostov {
namespace {

using Clock = std::chrono::steady_clock;

// Drains the main-thread queue until the answer is there, five seconds at most.
std::optional<HttpResponse> Fetch(HttpClient& client, const std::string& url, double timeout = 5) {
  std::optional<HttpResponse> answer;
  std::thread::id deliveredOn;
  client.Get(
      url,
      [&](const HttpResponse& response) {
        answer = response;
        deliveredOn = std::this_thread::get_id();
      },
      timeout);
  // The answer may come from another thread by way of the queue, so this drains and sleeps in
  // turn. If nothing comes within five seconds the result is empty.
  for (auto until = Clock::now() + std::chrono::seconds(5); !answer && Clock::now() < until;) {
    MainThreadQueue::Shared().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (answer) {
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
  }
  return answer;
}

TEST(CurlHttpClient, AnswersStatusBodyAndErrorOnTheMainThread) {
  LoopbackHttpServer server;
  ASSERT_NE(server.Port(), 0);
  server.SetRoute("/ok", {200, "привет"});
  server.SetRoute("/portal", {503, "log in first"});
  server.SetRoute("/slow", {200, "late", 3.0});
  int closedPort;
  {
    LoopbackHttpServer gone;
    // The port was just in use by a server that is now gone, so a connection to it should be
    // refused.
    closedPort = gone.Port();
  }
  CurlHttpClient client;

  struct Case {
    std::string url;
    double timeout;
    int status;
    std::string body;
    bool succeeded;
  };
  // An answer from the server keeps its status and body even when it counts as a failure, as with
  // 503 and 404. Where no answer came, the status is 0 and the body empty.
  const Case cases[] = {
      {server.Url("/ok"), 5, 200, "привет", true},
      {server.Url("/portal"), 5, 503, "log in first", false},
      {server.Url("/missing"), 5, 404, "not found", false},
      {server.Url("/slow"), 0.3, 0, "", false},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 5, 0, "", false},
      {"file:///etc/hostname", 5, 0, "", false},  // only the web
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto started = Clock::now();
    std::optional<HttpResponse> answer = Fetch(client, c.url, c.timeout);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Status, c.status);
    EXPECT_EQ(answer->Body, c.body);
    EXPECT_EQ(answer->Succeeded(), c.succeeded) << answer->Error;
    // The slow route waits 3 seconds, so finishing within 2 shows that the 0.3 second limit was
    // kept.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
  }
}

TEST(CurlHttpClient, ClosingCutsARequestShortAndDeliversNothing) {
  LoopbackHttpServer server;
  server.SetRoute("/slow", {200, "late", 10.0});
  bool delivered = false;
  auto started = Clock::now();
  {
    CurlHttpClient client;
    client.Get(server.Url("/slow"), [&](const HttpResponse&) { delivered = true; });
    // Waits until the server has the request, so that the client is closed with it under way and
    // not before it was sent.
    for (auto until = Clock::now() + std::chrono::seconds(2); server.RequestCount() == 0 && Clock::now() < until;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // The server would take 10 seconds, so closing the client must not wait for the answer.
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
  MainThreadQueue::Shared().Drain();
  EXPECT_FALSE(delivered);
}

TEST(CurlHttpClient, AnOriginSendsEveryAddressToTheLoopbackServer) {
  LoopbackHttpServer server;
  // The query is part of the route. The scheme and host of the address asked for are dropped and
  // the rest is kept; an address with no path goes to "/".
  server.SetRoute("/probe?q=1", {200, "here"});
  server.SetRoute("/", {204, ""});
  CurlHttpClient client(server.Url(""));
  EXPECT_TRUE(client.IsNetworkReachable());
  EXPECT_EQ(Fetch(client, "https://probe.example/probe?q=1")->Body, "here");
  EXPECT_EQ(Fetch(client, "https://probe.example")->Status, 204);
}

TEST(FakeHttpClient, IsOfflineUnlessToldOtherwise) {
  FakeHttpClient client;
  EXPECT_FALSE(client.IsNetworkReachable());
  client.Answers["https://example.test/"] = {200, "up", ""};
  EXPECT_TRUE(Fetch(client, "https://example.test/")->Succeeded());
  EXPECT_FALSE(Fetch(client, "https://elsewhere.test/")->Succeeded());
  // The request that had no answer is recorded too.
  EXPECT_EQ(client.Requests.size(), 2u);

  // A fallback answer serves every address the table lacks; the table still comes first.
  client.Answers["https://example.test/"] = {503, "", "HTTP 503"};
  client.Otherwise = HttpResponse{200, "ok", ""};
  EXPECT_EQ(Fetch(client, "https://elsewhere.test/")->Body, "ok");
  EXPECT_FALSE(Fetch(client, "https://example.test/")->Succeeded());
}

}  // namespace
}  // namespace ostov

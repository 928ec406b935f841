// SPDX-License-Identifier: MIT
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/io/Http.h"

using engine::Http;
using engine::HttpResponse;

namespace {

// Runs the HTTP client against small socket servers on loopback, so that each reply, delay and
// failure is set by the test. LocalServer answers once with a fixed text, held back by a gate if
// asked, while StreamingServer promises a large body and then floods or stalls. Each server
// listens before its constructor returns, serves one client on its own thread and joins that
// thread when destroyed. The tests wait for a request with a fixed bound, so one that never
// finishes fails the test instead of hanging it.
constexpr auto kGenerous = std::chrono::seconds(20);

// A one-shot HTTP server on 127.0.0.1: accepts one connection, reads the request head, optionally
// waits for Release(), sends `reply` and closes.
class LocalServer {
 public:
  explicit LocalServer(std::string reply, bool gated = false) : _reply(std::move(reply)), _gated(gated) {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one, for Url().
    addr.sin_port = 0;
    if (bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(_fd, 1) != 0) {
      ADD_FAILURE() << "cannot listen";
      return;
    }
    socklen_t len = sizeof addr;
    getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, when the socket already listens: a client may connect before Serve reaches
    // accept, and the kernel queues it.
    _thread = std::thread([this] { Serve(); });
  }
  ~LocalServer() {
    // Must come before the join, since a gated Serve may still be waiting and the join would then
    // never return.
    Release();
    shutdown(_fd, SHUT_RDWR);  // unblocks accept if no client ever came
    if (_thread.joinable()) _thread.join();
    // Closed only after the join, so the descriptor cannot be reused while Serve may still call
    // accept on it.
    close(_fd);
  }
  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }
  void Release() {
    // A second set_value on a promise throws, and both a test and the destructor may call Release;
    // call_once lets only the first through.
    std::call_once(_released, [&] { _gate.set_value(); });
  }
  // The request head as received (valid after the response was sent).
  std::string Request() {
    // The join is what allows reading _request without a lock, as Serve is its only writer. On a
    // gated server call Release() first, or this blocks forever.
    if (_thread.joinable()) _thread.join();
    return _request;
  }

 private:
  void Serve() {
    int c = accept(_fd, nullptr, nullptr);
    if (c < 0) return;
    char buf[4096];
    // Searches all the text gathered so far, so the blank line is found even when it is split
    // between two recv calls.
    while (_request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      _request.append(buf, static_cast<size_t>(n));
    }
    // Waits after reading the head, so the client has connected and sent its request but sees no
    // answer yet.
    if (_gated) _gate.get_future().wait();
    // MSG_NOSIGNAL turns a write to a client that has hung up into an error return; a SIGPIPE
    // would end the whole test process.
    send(c, _reply.data(), _reply.size(), MSG_NOSIGNAL);
    close(c);
  }

  std::string _reply;
  bool _gated;
  int _fd = -1;
  int _port = 0;
  std::string _request;
  std::promise<void> _gate;
  std::once_flag _released;
  std::thread _thread;
};

// Content-Length must match the five bytes of "hello". The spaces around the X-Custom value are
// there to be trimmed by the client.
const char* kOkReply =
    "HTTP/1.1 200 OK\r\n"
    "Date: Tue, 15 Nov 1994 08:12:31 GMT\r\n"
    "Content-Type: text/plain\r\n"
    "X-Custom:  spaced value \r\n"
    "Content-Length: 5\r\n"
    "Connection: close\r\n\r\n"
    "hello";

TEST(Http, GetReturnsStatusBodyAndHeadersCaseInsensitively) {
  LocalServer server(kOkReply);
  auto req = Http::Get(server.Url("/time?x=1"), {"X-Token: abc"});
  ASSERT_TRUE(req->Wait(kGenerous));
  const HttpResponse& r = req->Response();
  EXPECT_TRUE(r.done);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello");
  struct Case {
    const char* name;
    const char* value;
  };
  // "Dat" is a prefix of "Date" and must not match it. A header that is absent reads as an empty
  // string, so HasHeader is needed to tell the two apart.
  const Case cases[] = {{"Date", "Tue, 15 Nov 1994 08:12:31 GMT"},
                        {"DATE", "Tue, 15 Nov 1994 08:12:31 GMT"},
                        {"date", "Tue, 15 Nov 1994 08:12:31 GMT"},
                        {"x-custom", "spaced value"},
                        {"Content-Length", "5"},
                        {"Missing", ""},
                        {"Dat", ""}};
  for (const Case& c : cases) EXPECT_EQ(r.Header(c.name), c.value) << c.name;
  EXPECT_TRUE(r.HasHeader("DATE"));
  EXPECT_FALSE(r.HasHeader("Missing"));

  std::string head = server.Request();
  EXPECT_TRUE(head.starts_with("GET /time?x=1 HTTP/1.1\r\n")) << head;
  // The line breaks on both sides make sure the header stands as a whole line of its own.
  EXPECT_NE(head.find("\r\nX-Token: abc\r\n"), std::string::npos) << head;
}

TEST(Http, NotDoneUntilTheAnswerArrives) {
  LocalServer server(kOkReply, /*gated=*/true);
  auto req = Http::Get(server.Url());
  // The gate is still shut here, so these three checks cannot race with the reply.
  EXPECT_FALSE(req->IsDone());
  EXPECT_FALSE(req->Response().done);
  EXPECT_EQ(req->Response().body, "");
  server.Release();
  ASSERT_TRUE(req->Wait(kGenerous));
  EXPECT_TRUE(req->IsDone());
  EXPECT_EQ(req->Response().body, "hello");
}

TEST(Http, ErrorStatusIsNotOkButKeepsHeaders) {
  LocalServer server(
      "HTTP/1.1 404 Not Found\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 4\r\n"
      "Connection: close\r\n\r\ngone");
  auto req = Http::Get(server.Url());
  ASSERT_TRUE(req->Wait(kGenerous));
  const HttpResponse& r = req->Response();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 404);
  // The error text carries the status number, not the server's "Not Found", and the body is still
  // delivered.
  EXPECT_EQ(r.error, "HTTP 404");
  EXPECT_EQ(r.Header("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
  EXPECT_EQ(r.body, "gone");
}

TEST(Http, DeadPortGivesAnErrorWithinTheTimeout) {
  // Take a free port and close it again, so nothing listens there.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  int port = ntohs(addr.sin_port);
  close(fd);

  auto req = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/", {}, 1000, 2000);
  ASSERT_TRUE(req->Wait(kGenerous));
  const HttpResponse& r = req->Response();
  EXPECT_TRUE(r.done);
  EXPECT_FALSE(r.ok);
  // No status line ever came, so the status stays 0, which tells a failed connection from an error
  // reply such as 404.
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.headers.empty());
}

TEST(Http, SilentServerHitsTheTotalTimeout) {
  LocalServer server(kOkReply, /*gated=*/true);  // never released before the client gives up
  // The server takes the request but sends nothing, so only the client's own time limit can end
  // the wait.
  auto req = Http::Get(server.Url(), {}, 1000, 300);
  ASSERT_TRUE(req->Wait(kGenerous));
  EXPECT_FALSE(req->Response().ok);
  // Leaves out the first letter to match both "Timed out" and "timed out".
  EXPECT_NE(req->Response().error.find("imed out"), std::string::npos) << req->Response().error;
}

TEST(Http, OtherSchemesAreRefused) {
  // Many Linux systems have this file, so a client that followed file URLs would come back with a
  // body.
  auto req = Http::Get("file:///etc/hostname");
  ASSERT_TRUE(req->Wait(kGenerous));
  EXPECT_FALSE(req->Response().ok);
  EXPECT_FALSE(req->Response().error.empty());
  EXPECT_EQ(req->Response().body, "");
}

}  // namespace

namespace {

// Sends a reply head and then, by mode, an endless body as fast as the client takes it, or nothing
// more until the server goes (a body that stalls). Counts the body bytes it got out.
class StreamingServer {
 public:
  enum class Body { Endless, Stalls };
  explicit StreamingServer(Body body) : _body(body) {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(_fd, 4) != 0) {
      ADD_FAILURE() << "cannot listen";
      return;
    }
    socklen_t len = sizeof addr;
    getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  ~StreamingServer() {
    // Set before the join because the loop in Serve tests it each round; a stalling server notices
    // within about 20 ms. The shutdown below acts on the listening socket, so it ends a pending
    // accept, not a running transfer.
    _stop = true;
    shutdown(_fd, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    close(_fd);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
  size_t sent() const { return _sent; }

 private:
  void Serve() {
    int c = accept(_fd, nullptr, nullptr);
    if (c < 0) return;
    char buf[4096];
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    // Promises 64 x 1024 x 1024 bytes. The loop below does not count towards that length; it runs
    // until the client leaves or _stop is set.
    std::string head =
        "HTTP/1.1 200 OK\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 67108864\r\n\r\n";
    send(c, head.data(), head.size(), MSG_NOSIGNAL);
    std::string chunk(64 * 1024, 'x');
    while (!_stop) {
      if (_body == Body::Stalls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      ssize_t n = send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
      if (n <= 0) break;  // the client hung up
      // send may take only part of the chunk, so its return value is added, not the chunk size.
      _sent += static_cast<size_t>(n);
    }
    close(c);
  }

  Body _body;
  int _fd = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<size_t> _sent{0};
  std::thread _thread;
};

}  // namespace

TEST(Http, AHugeBodyIsCutAtItsCapAndTheTransferStops) {
  StreamingServer server(StreamingServer::Body::Endless);
  auto req = Http::Get(server.Url(), {}, 2000, 20000);
  ASSERT_TRUE(req->Wait(kGenerous));
  const HttpResponse& r = req->Response();
  // A body cut at the cap still counts as a success, with the headers intact.
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.Header("Date"), "Tue, 15 Nov 1994 08:12:31 GMT");
  EXPECT_LE(r.body.size(), HttpResponse::kMaxBodyBytes);
  // Gives a transfer that wrongly goes on the time to push the count past the limit below, which
  // is a quarter of the promised size.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // What the kernel's buffers took before the client hung up, not the 64 MB promised.
  EXPECT_LT(server.sent(), size_t{16} << 20);
}

TEST(Http, HeadersFollowedByAStalledBodyStillAnswer) {
  StreamingServer server(StreamingServer::Body::Stalls);
  auto req = Http::Get(server.Url(), {}, 1000, 1500);
  ASSERT_TRUE(req->Wait(kGenerous));
  const HttpResponse& r = req->Response();
  // Unlike a server that stays silent, one that sent its full head gives a successful reply, even
  // though the body never came.
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.Header("Date"), "Tue, 15 Nov 1994 08:12:31 GMT");
}

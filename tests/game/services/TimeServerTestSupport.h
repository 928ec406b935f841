// SPDX-License-Identifier: MIT
#pragma once
// A small HTTP time server on 127.0.0.1 for the network-time tests: every request gets a reply with
// a Date header from the server's own clock (real time moved by an offset), or, by mode, no Date, an
// unreadable one, an error status, a reply only after a delay, or no reply at all until the server
// stops. Each connection is served on its own thread; the destructor ends them all.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testnet {

class LocalTimeServer {
 public:
  enum class Mode { Answer, NoDate, Error500, Silent };

  LocalTimeServer() {
    _fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(_fd, 16) != 0) return;
    socklen_t len = sizeof addr;
    getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    _accept = std::thread([this] { AcceptLoop(); });
  }
  ~LocalTimeServer() {
    {
      std::lock_guard lock(_m);
      _stop = true;
    }
    _cv.notify_all();
    if (_accept.joinable()) _accept.join();
    for (std::thread& t : _workers) t.join();
    close(_fd);
  }

  bool listening() const { return _port != 0; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

  // The server's clock runs `seconds` ahead of real time (behind when negative).
  void SetOffset(int64_t seconds) { _offset = seconds; }
  // Sends this Date text instead of the clock's (empty: the clock again).
  void SetDateText(const std::string& text) {
    std::lock_guard lock(_m);
    _dateText = text;
  }
  void SetMode(Mode m) { _mode = m; }
  void SetDelayMs(int ms) { _delayMs = ms; }
  int requests() const { return _requests; }

  // The standard HTTP form of a Unix time: "Sun, 06 Nov 1994 08:49:37 GMT".
  static std::string HttpDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buf;
  }
  int64_t Now() const { return static_cast<int64_t>(std::time(nullptr)) + _offset; }

 private:
  void AcceptLoop() {
    for (;;) {
      {
        std::lock_guard lock(_m);
        if (_stop) return;
      }
      pollfd p{_fd, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      int c = accept(_fd, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard lock(_m);
      _workers.emplace_back([this, c] { Serve(c); });
    }
  }

  void Serve(int c) {
    std::string request;
    char buf[2048];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd p{c, POLLIN, 0};
      if (poll(&p, 1, 2000) <= 0) break;
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    ++_requests;
    Mode mode = _mode;
    std::unique_lock lock(_m);
    if (mode == Mode::Silent) {
      _cv.wait(lock, [&] { return _stop; });
    } else if (_delayMs > 0) {
      _cv.wait_for(lock, std::chrono::milliseconds(_delayMs), [&] { return _stop; });
    }
    std::string date = _dateText.empty() ? HttpDate(Now()) : _dateText;
    lock.unlock();
    std::string reply;
    if (mode == Mode::Error500)
      reply = "HTTP/1.1 500 Internal Server Error\r\nDate: " + date + "\r\n";
    else
      reply = "HTTP/1.1 200 OK\r\n" + (mode == Mode::NoDate ? std::string() : "Date: " + date + "\r\n");
    reply += "Content-Length: 0\r\nConnection: close\r\n\r\n";
    if (mode != Mode::Silent) send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(c);
  }

  int _fd = -1;
  int _port = 0;
  std::atomic<int64_t> _offset{0};
  std::atomic<Mode> _mode{Mode::Answer};
  std::atomic<int> _delayMs{0};
  std::atomic<int> _requests{0};
  std::string _dateText;
  bool _stop = false;
  std::mutex _m;
  std::condition_variable _cv;
  std::thread _accept;
  std::vector<std::thread> _workers;
};

// An address where nothing listens: a port bound and never listened on, held for the whole test
// process so that no other test's server (tests run side by side) can be given it and answer.
inline std::string DeadUrl() {
  static const int port = [] {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return static_cast<int>(ntohs(addr.sin_port));  // fd stays open: connections are refused
  }();
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace testnet

// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
  // The most of a body that is kept: the transfer stops once it is reached.
  static constexpr size_t kMaxBodyBytes = 4096;

  bool done = false;
  // A transfer that completed with a status below 400. Otherwise `error` tells why: the transport's
  // message, or "HTTP <status>" for an error status (whose headers and body are still kept).
  bool ok = false;
  long status = 0;
  std::string error;
  std::string body;  // at most kMaxBodyBytes of it
  // In arrival order, names as sent; only the final response's headers (not those of a 100 Continue).
  std::vector<std::pair<std::string, std::string>> headers;

  // First header whose name matches without regard to case; "" if none.
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
};

// One request in flight: on the desktop on its own worker thread, in a browser in the page's fetch,
// answered between frames. Either keeps the request alive, so dropping the last handle early is safe.
class HttpRequest {
 public:
  bool IsDone() const { return _done.load(std::memory_order_acquire); }
  // The result once IsDone(); before that an empty, not-done response.
  const HttpResponse& Response() const;
  // Blocks up to `timeout` for completion; true if done. For tools and tests, never the frame loop.
  bool Wait(std::chrono::milliseconds timeout) const;
  // Completes the request; the platform's transport calls it once, from any thread.
  void Finish(HttpResponse r);

 private:
  HttpResponse _response;
  std::atomic<bool> _done{false};
  mutable std::mutex _mutex;
  mutable std::condition_variable _cv;
};

struct Http {
  // Asynchronous GET. `headers` are raw "Name: value" lines. Only http and https are allowed; TLS
  // certificates and host names are verified; redirects are not followed. At most
  // HttpResponse::kMaxBodyBytes of the body are kept and the transfer stops there, so a huge or
  // endless body costs nothing; once the final headers have arrived, a body that stalls past the
  // total time-out still gives a complete response (status and headers, the body so far). Each
  // call is one transfer: callers that poll keep one pending at a time.
  // In a browser the page's fetch serves it: a relative URL names the page's own host, the
  // browser's rules for other origins (CORS) and redirects apply, and nothing is cached.
  static std::shared_ptr<HttpRequest> Get(const std::string& url, std::vector<std::string> headers = {},
                                          int connectTimeoutMs = 5000, int totalTimeoutMs = 10000);
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/io/Http.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Comparing sizes first keeps std::equal, which gets no end for `b`, from reading past it.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char may hold.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return {};
}

bool HttpResponse::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& kv) { return EqualsNoCase(kv.first, name); });
}

const HttpResponse& HttpRequest::Response() const {
  static const HttpResponse kPending;
  // Before completion `_response` is not touched, since Finish may be writing it on another
  // thread.
  return IsDone() ? _response : kPending;
}

bool HttpRequest::Wait(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(_mutex);
  return _cv.wait_for(lock, timeout, [&] { return IsDone(); });
}

void HttpRequest::Finish(HttpResponse r) {
  r.done = true;
  {
    // Without the lock, completion could slip between Wait's check and its sleep, losing the
    // wake-up.
    std::lock_guard lock(_mutex);
    _response = std::move(r);
    // Stored after `_response`: the release pairs with IsDone's acquire, so lock-free readers see
    // it whole.
    _done.store(true, std::memory_order_release);
  }
  _cv.notify_all();
}

}  // namespace engine

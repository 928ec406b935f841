// SPDX-License-Identifier: MIT
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

#include "engine/io/Http.h"

// The desktop's HTTP: libcurl, each request on its own worker thread.
namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// One transfer's state, shared by the callbacks.
struct Transfer {
  HttpResponse r;
  bool interim = false;      // the headers being read belong to a 1xx response
  bool headersDone = false;  // the final response's headers have all arrived
  bool bodyFull = false;     // the body reached its cap and the transfer was stopped
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  const size_t room = HttpResponse::kMaxBodyBytes - std::min(t->r.body.size(), HttpResponse::kMaxBodyBytes);
  t->r.body.append(data, std::min(n, room));
  if (n <= room) return n;
  t->bodyFull = true;
  return CURL_WRITEFUNC_ERROR;  // the rest is not wanted: stop the transfer here
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  // A new status line starts a new response (after 100 Continue): keep the final one's headers only.
  if (line.starts_with("HTTP/")) {
    t->r.headers.clear();
    size_t sp = line.find(' ');
    t->interim = sp != std::string_view::npos && sp + 1 < line.size() && line[sp + 1] == '1';
    t->headersDone = false;
    return size * count;
  }
  if (Trim(line).empty()) {
    if (!t->interim) t->headersDone = true;
    return size * count;
  }
  size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    t->r.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                              std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse Perform(const std::string& url, const std::vector<std::string>& headers, int connectTimeoutMs,
                     int totalTimeoutMs) {
  Transfer t;
  HttpResponse& r = t.r;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "cannot start the HTTP client";
    return r;
  }
  curl_slist* list = nullptr;
  for (const auto& h : headers) list = curl_slist_append(list, h.c_str());

  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot be used for time-outs off the main thread
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  if (list) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);

  CURLcode code = curl_easy_perform(curl);
  // Once the final headers are in, a body cut at its cap or one that stalls past the time-out still
  // leaves a complete answer: the headers are what is wanted.
  const bool answered =
      code == CURLE_OK || (t.headersDone && ((code == CURLE_WRITE_ERROR && t.bodyFull) ||
                                             code == CURLE_OPERATION_TIMEDOUT || code == CURLE_PARTIAL_FILE));
  if (answered) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    if (r.status >= 400) {
      r.error = "HTTP " + std::to_string(r.status);
    } else {
      r.ok = true;
    }
  } else {
    r.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
    r.headers.clear();
    r.body.clear();
  }
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return r;
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, std::vector<std::string> headers,
                                       int connectTimeoutMs, int totalTimeoutMs) {
  GlobalInit();
  auto request = std::make_shared<HttpRequest>();
  std::thread([request, url, headers = std::move(headers), connectTimeoutMs, totalTimeoutMs] {
    request->Finish(Perform(url, headers, connectTimeoutMs, totalTimeoutMs));
  }).detach();
  return request;
}

}  // namespace engine

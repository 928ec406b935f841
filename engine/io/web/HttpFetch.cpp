// SPDX-License-Identifier: MIT
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <string_view>

#include "engine/io/Http.h"

// The browser's HTTP: emscripten_fetch on the page's main thread, answered by callbacks between
// frames. The browser applies its own rules: another origin answers only with CORS (and shows its
// Date header only when it exposes it), and redirects are followed by the browser. Nothing is
// cached on either side: the request asks for a fresh answer and fetch keeps no copy.
namespace engine {
namespace {

struct InFlight {
  std::shared_ptr<HttpRequest> request;
  std::vector<std::string> headerStrings;  // owned storage for the name/value pointers below
  std::vector<const char*> headerPointers;
};

void ReadHeaders(emscripten_fetch_t* fetch, HttpResponse& r) {
  size_t length = emscripten_fetch_get_response_headers_length(fetch);
  if (length == 0) return;
  std::string all(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, all.data(), all.size());
  all.resize(std::strlen(all.c_str()));
  std::string_view rest(all);
  while (!rest.empty()) {
    size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    r.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
}

void Done(emscripten_fetch_t* fetch) {
  auto* flight = static_cast<InFlight*>(fetch->userData);
  HttpResponse r;
  r.status = fetch->status;
  if (fetch->status > 0) {
    ReadHeaders(fetch, r);
    if (fetch->data && fetch->numBytes > 0) r.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    if (fetch->status >= 400)
      r.error = "HTTP " + std::to_string(fetch->status);
    else
      r.ok = true;
  } else {
    // The browser tells a page no more than this: refused, unreachable, timed out, or another
    // origin without CORS.
    r.error = "no answer (network error, time-out, or another origin without CORS)";
  }
  flight->request->Finish(std::move(r));
  emscripten_fetch_close(fetch);
  delete flight;
}

bool SchemeAllowed(const std::string& url) {
  size_t colon = url.find(':');
  size_t slash = url.find('/');
  if (colon == std::string::npos || (slash != std::string::npos && slash < colon)) return true;  // relative
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https";
}

}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, std::vector<std::string> headers, int,
                                       int totalTimeoutMs) {
  auto request = std::make_shared<HttpRequest>();
  const bool canFetch = EM_ASM_INT({ return typeof XMLHttpRequest != 'undefined' ? 1 : 0; });
  if (!canFetch || !SchemeAllowed(url)) {
    HttpResponse r;
    r.error = canFetch ? "only http and https are allowed" : "no HTTP client here (not a browser)";
    request->Finish(std::move(r));
    return request;
  }
  auto* flight = new InFlight{request, {}, {}};
  headers.push_back("Cache-Control: no-cache");
  for (const std::string& h : headers) {
    size_t colon = h.find(':');
    if (colon == std::string::npos) continue;
    std::string value = h.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    flight->headerStrings.push_back(h.substr(0, colon));
    flight->headerStrings.push_back(value);
  }
  for (const std::string& s : flight->headerStrings) flight->headerPointers.push_back(s.c_str());
  flight->headerPointers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attr.timeoutMSecs = static_cast<unsigned long>(totalTimeoutMs > 0 ? totalTimeoutMs : 0);
  attr.requestHeaders = flight->headerPointers.data();
  attr.userData = flight;
  attr.onsuccess = Done;
  attr.onerror = Done;
  emscripten_fetch(&attr, url.c_str());
  return request;
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "game/services/WebTime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <string_view>

#include "engine/io/CalendarTime.h"
#include "engine/io/Debug.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "game/progress/TrustedClock.h"
#include "game/services/NetworkClock.h"

namespace game {

namespace {

using engine::Debug;

// Turns the Date header of a time server's answer into an instant or a local calendar time, and
// runs the fetch that a pop-up window makes for it. ReadGmt picks a form from markers in the text
// and ParseExact walks the text with a Reader; FormattingGMT and InstantOf turn that one reading
// into local time or Unix seconds. FetchWebTime is a coroutine that leaves early when network time
// is off or no request can be had. Otherwise it waits for the shared request and sets its fields
// from TrustedClock before it calls back.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// `what` must not be empty: an empty text is found at every position and the loop would not end.
void EraseAll(std::string& s, std::string_view what) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// A strict left-to-right reader of one date text.
class Reader {
 public:
  explicit Reader(std::string_view s) : _s(s) {}
  bool Literal(std::string_view lit) {
    // Near the end substr gives a shorter piece, so this length check keeps the loop below from
    // reading past the text.
    if (_s.substr(_at, lit.size()).size() != lit.size()) return false;
    for (size_t i = 0; i < lit.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(_s[_at + i])) !=
          std::toupper(static_cast<unsigned char>(lit[i])))
        return false;
    // The position moves only on a full match. Name relies on this to try one name after another
    // from the same place.
    _at += lit.size();
    return true;
  }
  // Exactly `n` digits.
  bool Digits(int n, int& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
      if (_at >= _s.size() || !std::isdigit(static_cast<unsigned char>(_s[_at]))) return false;
      // "49" gives 4, then 4 * 10 + 9 = 49. On a failure the digits already read stay consumed, so
      // the caller has to give up the whole text.
      out = out * 10 + (_s[_at++] - '0');
    }
    return true;
  }
  // One to `most` digits, as many as there are.
  bool SomeDigits(int most, int& out) {
    int n = 0;
    out = 0;
    while (n < most && _at < _s.size() && std::isdigit(static_cast<unsigned char>(_s[_at]))) {
      out = out * 10 + (_s[_at++] - '0');
      ++n;
    }
    return n > 0;
  }
  // The index of the first of `names` that comes next (three letters, any case).
  template <size_t N>
  bool Name(const std::array<const char*, N>& names, int& index) {
    for (size_t i = 0; i < N; ++i)
      if (Literal(names[i])) {
        index = static_cast<int>(i);
        return true;
      }
    return false;
  }
  bool Peek(char c) const { return _at < _s.size() && _s[_at] == c; }
  bool AtEnd() const { return _at == _s.size(); }

 private:
  std::string_view _s;
  size_t _at = 0;
};

// The order matters: Sunday is 0, as in the weekday sum in ParseExact, and January is 0, so a
// month index needs 1 added.
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

enum class Form { FixedGmt, NumericZone };

// "ddd, dd MMM yyyy HH:mm:ss" then " GMT" or " zzz" (+hh:mm, +hhmm); the instant in Unix seconds.
// The day name must be the date's own.
std::optional<int64_t> ParseExact(const std::string& text, Form form, std::string& why) {
  Reader r(text);
  int dow = 0, day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  // The reads run left to right and stop at the first mismatch. Each field has a fixed width, so
  // "6 Nov" without its leading zero is refused.
  if (!r.Name(kDays, dow) || !r.Literal(", ") || !r.Digits(2, day) || !r.Literal(" ") ||
      !r.Name(kMonths, month) || !r.Literal(" ") || !r.Digits(4, year) || !r.Literal(" ") ||
      !r.Digits(2, hour) || !r.Literal(":") || !r.Digits(2, minute) || !r.Literal(":") ||
      !r.Digits(2, second) || !r.Literal(" ")) {
    why = "not of the form \"ddd, dd MMM yyyy HH:mm:ss\"";
    return std::nullopt;
  }
  int offsetMinutes = 0;
  if (form == Form::FixedGmt) {
    if (!r.Literal("GMT")) {
      why = "no GMT after the time";
      return std::nullopt;
    }
  } else {
    // Literal consumes the sign it matches; 0 means that neither sign was there.
    int sign = r.Literal("+") ? 1 : (r.Literal("-") ? -1 : 0);
    int oh = 0, om = 0;
    if (sign == 0 || !r.SomeDigits(2, oh)) {
      why = "no zone offset after the time";
      return std::nullopt;
    }
    // The colon is optional: "+08:00" and "+0800" both give 8 hours and 0 minutes, and "+8:00"
    // passes too because the hour may be a single digit.
    if (r.Peek(':')) r.Literal(":");
    if (!r.Digits(2, om) || oh > 14 || om > 59) {
      why = "a zone offset out of form";
      return std::nullopt;
    }
    // The sign covers the minutes as well: "-03:30" is -(3 * 60 + 30) = -210.
    offsetMinutes = sign * (oh * 60 + om);
  }
  if (!r.AtEnd()) {
    why = "text after the date";
    return std::nullopt;
  }
  // Digits checks only the width of a field, so a date such as 31 February gets this far and has
  // to be turned down here.
  std::optional<DateTime> civil = DateTime::Make(year, month + 1, day, hour, minute, second);
  if (!civil) {
    why = "no such date";
    return std::nullopt;
  }
  int64_t days = civil->Date().ToSeconds() / 86400;
  // Day 0 has to give 4, Thursday. 6 November 1994 is day 9075: 9075 % 7 = 3, and (3 + 7 + 4) % 7
  // = 0, Sunday. The added 7 keeps the sum positive for days before 1970.
  int weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  if (weekday != dow) {
    why = "the day name does not match the date";
    return std::nullopt;
  }
  // Local time is ahead of UTC by the offset, so it is subtracted: 08:49:37 +0800 is 00:49:37 UTC.
  return civil->ToSeconds() - offsetMinutes * 60;
}

}  // namespace

std::string WebTime::ServerUrl() {
  return engine::Settings::Get(engine::ServiceKeys::kTimeServerUrl);
}

std::string WebTime::LoggableAddress(const std::string& url) {
  size_t scheme = url.find("://");
  size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  // Cutting at the first of these leaves out the path, query and fragment; the port stays with the
  // host.
  size_t hostEnd = url.find_first_of("/?#", hostStart);
  std::string authority =
      url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  // The last '@' is the one that counts, so a password with an '@' in it is removed whole.
  if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  return url.substr(0, hostStart) + authority;
}

DateTime WebTime::LocalFromUnix(int64_t unixSeconds) {
  return TrustedClock::LocalOf(unixSeconds);
}

int64_t WebTime::UnixFromLocal(const DateTime& local) {
  return TrustedClock::UtcOfLocal(local);
}

namespace {
// The header read as an instant, or, with neither marker, as a calendar time of the game's own
// forms (no zone).
struct Read {
  // At most one of the two is set; both empty means that the text could not be read.
  std::optional<int64_t> instant;
  std::optional<DateTime> plain;
};
Read ReadGmt(std::string gmt) {
  std::optional<Form> form;
  if (gmt.find("+0") != std::string::npos) {
    // "GMT+08:00" becomes "+08:00". Without this the check below would find GMT, switch to the
    // fixed form and refuse the offset as text after the date.
    EraseAll(gmt, "GMT");
    form = Form::NumericZone;
  }
  if (Upper(gmt).find("GMT") != std::string::npos) form = Form::FixedGmt;

  std::string why;
  if (form) {
    if (std::optional<int64_t> instant = ParseExact(gmt, *form, why)) return Read{instant, std::nullopt};
  } else if (std::optional<DateTime> plain = DateTime::Parse(gmt)) {
    return Read{std::nullopt, plain};
  } else {
    why = "not a date";
  }
  // `gmt` is logged as it stands now, so a numeric-zone text appears without its "GMT".
  Debug::LogError("\"" + gmt + "\": " + why);
  Debug::LogError("时间转换错误...");
  return {};
}
}  // namespace

std::optional<DateTime> WebTime::FormattingGMT(std::string gmt) {
  Read r = ReadGmt(std::move(gmt));
  if (r.instant) return LocalFromUnix(*r.instant);
  // An unreadable text ends here too: `plain` is then empty, and so is the result.
  return r.plain;
}

std::optional<int64_t> WebTime::InstantOf(std::string gmt) {
  Read r = ReadGmt(std::move(gmt));
  if (r.instant) return r.instant;
  if (r.plain) return UnixFromLocal(*r.plain);
  return std::nullopt;
}

void WebTimePop::Failed(const engine::Ref<engine::GameObject>& noNetObject) {
  // The words are set before the object is shown.
  NoNetworkWords(false);
  if (noNetObject) noNetObject->SetActive(true);
}

// The object and the callback are taken by value because the coroutine uses them after it has been
// suspended, when the caller's own may be gone.
engine::Routine WebTimePop::FetchWebTime(engine::Ref<engine::GameObject> noNetObject,
                                         std::function<void()> callback, bool logCompletion) {
  if (!NetworkClock::Enabled()) {
    Debug::Log("network time is off: the time server is not asked");
    if (fetching) fetching->SetActive(false);
    NoNetworkWords(true);
    if (noNetObject) noNetObject->SetActive(true);
    co_return;
  }
  const std::string url = WebTime::ServerUrl();
  Debug::Log("开始获取服务器时间... 获取地址是: " + WebTime::LoggableAddress(url));
  // Device time stands in until an answer comes. `_todayUtc` is not touched here, so the two name
  // the same instant only after a successful fetch.
  _today = DateTime::Now();
  // One request for the whole game at a time: a window that asks every second shares the one out.
  std::shared_ptr<engine::HttpRequest> request = TrustedClock::Request();
  if (!request) {
    Debug::LogWarning("network time: no time server");
    if (fetching) fetching->SetActive(false);
    Failed(noNetObject);
    co_return;
  }
  // True only while the routine is suspended on the request; each way out below comes after it is
  // cleared.
  _fetchPending = true;
  co_await request;
  _fetchPending = false;
  if (logCompletion) Debug::Log("网络请求完成，获得时间");
  if (fetching) fetching->SetActive(false);

  const engine::HttpResponse& response = request->Response();
  if (!response.done || !response.error.empty()) {
    Debug::LogWarning("network time: " +
                      (response.error.empty() ? std::string("no answer") : response.error));
    TrustedClock::Take(request);
    Failed(noNetObject);
    co_return;
  }
  std::string value = response.Header("DATE");
  // A header that is present but empty counts as missing.
  if (!response.HasHeader("DATE") || value.empty()) {
    Debug::LogError("没有获取到key为DATE对应的Value值...");
    TrustedClock::Take(request);
    Failed(noNetObject);
    co_return;
  }
  // An unreadable date, or one before the game was built, is no answer (never the year 1).
  if (!TrustedClock::Take(request, [](const std::string& v) { return WebTime::InstantOf(v); })) {
    Failed(noNetObject);
    co_return;
  }
  // Both values come from one reading of the trusted clock, not from the header text, so they name
  // the same instant.
  _todayUtc = TrustedClock::NowUtc();
  _today = TrustedClock::LocalOf(_todayUtc);
  Debug::Log(value + " ，转换后的网络时间：" + _today.ToString());
  Debug::Log("网络时间转时间戳：" + std::to_string(_todayUtc));
  // Nothing in this routine clears it, so a later fetch that fails leaves it true. It is set
  // before the callback, which can already rely on it.
  _answered = true;
  if (noNetObject) noNetObject->SetActive(false);  // the network is back
  if (callback) callback();
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/services/LocalAccountSdk.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/io/OpenUrl.h"
#include "engine/io/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/localization/LocalText.h"
#include "game/progress/TrustedClock.h"
#include "game/services/AccountService.h"
#include "game/services/IdentityNumber.h"
#include "game/services/NetworkClock.h"
#include "game/services/PlayTimeRules.h"

namespace game {

namespace {

std::string NewObjectId() {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id(24, '0');
  // 16 divides the generator's 64-bit range evenly, so each hex digit is equally likely.
  for (char& c : id) c = kHex[gen() % 16];
  return id;
}

// Strips spaces and tabs only. "  Li " has a = 2 and b = 3, giving two characters; a string of
// blanks gives an empty one, which Submit refuses as no name.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The form sits on a canvas of its own above every scene canvas.
constexpr int kFormSortingOrder = 950;

}  // namespace

std::filesystem::path LocalAccountSdk::StorePath() {
  return engine::DataFolder::Path() / kStoreFile;
}

namespace {
// A sign-in that could not be stored (the data folder cannot be written) holds for the run.
std::optional<LocalAccountSdk::Record> g_heldSignIn;
}  // namespace

// Returns the stored sign-in or nothing. When the file is missing or cannot be read, the answer is
// the record held in memory, which is empty unless a Save failed during this run. Any other status
// but Ok goes on with a null value and ends as a broken sign-in.
std::optional<LocalAccountSdk::Record> LocalAccountSdk::Load() {
  engine::Files::ReadResult read = engine::Files::Read(StorePath(), 64 * 1024);
  if (read.status == engine::Files::ReadStatus::Missing || read.status == engine::Files::ReadStatus::Failed)
    return g_heldSignIn;
  // With exceptions off, bad JSON gives a discarded value; that is no object, so the test below
  // catches it along with wrongly shaped data.
  nlohmann::json j = read.status == engine::Files::ReadStatus::Ok
                         ? nlohmann::json::parse(read.text, nullptr, false)
                         : nlohmann::json();
  // These two fields may be absent and then read as empty, but must not have another type: j.value
  // would throw on a number.
  auto stringOrAbsent = [&](const char* key) { return !j.contains(key) || j[key].is_string(); };
  if (!j.is_object() || !j.contains("objectId") || !j["objectId"].is_string() || !j.contains("birth") ||
      !j["birth"].is_string() || !stringOrAbsent("nickname") || !stringOrAbsent("idNumber")) {
    // A broken sign-in is kept for the player to look at, and the player signs in again.
    std::string why =
        read.status == engine::Files::ReadStatus::Ok ? "not a sign-in this game stored" : read.error;
    auto aside = engine::Files::MoveAside(StorePath());
    engine::Debug::LogWarning("Account: the stored sign-in cannot be read (" + why + ")" +
                              (aside ? "; kept as " + aside->filename().string() : std::string()) +
                              "; signed out");
    return std::nullopt;
  }
  std::optional<DateTime> birth = DateTime::Parse(j["birth"].get<std::string>());
  if (!birth) return std::nullopt;
  Record r;
  r.objectId = j["objectId"].get<std::string>();
  r.nickname = j.value("nickname", "");
  r.maskedId = j.value("idNumber", "");
  r.birth = *birth;
  return r;
}

// Writes the birth date as 2010-06-05, the form Load parses again. A successful write drops the
// held record, so the file alone counts; a failed one keeps the record in memory and returns
// false, which Submit treats as a warning and not as a failed sign-in.
bool LocalAccountSdk::Save(const Record& r) {
  nlohmann::ordered_json j;
  j["objectId"] = r.objectId;
  j["nickname"] = r.nickname;
  j["birth"] = fmt::format("{:04}-{:02}-{:02}", r.birth.year, r.birth.month, r.birth.day);
  j["idNumber"] = r.maskedId;
  std::string error;
  if (engine::Files::WriteAtomic(StorePath(), engine::JsonText(j, 2) + "\n", &error)) {
    g_heldSignIn.reset();
    return true;
  }
  engine::Debug::LogError("Account: the sign-in could not be stored: " + error + "; it holds for this run");
  g_heldSignIn = r;
  return false;
}

AccountUser LocalAccountSdk::UserOf(const Record& r) {
  AccountUser u;
  u.objectId = r.objectId;
  u.fields["nickname"] = r.nickname;
  u.fields["avatar"] = "";
  return u;
}

// The form and the watch call back into this service: they go with it.
LocalAccountSdk::~LocalAccountSdk() {
  if (_form) {
    // The callbacks capture this, so they are cleared before the object is handed to Destroy; a
    // component that still runs in between then has nothing to call.
    if (auto* f = _form->GetComponentInChildren<AccountForm>(true))
      f->onSubmit = nullptr, f->onCancel = nullptr;
    engine::Destroy(*_form);
  }
  if (_watch) {
    if (auto* w = _watch->GetComponent<PlayTimeWatch>()) w->onEnd = nullptr;
    engine::Destroy(*_watch);
  }
  if (_wait) {
    if (auto* w = _wait->GetComponent<TrustedTimeWait>()) w->done = nullptr;
    engine::Destroy(*_wait);
  }
}

void LocalAccountSdk::Init(const AccountConfig&) {
  // Nothing to reach: this service lives on the device. The network clock starts early, so the
  // play-time check has it by the time the player has signed in.
  TrustedClock::Request();
}

void LocalAccountSdk::InitPlayTime(const PlayTimeConfig&, PlayTimeCallback callback) {
  _playTime = std::move(callback);
}

// The closure carries its own copy of the callback, so a later InitPlayTime does not change who
// hears this report. With no callback set, the report is dropped.
void LocalAccountSdk::Report(int code, const std::string& message) {
  if (!_playTime) return;
  AccountService::Deliver([cb = _playTime, code, message] { cb(code, message); });
}

namespace {
// The trusted clock, but never trusted while network time is off: the device's clock is then all
// there is, whatever answer came before.
TrustedClock::Reading PlayNow() {
  TrustedClock::Reading r = TrustedClock::Now();
  r.trusted = r.trusted && NetworkClock::Enabled();
  return r;
}
// Why a minor cannot be let in without the network's time.
std::string NoTimeWords() {
  if (!NetworkClock::Enabled())
    return Local("Sdk_MinorNoNetTime", "网络时间已关闭，未成年人无法进入游戏，请在设置中开启网络时间");
  return Local("Sdk_NoTime", "无法获取网络时间，请连接网络后再试");
}
// A first guess on whatever clock is at hand, used to choose between deciding now and waiting. The
// decision itself works out the age again from PlayNow.
int AgeNow(const DateTime& birth) {
  return IdentityNumber::AgeOn(birth, TrustedClock::Beijing());
}
}  // namespace

// Decides whether the stored sign-in still holds. Whatever happens, the answer goes through
// Deliver, with no user meaning signed out; the stored file is not removed when a minor is turned
// away, so a later call may accept it.
void LocalAccountSdk::GetCurrentUser(UserCallback done) {
  std::optional<Record> r = Load();
  if (!r) {
    AccountService::Deliver([done = std::move(done)] { done(std::nullopt); });
    return;
  }
  // The record is captured by value because this may run many frames later. The bool is ignored:
  // PlayNow is read afresh and already tells whether the time can be relied on.
  auto decide = [this, r = *r, done = std::move(done)](bool) {
    std::optional<AccountUser> user;
    const TrustedClock::Reading now = PlayNow();
    const DateTime beijing = TrustedClock::BeijingOf(now.utc);
    const int age = IdentityNumber::AgeOn(r.birth, beijing);
    // A minor's sign-in holds only inside an allowed hour on the network's clock; outside one (or
    // with no network time) the player signs in again and hears why not.
    if (age >= PlayTimeRules::kAdultAge) {
      user = UserOf(r);
      // The watch starts with no allowed hour seen. If the network's clock later shows a minor
      // outside the hours, the report is kTimeLimited and not kDurationLimit.
      if (!now.trusted) Watch(r.birth, false);  // checked again when the network answers
    } else if (now.trusted && PlayTimeRules::AllowedUntil(age, beijing)) {
      user = UserOf(r);
      Watch(r.birth, true);
    } else if (NetworkClock::Enabled()) {
      // The player hears why the stored sign-in does not hold (with network time off, the sign-in
      // itself says so).
      Report(PlayTimeCode::kTimeLimited,
             now.trusted ? Local("Sdk_MinorHours", "未成年人仅可在周五、周六、周日和法定节假日20时至21时游戏")
                         : NoTimeWords());
    }
    AccountService::Deliver([done, user] { done(user); });
  };
  // Waiting is only for someone who looks like a minor, with network time enabled but not yet
  // known. An adult by the clock at hand, or a device with network time off, is decided at once.
  if (NetworkClock::HasNetworkTime() || AgeNow(r->birth) >= PlayTimeRules::kAdultAge ||
      !NetworkClock::Enabled())
    decide(TrustedClock::HasAnswer());
  else
    WhenTimeKnown(std::move(decide));
}

// Only opens the form and keeps the callback; the login ends later, in Submit or in onCancel,
// whichever the player reaches.
void LocalAccountSdk::LoginWithPlatform(LoginCallback done) {
  if (_form) engine::Destroy(*_form);  // a second attempt replaces the first
  _pendingLogin = std::move(done);
  engine::Prefab form = engine::Prefabs::Get(kFormTemplate);
  if (!form) {
    // Without the form template nobody could ever submit or cancel, so the login ends here with an
    // error.
    AccountService::Deliver([done = std::move(_pendingLogin)] {
      done(std::nullopt, AccountError{-1, "no form"});
    });
    return;
  }
  engine::GameObject& canvas = engine::GameObject::Create("AccountFormCanvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>().sortingOrder = kFormSortingOrder;
  engine::GameObject& copy = engine::Instantiate(form, &canvas.transform);
  auto* f = copy.GetComponent<AccountForm>();
  _form = canvas;
  if (!f) return;
  f->onSubmit = [this](const std::string& nickname, const std::string& id) { return Submit(nickname, id); };
  f->onCancel = [this] {
    if (_form) engine::Destroy(*_form);
    if (LoginCallback done = std::move(_pendingLogin))
      AccountService::Deliver([done] {
        done(std::nullopt, AccountError{kLoginCancelled, Local("Sdk_Cancelled", "用户取消登录")});
      });
  };
}

// Returns the words to show in the form, or an empty string when the sign-in went through. A
// refused name or number returns before anything is stored and leaves the form open with
// _pendingLogin untouched, so the player can correct it and submit again.
std::string LocalAccountSdk::Submit(const std::string& nickname, const std::string& idNumber) {
  std::string name = Trim(nickname);
  if (name.empty()) return Local("Login_NoName", "请输入昵称");
  IdentityNumber::Result check = IdentityNumber::Check(idNumber, TrustedClock::Beijing());
  if (!check.ok()) return Local("Login_BadId", "身份证号不正确");
  Record r;
  r.objectId = NewObjectId();
  r.nickname = name;
  r.birth = check.birth;
  // The full number goes no further than this call; the record, and so the file, gets only the
  // masked form.
  r.maskedId = IdentityNumber::Masked(idNumber);
  if (!Save(r))  // held for the run; the player is told that progress is not being kept
    ToastManager::Instance().Show(
        Local("Toast_SaveFailed", "存储空间无法写入，游戏进度暂时无法保存，请检查存储空间"));
  engine::Debug::Log("Account: signed in " + r.objectId);
  // The form goes first and the callback is delivered afterwards with a copy of the user, so the
  // caller does not depend on the form.
  if (_form) engine::Destroy(*_form);
  if (LoginCallback done = std::move(_pendingLogin))
    AccountService::Deliver([done, user = UserOf(r)] { done(user, std::nullopt); });
  return {};
}

// An unknown key gives an empty string, the same as a field stored empty, such as avatar.
std::string LocalAccountSdk::GetUserField(const AccountUser& user, const std::string& key) {
  auto it = user.fields.find(key);
  return it != user.fields.end() ? it->second : std::string();
}

// Answers through Report and not through a return value: a success, a refusal, or first
// kWaitingForTime and then one of those two. A user id that does not match the stored sign-in is
// only logged, and no code is reported.
void LocalAccountSdk::StartPlayTime(const std::string& userId) {
  std::optional<Record> r = Load();
  if (!r || r->objectId != userId) {
    engine::Debug::LogWarning("Account: play time asked for a user who is not signed in");
    return;
  }
  const DateTime birth = r->birth;
  // Copies the birth date, so the decision needs no second Load when it runs after a wait. As in
  // GetCurrentUser, the bool is ignored in favour of PlayNow.
  auto decide = [this, birth](bool) {
    const TrustedClock::Reading now = PlayNow();
    const DateTime beijing = TrustedClock::BeijingOf(now.utc);
    const int age = IdentityNumber::AgeOn(birth, beijing);
    if (age >= PlayTimeRules::kAdultAge) {
      // Never held back by a missing answer; checked again when one comes.
      if (!now.trusted) Watch(birth, false);
      Report(PlayTimeCode::kLoginSuccess, Local("Sdk_Verified", "实名认证成功"));
    } else if (!now.trusted) {
      // A minor is never let in on the device's clock alone. This also covers the case where the
      // wait gave up without an answer.
      Report(PlayTimeCode::kTimeLimited, NoTimeWords());
    } else if (PlayTimeRules::CodeFor(age, beijing) == PlayTimeCode::kLoginSuccess) {
      // The watch starts inside an allowed hour, so when that hour ends the player hears that
      // today's time is up.
      Watch(birth, true);
      Report(PlayTimeCode::kLoginSuccess, Local("Sdk_Verified", "实名认证成功"));
    } else {
      Report(PlayTimeCode::kTimeLimited,
             Local("Sdk_MinorHours", "未成年人仅可在周五、周六、周日和法定节假日20时至21时游戏"));
    }
  };
  if (NetworkClock::HasNetworkTime() || AgeNow(birth) >= PlayTimeRules::kAdultAge ||
      !NetworkClock::Enabled()) {
    decide(NetworkClock::HasNetworkTime());
    return;
  }
  // Reported before the wait starts, so the player sees a reason for the delay; the final code
  // follows as a second report.
  Report(PlayTimeCode::kWaitingForTime, Local("Sdk_WaitingTime", "正在获取网络时间，请稍候"));
  WhenTimeKnown(std::move(decide));
}

// Keeps one watch at a time, on an object that survives scene changes. inAllowedHour seeds
// sawAllowedHour, which picks the words at the end: true means playing time ran out, false means
// the player should not have been let in at this hour.
void LocalAccountSdk::Watch(const DateTime& birth, bool inAllowedHour) {
  StopWatch();
  engine::GameObject& go = engine::GameObject::Create("PlayTimeWatch");
  engine::DontDestroyOnLoad(go);
  auto& w = go.AddComponent<PlayTimeWatch>();
  w.birth = birth;
  w.sawAllowedHour = inAllowedHour;
  w.onEnd = [this](bool sawAllowedHour) {
    if (sawAllowedHour)
      Report(PlayTimeCode::kDurationLimit,
             Local("Sdk_MinorTimeUp", "今日游戏时间已结束，请在下一个可游戏时段再来"));
    else
      Report(PlayTimeCode::kTimeLimited,
             Local("Sdk_MinorHours", "未成年人仅可在周五、周六、周日和法定节假日20时至21时游戏"));
  };
  _watch = go;
}

void LocalAccountSdk::StopWatch() {
  if (_watch) engine::Destroy(*_watch);
  _watch.reset();
}

// Keeps one wait at a time. The earlier wait's done is cleared before its object is destroyed, so
// only the newest continuation can run.
void LocalAccountSdk::WhenTimeKnown(std::function<void(bool trusted)> then) {
  if (_wait) {
    if (auto* w = _wait->GetComponent<TrustedTimeWait>()) w->done = nullptr;
    engine::Destroy(*_wait);
  }
  engine::GameObject& go = engine::GameObject::Create("TrustedTimeWait");
  engine::DontDestroyOnLoad(go);
  go.AddComponent<TrustedTimeWait>().done = std::move(then);
  _wait = go;
}

// The held record must go as well as the file, since Load falls back to it when the file is
// missing. The error_code form of remove does not throw, so a missing file is no problem.
void LocalAccountSdk::Logout() {
  StopWatch();
  g_heldSignIn.reset();
  std::error_code ec;
  std::filesystem::remove(StorePath(), ec);
}

void LocalAccountSdk::OpenReviewPage(const std::string& appId, std::function<void(bool opened)> done) {
  bool opened = false;
  std::string pattern = engine::Settings::Get(engine::ServiceKeys::kStoreReviewUrl);
  // Starts as the length test, and the loop can only turn it false: "12345" fails at once,
  // "12a456" at its third character, "123456" passes.
  bool digits = appId.size() == 6;
  for (char c : appId) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  if (!digits || pattern.empty()) {
    engine::Debug::LogWarning("Account: no store review page is set up");
  } else {
    std::string url = pattern;
    // The 3 is the length of "{0}". Only the first one is replaced, and an address without it is
    // opened as it stands.
    if (size_t at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, appId);
    opened = engine::OpenUrl::Open(url);
  }
  // Delivered on each path, with false when the id or the address pattern was refused and nothing
  // was opened.
  AccountService::Deliver([done = std::move(done), opened] { done(opened); });
}

void AccountForm::Start() {
  if (confirm) confirm->onClick.AddListener([this] { Confirm(); });
  if (cancel) cancel->onClick.AddListener([this] { Cancel(); });
  if (error) error->text.clear();
}

// An empty answer from onSubmit means success, so the error text changes only when there is a
// problem to show. A missing input field counts as empty text.
void AccountForm::Confirm() {
  if (!onSubmit) return;
  std::string problem = onSubmit(nickname ? nickname->text() : "", idNumber ? idNumber->text() : "");
  if (error && !problem.empty()) error->text = problem;
}

void AccountForm::Cancel() {
  if (onCancel) onCancel();
}

// Polls until the question is settled. An adult ends the watch without a report. A minor inside an
// allowed hour keeps it going and marks the hour as seen; on the first update where AllowedUntil
// gives nothing, onEnd is called and the watch destroys itself.
void PlayTimeWatch::Update() {
  const TrustedClock::Reading now = PlayNow();
  if (!now.trusted) return;  // only an adult by the device's clock is let in without an answer
  const DateTime beijing = TrustedClock::BeijingOf(now.utc);
  const int age = IdentityNumber::AgeOn(birth, beijing);
  if (age >= PlayTimeRules::kAdultAge) {
    onEnd = nullptr;
    engine::Destroy(gameObject());
    return;
  }
  if (PlayTimeRules::AllowedUntil(age, beijing)) {
    sawAllowedHour = true;
    return;
  }
  // Moved into a local first, so the report is made once even if another Update came before the
  // object is gone.
  if (auto end = std::move(onEnd)) end(sawAllowedHour);
  engine::Destroy(gameObject());
}

void TrustedTimeWait::Update() {
  // An answer ends the wait at once, and a request under way is left to finish. Otherwise a new
  // one is started, up to kAttempts in all; if Request refuses to start, the wait gives up
  // straight away with false.
  if (TrustedClock::HasAnswer()) return Finish(true);
  if (TrustedClock::Pending()) return;
  if (_attempts >= kAttempts || !TrustedClock::Request()) return Finish(false);
  ++_attempts;
}

// The continuation is moved into a local and called last, after the object is given up, because it
// may start a new watch or wait through the service. No member is touched after the call.
void TrustedTimeWait::Finish(bool trusted) {
  auto then = std::move(done);
  done = nullptr;
  engine::Destroy(gameObject());
  if (then) then(trusted);
}

}  // namespace game

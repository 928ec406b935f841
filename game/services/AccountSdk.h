// SPDX-License-Identifier: MIT
#pragma once
// The store platform's account SDK as the game uses it: sign-in, the minors' play-time service and
// the store's review page. PlatformAccount (the sign-in panel) and EvaluatePop talk only to this
// interface. An SDK may do its work on any thread, but it hands every result to its callback on the
// game thread (AccountService::Deliver), so callers never lock.
//
// Shipped: LocalAccountSdk (a sign-in form and the published minors' hours, on this device). Tests
// script their own. An Android build puts a bridge to the store's SDK behind the same interface.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace game {

struct AccountUser {
  std::string objectId;
  std::map<std::string, std::string> fields;  // "nickname", "avatar", ...

  // One line for the status label and the log; no personal numbers in it.
  std::string Describe() const;
};

struct AccountError {
  int code = 0;
  std::string message;
};

// The SDK's cancelled sign-in.
inline constexpr int kLoginCancelled = 80002;

// The play-time service's answers.
namespace PlayTimeCode {
inline constexpr int kLoginSuccess = 500;    // verified; play may go on
inline constexpr int kTimeLimited = 1030;    // a minor outside the hours minors may play
inline constexpr int kDurationLimit = 1050;  // a minor's time is up
// The local service's own: the check waits for the network time (the panel's status line says so).
inline constexpr int kWaitingForTime = 1000;
}  // namespace PlayTimeCode

struct AccountConfig {
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  std::string region = "CN";  // mainland China
};

struct PlayTimeConfig {
  bool useOwnLogin = true;  // the platform's own sign-in
  bool showSwitchAccount = false;
  std::string gameId;  // the client id
};

class AccountSdk {
 public:
  using PlayTimeCallback = std::function<void(int code, std::string message)>;
  using UserCallback = std::function<void(std::optional<AccountUser>)>;
  using LoginCallback = std::function<void(std::optional<AccountUser>, std::optional<AccountError>)>;

  virtual ~AccountSdk() = default;

  // 1. Configure and initialise.
  virtual void Init(const AccountConfig& config) = 0;
  // 2. The minors' play-time service; `callback` hears every code it reports from now on.
  virtual void InitPlayTime(const PlayTimeConfig& config, PlayTimeCallback callback) = 0;
  // 3. The signed-in user, or nothing.
  virtual void GetCurrentUser(UserCallback done) = 0;
  // 4. Sign in with the platform account: the user, or an error (kLoginCancelled when the player
  // gave up).
  virtual void LoginWithPlatform(LoginCallback done) = 0;
  // 5. A field of a user ("nickname", "avatar"); empty when it has none.
  virtual std::string GetUserField(const AccountUser& user, const std::string& key) = 0;
  // 6. Starts the play-time service for a signed-in user: it answers through the InitPlayTime
  // callback, now and whenever the player's allowed time ends.
  virtual void StartPlayTime(const std::string& userId) = 0;
  // 7. Signs out.
  virtual void Logout() = 0;
  // The store's review page of the app `appId`; `done` hears whether it opened.
  virtual void OpenReviewPage(const std::string& appId, std::function<void(bool opened)> done) = 0;
};

}  // namespace game

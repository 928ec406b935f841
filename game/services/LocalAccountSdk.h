// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/progress/DateTime.h"
#include "game/services/AccountSdk.h"

namespace game {

// The shipped account service: it signs the player in on this device with a form (a nickname and
// the identity number for real-name verification) and applies the published minors' hours
// (PlayTimeRules) on Beijing time taken from the trusted clock (TrustedClock). A minor's check
// waits for the network time and refuses the minor when none can be had; an adult is never held
// back by a missing answer (and is checked again when one comes). The sign-in is kept in
// "Account/account.json" in the data folder, replaced atomically; of the identity number it keeps only the
// date of birth and the masked form, so the number itself is never stored, logged or shown back. The review
// page is the "StoreReviewUrl" setting ("{0}" stands for the app id) opened in the system browser.
class LocalAccountSdk : public AccountSdk {
 public:
  static constexpr const char* kFormTemplate = "Prefabs/Dlg/AccountForm";
  static constexpr const char* kStoreFile = "Account/account.json";
  static constexpr size_t kMaxNickname = 16;

  ~LocalAccountSdk() override;

  void Init(const AccountConfig& config) override;
  void InitPlayTime(const PlayTimeConfig& config, PlayTimeCallback callback) override;
  void GetCurrentUser(UserCallback done) override;
  void LoginWithPlatform(LoginCallback done) override;
  std::string GetUserField(const AccountUser& user, const std::string& key) override;
  void StartPlayTime(const std::string& userId) override;
  void Logout() override;
  void OpenReviewPage(const std::string& appId, std::function<void(bool opened)> done) override;

  // The form's submission: empty when accepted (the user is stored and signed in), else the text
  // the form shows.
  std::string Submit(const std::string& nickname, const std::string& idNumber);

  struct Record {
    std::string objectId;
    std::string nickname;
    DateTime birth;
    std::string maskedId;
  };
  static std::filesystem::path StorePath();
  static std::optional<Record> Load();
  // False when the sign-in could not be stored (the data folder cannot be written): it is then held
  // in memory for the run, and Load gives it while no stored one can be read.
  static bool Save(const Record& record);

 private:
  static AccountUser UserOf(const Record& r);
  void Report(int code, const std::string& message);
  // Watches the signed-in player born on `birth` for as long as the game runs: outside a minor's
  // allowed hour the play-time service reports 1050 (1030 when no allowed hour was seen).
  void Watch(const DateTime& birth, bool inAllowedHour);
  void StopWatch();
  // Runs `then(trusted)` once the trusted clock has an answer or none can be had.
  void WhenTimeKnown(std::function<void(bool trusted)> then);

  PlayTimeCallback _playTime;
  LoginCallback _pendingLogin;
  engine::Ref<engine::GameObject> _form;
  engine::Ref<engine::GameObject> _watch;
  engine::Ref<engine::GameObject> _wait;
};

// The sign-in form of the local account service ("Prefabs/Dlg/AccountForm").
class AccountForm : public engine::Component {
 public:
  engine::Ref<engine::InputField> nickname;
  engine::Ref<engine::InputField> idNumber;
  engine::Ref<engine::Button> confirm;
  engine::Ref<engine::Button> cancel;
  engine::Ref<engine::Text> error;

  std::function<std::string(const std::string&, const std::string&)> onSubmit;  // error text or ""
  std::function<void()> onCancel;

  void Start() override;
  void Confirm();
  void Cancel();
};

// Watches a signed-in player on the trusted clock, every frame: a minor outside an allowed hour
// (before its start or from its end, Beijing time) ends the play: `onEnd(sawAllowedHour)` runs once
// and the watch goes. An adult's watch goes at the first trusted reading that confirms the age.
class PlayTimeWatch : public engine::Component {
 public:
  DateTime birth;
  bool sawAllowedHour = false;
  std::function<void(bool sawAllowedHour)> onEnd;
  void Update() override;
};

// Waits for the trusted clock's answer, asking the time server up to kAttempts times; then runs
// `done(true)`, or `done(false)` when no answer can be had, and goes.
class TrustedTimeWait : public engine::Component {
 public:
  static constexpr int kAttempts = 3;
  std::function<void(bool trusted)> done;
  void Update() override;

 private:
  void Finish(bool trusted);
  int _attempts = 0;
};

}  // namespace game

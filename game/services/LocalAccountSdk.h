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
// (PlayTimeRules) on Beijing time (NetworkClock). The sign-in is kept in "Account/account.json"
// in the data folder, replaced atomically; of the identity number it keeps only the date of birth
// and the masked form, so the number itself is never stored, logged or shown back. The review page
// is the "StoreReviewUrl" setting ("{0}" stands for the app id) opened in the system browser.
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
  // A minor's allowed hour ends at `until`: the play-time service then reports 1050.
  void Watch(const DateTime& until);
  void StopWatch();

  PlayTimeCallback _playTime;
  LoginCallback _pendingLogin;
  engine::Ref<engine::GameObject> _form;
  engine::Ref<engine::GameObject> _watch;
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

// Ends a minor's allowed hour: at `until` (Beijing time) it runs `onEnd` once and goes.
class PlayTimeWatch : public engine::Component {
 public:
  DateTime until;
  std::function<void()> onEnd;
  void Update() override;
};

}  // namespace game

// SPDX-License-Identifier: MIT
#pragma once
// An account SDK for tests: it records what the game asked, answers as the test scripts it, and
// delivers every answer from a thread of its own, as a real SDK would.
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/services/AccountService.h"

namespace accounttest {

class ScriptedAccountSdk : public game::AccountSdk {
 public:
  // What the script answers.
  std::optional<game::AccountUser> currentUser;
  std::optional<game::AccountUser> loginUser;
  game::AccountError loginError{game::kLoginCancelled, "cancelled"};
  bool reviewOpens = true;

  // What the game asked.
  int inits = 0;
  int playTimeInits = 0;
  int currentUserAsks = 0;
  int logins = 0;
  int logouts = 0;
  std::vector<std::string> playTimeStarts;
  std::vector<std::string> fieldsRead;
  std::vector<std::string> reviewAppIds;
  game::AccountConfig config;
  PlayTimeCallback playTime;

  ~ScriptedAccountSdk() override {
    for (auto& t : _threads) t.join();
  }

  void Init(const game::AccountConfig& c) override {
    ++inits;
    config = c;
  }
  void InitPlayTime(const game::PlayTimeConfig&, PlayTimeCallback cb) override {
    ++playTimeInits;
    playTime = std::move(cb);
  }
  void GetCurrentUser(UserCallback done) override {
    ++currentUserAsks;
    FromThread([done, user = currentUser] { done(user); });
  }
  void LoginWithPlatform(LoginCallback done) override {
    ++logins;
    if (loginUser)
      FromThread([done, user = *loginUser] { done(user, std::nullopt); });
    else
      FromThread([done, error = loginError] { done(std::nullopt, error); });
  }
  std::string GetUserField(const game::AccountUser& user, const std::string& key) override {
    fieldsRead.push_back(key);
    auto it = user.fields.find(key);
    return it != user.fields.end() ? it->second : "";
  }
  void StartPlayTime(const std::string& userId) override { playTimeStarts.push_back(userId); }
  void Logout() override { ++logouts; }
  void OpenReviewPage(const std::string& appId, std::function<void(bool)> done) override {
    reviewAppIds.push_back(appId);
    FromThread([done, opened = reviewOpens] { done(opened); });
  }

  // The play-time service reports `code` (from its own thread).
  void Report(int code, const std::string& message) {
    FromThread([cb = playTime, code, message] {
      if (cb) cb(code, message);
    });
  }

  // Waits until every answer has been handed to the game thread's queue.
  void Settle() {
    for (auto& t : _threads) t.join();
    _threads.clear();
  }

 private:
  void FromThread(std::function<void()> fn) {
    _threads.emplace_back([fn = std::move(fn)] { game::AccountService::Deliver(fn); });
  }
  std::vector<std::thread> _threads;
};

}  // namespace accounttest

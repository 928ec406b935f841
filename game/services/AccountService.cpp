// SPDX-License-Identifier: MIT
#include "game/services/AccountService.h"

#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/LocalAccountSdk.h"

namespace game {

namespace {
struct State {
  std::unique_ptr<AccountSdk> sdk;
  std::mutex mutex;
  std::vector<std::function<void()>> queue;
};
// Never destroyed: the SDK's objects belong to a world that may be gone by the end of the process.
State& S() {
  static State* s = new State;
  return *s;
}
}  // namespace

std::string AccountUser::Describe() const {
  auto name = fields.find("nickname");
  return "objectId=" + objectId + (name != fields.end() ? " nickname=" + name->second : "");
}

AccountSdk& AccountService::Sdk() {
  State& s = S();
  if (!s.sdk) s.sdk = std::make_unique<LocalAccountSdk>();
  return *s.sdk;
}

void AccountService::Set(std::unique_ptr<AccountSdk> sdk) {
  S().sdk = std::move(sdk);
}

void AccountService::Reset() {
  State& s = S();
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(s.mutex);
    dropped.swap(s.queue);
  }
  s.sdk.reset();
}

void AccountService::Deliver(std::function<void()> fn) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.queue.push_back(std::move(fn));
}

void AccountService::Pump() {
  State& s = S();
  std::vector<std::function<void()>> run;
  {
    std::lock_guard lock(s.mutex);
    run.swap(s.queue);
  }
  for (auto& fn : run) fn();  // a callback may queue more: they run next frame
}

void AccountService::EnsureDispatcher() {
  if (engine::FindObjectOfType<AccountDispatcher>()) return;
  engine::GameObject& go = engine::GameObject::Create("AccountService");
  go.AddComponent<AccountDispatcher>();
  engine::DontDestroyOnLoad(go);
}

}  // namespace game

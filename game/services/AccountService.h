// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/services/AccountSdk.h"

namespace game {

// Where the game finds its account SDK, and the queue that brings the SDK's results to the game
// thread. The SDK lives for the whole process (a sign-in panel comes and goes, the play-time
// service keeps watching); the queue is drained every frame by a dispatcher object kept across
// scene loads.
class AccountService {
 public:
  // The SDK in use; the shipped LocalAccountSdk unless one was set.
  static AccountSdk& Sdk();
  static void Set(std::unique_ptr<AccountSdk> sdk);
  static void Reset();  // drops the SDK and whatever is queued (tests)

  // From any thread: runs `fn` on the game thread during the next frame.
  static void Deliver(std::function<void()> fn);
  // Runs what is queued; the dispatcher calls it every frame.
  static void Pump();
  // Creates the dispatcher if none lives yet.
  static void EnsureDispatcher();
};

// Drains AccountService's queue every frame, paused or not.
class AccountDispatcher : public engine::Component {
 public:
  void Update() override { AccountService::Pump(); }
};

}  // namespace game

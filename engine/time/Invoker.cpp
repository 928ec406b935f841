// SPDX-License-Identifier: MIT
#include "engine/time/Invoker.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"

namespace engine {

// Queues method calls by name and fires the due ones from Run, against Time::time. Add, Cancel and
// Run share one list: cancelling only marks an entry, and Run alone erases marked ones after its
// loop, so called methods may add or cancel freely.
Invoker& Invoker::Get() {
  static Invoker i;
  return i;
}

void Invoker::Add(Component& owner, std::string_view method, float delay, float repeat) {
  if (!owner.HasMethod(method)) {
    Debug::LogWarning("Invoke: " + owner.gameObject().name + " has no method " + std::string(method));
    return;
  }
  // The life token is stored beside the raw pointer so that Run can tell the owner is gone without
  // touching it.
  _calls.push_back({&owner, owner.life(), std::string(method), Time::time + std::max(0.f, delay), repeat});
}

void Invoker::Cancel(const Component& owner, std::string_view method) {
  for (Call& c : _calls)
    if (c.owner == &owner && (method.empty() || c.method == method)) c.cancelled = true;
}

bool Invoker::IsPending(const Component& owner, std::string_view method) const {
  return std::any_of(_calls.begin(), _calls.end(), [&](const Call& c) {
    return !c.cancelled && c.owner == &owner && c.life->alive && (method.empty() || c.method == method);
  });
}

void Invoker::Run() {
  // Calls added while running wait for the next frame.
  size_t n = _calls.size();
  // Entries are reached by index because a called method may add one and reallocate the vector.
  for (size_t i = 0; i < n; ++i) {
    if (_calls[i].cancelled || !_calls[i].life->alive) {
      _calls[i].cancelled = true;
      continue;
    }
    if (Time::time < _calls[i].due) continue;
    Component* owner = _calls[i].owner;
    std::string method = _calls[i].method;
    // Settled before the call, so a method that cancels itself stays cancelled. The next due time
    // counts from the last one: due 1.0 with repeat 0.5, run at 2.2, becomes 1.5 and fires again
    // on the next Run until it has caught up.
    if (_calls[i].repeat > 0)
      _calls[i].due += _calls[i].repeat;
    else
      _calls[i].cancelled = true;
    try {
      owner->CallMethod(method);
    } catch (const std::exception& e) {
      Debug::LogError("Invoke " + method + " failed: " + e.what());
    }
  }
  _calls.erase(std::remove_if(_calls.begin(), _calls.end(), [](const Call& c) { return c.cancelled; }),
               _calls.end());
}

}  // namespace engine

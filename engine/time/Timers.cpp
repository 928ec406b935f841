// SPDX-License-Identifier: MIT
#include "engine/time/Timers.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Keeps callbacks with a due time in game time and fires them from Run, at most once each per
// pass. Cancelling, by id or by owner, only marks a timer; Run erases marked ones after its loop,
// so an action may add or cancel timers while the list is being walked.
Timers::Id g_nextId = 1;
}

std::vector<Timers::Timer>& Timers::List() {
  static std::vector<Timer> list;
  return list;
}

Timers::Id Timers::Add(Component& owner, float interval, bool repeat, std::function<void()> action) {
  Id id = g_nextId++;
  // The floor keeps a repeating timer's due time moving forward, while the first due time uses the
  // interval as given, so zero or less is due at the next Run.
  List().push_back({id, &owner, owner.life(), std::max(interval, 1e-4f), Time::time + interval, repeat, false,
                    std::move(action)});
  return id;
}

Timers::Id Timers::Every(Component& owner, float interval, std::function<void()> action) {
  return Add(owner, interval, true, std::move(action));
}
Timers::Id Timers::After(Component& owner, float delay, std::function<void()> action) {
  return Add(owner, delay, false, std::move(action));
}

void Timers::Cancel(Id id) {
  for (Timer& t : List())
    if (t.id == id) t.cancelled = true;
}
void Timers::CancelAll(const Component& owner) {
  for (Timer& t : List())
    if (t.owner == &owner) t.cancelled = true;
}
bool Timers::IsRunning(Id id) {
  // Already false for a one-shot timer inside its own action, because Run marks it before calling.
  for (const Timer& t : List())
    if (t.id == id) return !t.cancelled && t.life->alive;
  return false;
}

void Timers::Run() {
  auto& list = List();
  // Timers added by an action land past this count and wait for the next Run.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    // One call per frame at most, so a long stall never fires a burst.
    if (list[i].cancelled || !list[i].life->alive) {
      list[i].cancelled = true;
      continue;
    }
    if (Time::time < list[i].due) continue;
    if (list[i].repeat) {
      list[i].due += list[i].interval;
      // A slightly late timer keeps its rhythm, but missed calls are dropped: with interval 1 and
      // due 5, a run at 5.4 gives 6, while a run at 8.3 gives 9.3.
      if (list[i].due < Time::time) list[i].due = Time::time + list[i].interval;
    } else {
      list[i].cancelled = true;
    }
    auto action = list[i].action;  // the list may grow during the call
    try {
      action();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Timer action failed: ") + e.what());
    }
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const Timer& t) { return t.cancelled; }),
             list.end());
}

void Timers::Clear() {
  List().clear();
}

}  // namespace engine

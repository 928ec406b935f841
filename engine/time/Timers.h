// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct LifeToken;

// Repeating timers in game time, bound to an owner: the first call comes one interval after
// registration, and the timer ends with its owner (or Cancel).
class Timers {
 public:
  using Id = int;
  static Id Every(Component& owner, float interval, std::function<void()> action);
  // One call after `delay` seconds of game time.
  static Id After(Component& owner, float delay, std::function<void()> action);
  static void Cancel(Id id);
  static void CancelAll(const Component& owner);
  static bool IsRunning(Id id);
  static void Run();
  static void Clear();

 private:
  struct Timer {
    Id id;
    Component* owner;
    std::shared_ptr<LifeToken> life;
    float interval;
    double due;
    bool repeat;
    bool cancelled;
    std::function<void()> action;
  };
  static std::vector<Timer>& List();
  static Id Add(Component& owner, float interval, bool repeat, std::function<void()> action);
};

}  // namespace engine

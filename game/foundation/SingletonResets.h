// SPDX-License-Identifier: MIT
#pragma once

#include <mutex>
#include <vector>

namespace game {

// Every singleton kind can be put back to "not made yet", and each one says so here the first time
// it is made. ResetAll() runs those resets, so a fresh start (a test, above all) inherits nothing
// from the last one: the plain singletons are made again on their next use, the component ones are
// created again on "SingletonMono", and the self-registering components wait for the next one to
// register. Main thread only, with nothing of the game running.
class SingletonResets {
 public:
  static void Add(void (*reset)()) {
    std::lock_guard<std::mutex> lock(Sync());
    List().push_back(reset);
  }

  static void ResetAll() {
    std::vector<void (*)()> resets;
    {
      std::lock_guard<std::mutex> lock(Sync());
      resets = List();
    }
    for (auto* reset : resets) reset();
  }

 private:
  static std::vector<void (*)()>& List() {
    static std::vector<void (*)()> list;
    return list;
  }
  static std::mutex& Sync() {
    static std::mutex m;
    return m;
  }
};

}  // namespace game

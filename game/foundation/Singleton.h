// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <mutex>

#include "game/foundation/SingletonResets.h"

namespace game {

// Base of the plain singletons (table managers, FileManager, the save containers): one instance of
// T, made on first use with its argument-free constructor and kept until a reset.
//   class CardContainer : public Singleton<CardContainer> { ... };
//   CardContainer::Instance().DataSavesDic.clear();
// A class that holds the shipped tables declares `static constexpr bool kShippedData = true;`:
// they are read once at boot and stay for the whole process, and SingletonResets::ResetAll passes
// them by (ResetInstance still clears one on purpose).
template <class T>
class Singleton {
 public:
  // Double-checked: the common path reads one atomic; the lock makes two first callers agree.
  static T& Instance() {
    T* p = _instance.load(std::memory_order_acquire);
    if (!p) {
      std::lock_guard<std::mutex> lock(Sync());
      p = _instance.load(std::memory_order_relaxed);
      if (!p) {
        p = new T();
        _instance.store(p, std::memory_order_release);
        if (!_resetAdded) {
          _resetAdded = true;
          if constexpr (!ShippedData()) SingletonResets::Add(&ResetInstance);
        }
      }
    }
    return *p;
  }

  // Drops the instance; the next Instance() makes a fresh one. No reference to the old one may be
  // held past this.
  static void ResetInstance() {
    std::lock_guard<std::mutex> lock(Sync());
    delete _instance.exchange(nullptr, std::memory_order_acq_rel);
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  static constexpr bool ShippedData() {
    if constexpr (requires { T::kShippedData; })
      return T::kShippedData;
    else
      return false;
  }
  static std::mutex& Sync() {
    static std::mutex m;
    return m;
  }
  static inline std::atomic<T*> _instance{nullptr};
  static inline bool _resetAdded = false;  // guarded by Sync()
};

}  // namespace game

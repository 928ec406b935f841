#pragma once

#include <atomic>
#include <mutex>

namespace game {

// Base of the plain singletons (table managers, FileManager): one instance of T, made on first use
// with its argument-free constructor and kept for the whole process.
//   class CardDataManager : public Singleton<CardDataManager> { ... };
//   CardDataManager::Instance().LoadJson();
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
        p = new T();  // never released: lives to the end of the process, like the tables it holds
        _instance.store(p, std::memory_order_release);
      }
    }
    return *p;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  static std::mutex& Sync() {
    static std::mutex m;
    return m;
  }
  static inline std::atomic<T*> _instance{nullptr};
};

}  // namespace game

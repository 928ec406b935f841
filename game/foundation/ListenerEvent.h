// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// An event with listeners that receive `Args...`. Listeners added or removed while the event is being
// invoked (also from a nested invoke) are queued and take effect when the outermost invoke ends, so a
// dispatch always walks the list it started with.
template <class... Args>
class ListenerEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;  // 0 is never handed out

  ListenerId AddListener(Listener fn) {
    ListenerId id = ++_lastId;
    if (_depth > 0) {
      _pending.push_back({Op::Add, id, std::move(fn)});
    } else {
      _listeners.push_back({id, std::move(fn)});
    }
    return id;
  }

  void RemoveListener(ListenerId id) {
    if (_depth > 0) {
      _pending.push_back({Op::Remove, id, nullptr});
    } else {
      Erase(id);
    }
  }

  void RemoveAllListeners() {
    if (_depth > 0) {
      _pending.push_back({Op::RemoveAll, 0, nullptr});
    } else {
      _listeners.clear();
    }
  }

  void Invoke(Args... args) {
    Depth guard(*this);
    // Indexing instead of iterators: the list cannot change during the walk, but staying on indices
    // keeps that promise cheap to verify.
    for (size_t i = 0; i < _listeners.size(); ++i) {
      if (_listeners[i].fn) _listeners[i].fn(args...);
    }
  }

  // Listeners in effect now (queued changes not counted).
  size_t ListenerCount() const { return _listeners.size(); }
  bool dispatching() const { return _depth > 0; }

 private:
  enum class Op { Add, Remove, RemoveAll };
  struct Slot {
    ListenerId id;
    Listener fn;
  };
  struct Change {
    Op op;
    ListenerId id;
    Listener fn;
  };
  // Restores the depth and applies queued changes even when a listener throws.
  struct Depth {
    ListenerEvent& e;
    explicit Depth(ListenerEvent& ev) : e(ev) { ++e._depth; }
    ~Depth() {
      if (--e._depth == 0) e.ApplyPending();
    }
  };

  void Erase(ListenerId id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
      if (it->id == id) {
        _listeners.erase(it);
        return;
      }
    }
  }
  void ApplyPending() {
    std::vector<Change> changes;
    changes.swap(_pending);
    for (Change& c : changes) {
      switch (c.op) {
        case Op::Add:
          _listeners.push_back({c.id, std::move(c.fn)});
          break;
        case Op::Remove:
          Erase(c.id);
          break;
        case Op::RemoveAll:
          _listeners.clear();
          break;
      }
    }
  }

  std::vector<Slot> _listeners;
  std::vector<Change> _pending;
  ListenerId _lastId = 0;
  int _depth = 0;
};

}  // namespace game

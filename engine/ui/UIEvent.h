// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/io/Debug.h"

namespace engine {

// A list of listeners, as a button's onClick. Adding or removing listeners while the event is
// being invoked (from inside a listener) is queued and takes effect, in order, once the outermost
// invocation ends: a listener added during a click does not run in that click, and the listeners
// still to come in it run even if an earlier one removed them. A listener that throws is logged
// and the others still run.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  UIEvent() = default;
  UIEvent(const UIEvent&) = delete;
  UIEvent& operator=(const UIEvent&) = delete;
  ~UIEvent() { _alive->alive = false; }

  Id AddListener(Listener fn) {
    Id id = ++_nextId;
    if (_depth > 0)
      _pending.push_back({Op::Add, id, std::move(fn)});
    else
      _listeners.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(Id id) {
    if (_depth > 0)
      _pending.push_back({Op::Remove, id, {}});
    else
      std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() {
    if (_depth > 0)
      _pending.push_back({Op::Clear, 0, {}});
    else
      _listeners.clear();
  }
  // Listeners currently registered (queued changes not counted).
  int listenerCount() const { return static_cast<int>(_listeners.size()); }

  void Invoke(Args... args) {
    // Copies, so a listener that destroys this event's owner cannot pull the list from under us.
    std::vector<Entry> snapshot = _listeners;
    std::shared_ptr<Alive> alive = _alive;
    ++_depth;
    for (Entry& e : snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Debug::LogError(std::string("UI listener failed: ") + ex.what());
      }
      if (!alive->alive) return;
    }
    if (--_depth == 0) Flush();
  }

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  enum class Op { Add, Remove, Clear };
  struct Pending {
    Op op;
    Id id;
    Listener fn;
  };
  struct Alive {
    bool alive = true;
  };
  void Flush() {
    std::vector<Pending> ops;
    ops.swap(_pending);
    for (Pending& p : ops) {
      if (p.op == Op::Add)
        _listeners.push_back({p.id, std::move(p.fn)});
      else if (p.op == Op::Remove)
        std::erase_if(_listeners, [&](const Entry& e) { return e.id == p.id; });
      else
        _listeners.clear();
    }
  }
  std::vector<Entry> _listeners;
  std::vector<Pending> _pending;
  int _depth = 0;
  Id _nextId = 0;
  std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
};

}  // namespace engine

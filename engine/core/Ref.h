// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// Thrown when a null or destroyed Ref is dereferenced: a checked error instead of a wild pointer.
struct NullRefError : std::logic_error {
  explicit NullRefError(const std::string& what) : std::logic_error(what) {}
};

// A weak reference to an engine object or component. It reads as null once the target has been
// destroyed (at the end of the frame in which Destroy was called).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : _ptr(p), _life(p ? AsObject(p)->life() : nullptr) {}
  Ref(T& p) : Ref(&p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : _ptr(o.get()), _life(o.get() ? o.token() : nullptr) {}

  T* get() const { return (_life && _life->alive) ? _ptr : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    _ptr = nullptr;
    _life.reset();
  }
  const std::shared_ptr<LifeToken>& token() const { return _life; }

 private:
  static const Object* AsObject(const T* p) { return static_cast<const Object*>(p); }
  T& Checked() const {
    T* p = get();
    if (!p) throw NullRefError(std::string("null or destroyed reference to ") + typeid(T).name());
    return *p;
  }
  T* _ptr = nullptr;
  std::shared_ptr<LifeToken> _life;
};

}  // namespace engine

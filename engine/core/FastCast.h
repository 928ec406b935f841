// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast<T*>(p), remembered per concrete type. For one most-derived type the T part, if it
// has one, always sits at the same distance from the start of the object, so the cast is worked
// out once per type and then read from a small table. The general cast walks the hierarchy
// comparing type names, and a scan of every component for one kind (GetComponent,
// FindObjectsOfType) is mostly that walk. The table is per thread, so nothing is shared; a thread
// that meets more concrete types than it has room for takes the general cast for the rest.
template <class T, class From>
T* FastCast(From* p) {
  static_assert(std::is_polymorphic_v<From>);
  if constexpr (std::is_base_of_v<T, From>) {
    return p;
  } else {
    if (!p) return nullptr;
    struct Entry {
      const std::type_info* type;
      std::ptrdiff_t offset;  // of the T part from the start of the object; kNone: not a T
    };
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    constexpr size_t kSlots = 64;
    thread_local Entry table[kSlots] = {};
    const std::type_info* type = &typeid(*p);
    size_t h = (reinterpret_cast<uintptr_t>(type) >> 4) & (kSlots - 1);
    for (size_t n = 0; n < kSlots; ++n, h = (h + 1) & (kSlots - 1)) {
      Entry& e = table[h];
      if (e.type == type) {
        if (e.offset == kNone) return nullptr;
        return reinterpret_cast<T*>(static_cast<char*>(dynamic_cast<void*>(p)) + e.offset);
      }
      if (!e.type) {
        T* t = dynamic_cast<T*>(p);
        e.offset = t ? reinterpret_cast<char*>(t) - static_cast<char*>(dynamic_cast<void*>(p)) : kNone;
        e.type = type;
        return t;
      }
    }
    return dynamic_cast<T*>(p);
  }
}

}  // namespace engine

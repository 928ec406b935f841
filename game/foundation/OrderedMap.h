// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A map that walks its entries in insertion order, as the tables and save files need (level counts,
// spawn order and the save files' member order all follow it). Entries live in their own heap cells,
// so a reference to a value stays valid while other entries are added or removed.
template <class K, class V>
class OrderedMap {
 public:
  struct Entry {
    K first;
    V second;
  };

  template <bool Const>
  class Iter {
    using Inner = std::conditional_t<Const, typename std::vector<std::unique_ptr<Entry>>::const_iterator,
                                     typename std::vector<std::unique_ptr<Entry>>::iterator>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Entry&, Entry&>;
    using pointer = std::conditional_t<Const, const Entry*, Entry*>;

    Iter() = default;
    explicit Iter(Inner it) : _it(it) {}
    template <bool C = Const, class = std::enable_if_t<C>>
    Iter(const Iter<false>& o) : _it(o._it) {}
    reference operator*() const { return **_it; }
    pointer operator->() const { return _it->get(); }
    Iter& operator++() {
      ++_it;
      return *this;
    }
    Iter operator++(int) {
      Iter t = *this;
      ++_it;
      return t;
    }
    bool operator==(const Iter& o) const { return _it == o._it; }
    bool operator!=(const Iter& o) const { return _it != o._it; }

   private:
    friend class OrderedMap;
    template <bool>
    friend class Iter;
    Inner _it;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& o) { *this = o; }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& o) {
    if (this == &o) return *this;
    clear();
    for (const Entry& e : o) Add(e.first, e.second);
    return *this;
  }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() {
    _entries.clear();
    _index.clear();
  }

  bool ContainsKey(const K& key) const { return _index.count(key) != 0; }

  // Adds a new entry at the end; false (and nothing changes) when the key is already present.
  bool TryAdd(const K& key, V value) {
    if (ContainsKey(key)) return false;
    _index.emplace(key, _entries.size());
    _entries.push_back(std::make_unique<Entry>(Entry{key, std::move(value)}));
    return true;
  }
  // Like TryAdd, but a present key is a caller error.
  void Add(const K& key, V value) {
    if (!TryAdd(key, std::move(value))) throw std::invalid_argument("duplicate key in OrderedMap");
  }
  // Replaces the value in place (order kept) or appends a new entry.
  void Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
    } else {
      TryAdd(key, std::move(value));
    }
  }
  // The value under `key`, default-constructed and appended when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    TryAdd(key, V{});
    return _entries.back()->second;
  }

  V* Find(const K& key) {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second]->second;
  }
  const V* Find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second]->second;
  }
  V& at(const K& key) {
    if (V* v = Find(key)) return *v;
    throw std::out_of_range("key not in OrderedMap");
  }
  const V& at(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("key not in OrderedMap");
  }

  bool Remove(const K& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    size_t pos = it->second;
    _index.erase(it);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    for (size_t i = pos; i < _entries.size(); ++i) _index[_entries[i]->first] = i;
    return true;
  }

  // Entries by position, in insertion order.
  Entry& EntryAt(size_t i) { return *_entries.at(i); }
  const Entry& EntryAt(size_t i) const { return *_entries.at(i); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(_entries.size());
    for (const auto& e : _entries) keys.push_back(e->first);
    return keys;
  }

  iterator begin() { return iterator(_entries.begin()); }
  iterator end() { return iterator(_entries.end()); }
  const_iterator begin() const { return const_iterator(_entries.cbegin()); }
  const_iterator end() const { return const_iterator(_entries.cend()); }

 private:
  std::vector<std::unique_ptr<Entry>> _entries;
  std::unordered_map<K, size_t> _index;
};

}  // namespace game

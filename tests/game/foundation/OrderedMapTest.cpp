// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/OrderedMap.h"

using game::OrderedMap;

namespace {
// Collects the keys by iterating, so the order checks below test the walk itself and not just
// Keys().
std::vector<std::string> KeysOf(const OrderedMap<std::string, int>& m) {
  std::vector<std::string> keys;
  for (const auto& e : m) keys.push_back(e.first);
  return keys;
}
}  // namespace

TEST(OrderedMap, WalksInInsertionOrderNotKeyOrder) {
  OrderedMap<std::string, int> m;
  // Sorted as text, 101 would come first, so a map ordered by key would fail here.
  for (const char* k : {"1203", "101", "2001", "1101"}) m.Add(k, 0);
  EXPECT_EQ(KeysOf(m), (std::vector<std::string>{"1203", "101", "2001", "1101"}));
  EXPECT_EQ(m.Keys(), KeysOf(m));
}

TEST(OrderedMap, DuplicateKeyIsRefusedAndKeepsTheFirstValue) {
  OrderedMap<std::string, int> m;
  EXPECT_TRUE(m.TryAdd("a", 1));
  EXPECT_FALSE(m.TryAdd("a", 2));
  // Add reports a duplicate by throwing where TryAdd returns false; either way the stored value
  // stays 1.
  EXPECT_THROW(m.Add("a", 3), std::invalid_argument);
  EXPECT_EQ(m.at("a"), 1);
  EXPECT_EQ(m.size(), 1u);
}

TEST(OrderedMap, SetReplacesInPlaceAndAppendsNewKeys) {
  OrderedMap<std::string, int> m;
  m.Add("a", 1);
  m.Add("b", 2);
  m.Set("a", 10);
  m.Set("c", 3);
  // The key a keeps its first place although it was set again after b was added.
  EXPECT_EQ(KeysOf(m), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(m.at("a"), 10);
}

TEST(OrderedMap, RemoveKeepsOrderAndLookupsOfTheRest) {
  OrderedMap<std::string, int> m;
  for (int i = 0; i < 5; ++i) m.Add(std::to_string(i), i);
  EXPECT_TRUE(m.Remove("1"));
  EXPECT_FALSE(m.Remove("1"));
  EXPECT_EQ(KeysOf(m), (std::vector<std::string>{"0", "2", "3", "4"}));
  // Removing the second entry moves the later ones up, so each survivor is looked up to see that
  // its key still leads to its own value.
  for (int i : {0, 2, 3, 4}) EXPECT_EQ(m.at(std::to_string(i)), i);
  m.Add("1", 1);  // a removed key comes back at the end
  // Four entries were left, so the key added again stands at index 4.
  EXPECT_EQ(m.EntryAt(4).first, "1");
  EXPECT_FALSE(m.ContainsKey("9"));
  EXPECT_EQ(m.Find("9"), nullptr);
  EXPECT_THROW(m.at("9"), std::out_of_range);
}

TEST(OrderedMap, ValueReferencesSurviveGrowthAndOtherRemovals) {
  OrderedMap<std::string, std::string> m;
  m.Add("keep", "value");
  std::string& ref = m.at("keep");
  m.Add("gone", "x");
  // A hundred additions would make a plain contiguous store reallocate, moving the value and
  // leaving the reference dangling.
  for (int i = 0; i < 100; ++i) m.Add("k" + std::to_string(i), "v");
  m.Remove("gone");
  EXPECT_EQ(&ref, &m.at("keep"));
  EXPECT_EQ(ref, "value");
}

TEST(OrderedMap, CopyIsDeepAndIndexOperatorAppendsDefault) {
  OrderedMap<std::string, int> a;
  a.Add("x", 1);
  OrderedMap<std::string, int> b = a;
  b.at("x") = 5;
  // A missing key starts from 0, so adding 2 stores 2.
  b["y"] += 2;
  EXPECT_EQ(a.at("x"), 1);
  EXPECT_FALSE(a.ContainsKey("y"));
  EXPECT_EQ(KeysOf(b), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(b.at("y"), 2);
}

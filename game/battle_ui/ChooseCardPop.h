// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "game/foundation/CardDataModel.h"
#include "game/foundation/OrderedMap.h"

namespace engine {
class Button;
}

namespace game {

class CardSlot;

// The card choice of a card level: up to three cards drawn from those not taken in this battle,
// one slot each; a slot's tap applies its card and moves the battle on. Once per pop-up an advert
// watched to its end deals a fresh set. With no card left to offer the level goes on at once.
class ChooseCardPop : public engine::Component {
 public:
  static constexpr int kOffered = 3;

  std::vector<engine::Ref<engine::GameObject>> _cardList;  // the slots shown
  std::vector<CardDataModel> _cardDataList;                // their cards, in slot order
  engine::Prefab cardSlot;
  engine::Ref<engine::GameObject> content;  // the slots' row
  engine::Ref<engine::Button> btn;          // watch an advert to re-deal

  void Start() override;

  void CardLoad();
  void CreateCardSlot();
  void SetCardData();
  void AdsChangeCard();
  void ChangeCard();  // the advert's reward

  // Called by a slot's tap: true for the first card chosen in this pop-up, false for any later
  // tap (two fingers on two cards in one frame take one card, not two).
  bool ClaimChoice();

  // At most `count` entries of `map` drawn at random without repeats, in the order drawn; with a
  // seed, the draw is that seed's on every device (the daily challenge).
  template <class K, class V>
  static OrderedMap<K, V> RandomValues(const OrderedMap<K, V>& map, int count,
                                       std::optional<uint64_t> seed = std::nullopt) {
    uint64_t state = seed.value_or(0);
    auto below = [&](int n) {
      if (!seed) return engine::Random::Range(0, n);
      uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      return static_cast<int>((z ^ (z >> 31)) % static_cast<uint64_t>(n));
    };
    OrderedMap<K, V> result;
    std::vector<K> keys;
    for (const auto& e : map) keys.push_back(e.first);
    size_t n = keys.size();
    size_t want = std::min(n, static_cast<size_t>(std::max(0, count)));
    while (result.size() < want) {
      const K& k = keys[static_cast<size_t>(below(static_cast<int>(n)))];
      if (!result.ContainsKey(k)) result.Add(k, *map.Find(k));
    }
    return result;
  }

 private:
  void NoCardLeft();
  bool _chosen = false;
};

}  // namespace game

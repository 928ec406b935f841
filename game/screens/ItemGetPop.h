// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/pop/ItemOffer.h"

namespace game {

class LvSlot;

// The prompt a level slot opens when the player lacks an item: go and get it in the shop, start
// anyway, or close.
class ItemGetPop : public engine::Component, public ItemOffer {
 public:
  engine::Ref<engine::Button> get;
  engine::Ref<engine::Button> start;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> text;

  void Init(const std::string& itemName, LvSlot& script) override;
  void Start() override;

  void Get();
  void StartGame();
  void Close();

  LvSlot* slot() const;

  // The prompt's wording for an item; empty for an item it has no wording for.
  static std::string TextFor(const std::string& itemName);

 private:
  engine::Ref<LvSlot> _slot;
};

}  // namespace game

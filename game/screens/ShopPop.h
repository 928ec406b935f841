// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventAction.h"
#include "game/foundation/ItemData.h"

namespace game {

class ItemSlot;

// The shop: one slot per row of the item table, in table order, and the coin balance, which follows
// every coin change while the shop is open.
class ShopPop : public engine::Component {
 public:
  engine::Prefab itemSlot;                  // the slot template
  engine::Ref<engine::GameObject> content;  // where the slots go
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> coinText;

  std::vector<engine::Ref<ItemSlot>> itemSlotList;
  std::vector<ItemData> itemList;

  void Start() override;
  void OnDestroy() override;

  void Init();
  void CreateItemSlot();
  void GetItemData();
  void SetItemData();
  void CoinShow();
  void Close();

 private:
  int _itemNum = 0;
  EventAction::ListenerId _coinListener = 0;
};

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/screens/ShopPop.h"

#include "engine/io/Debug.h"
#include "game/foundation/ItemDataManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/screens/ItemSlot.h"

namespace game {

// Fills the shop window once, on start. Slots are instantiated first, the item table's rows are
// copied next, and the two lists are then paired by index, so slot 0 shows the table's first row.
// The coin label is drawn at the end of the start and redrawn at each coin event until the window
// is destroyed.
void ShopPop::Start() {
  itemSlotList.clear();
  itemList.clear();
  _itemNum = static_cast<int>(ItemDataManager::Instance().ItemDataDic.size());
  engine::Ref<ShopPop> self(this);
  if (close)
    close->onClick.AddListener([self] {
      if (self) self->Close();
    });
  Init();
  CreateItemSlot();
  GetItemData();
  SetItemData();
  CoinShow();
}

void ShopPop::OnDestroy() {
  // An id of 0 means no listener was added, as when the window goes before Init has run; resetting
  // it to 0 below keeps a second call from removing it twice.
  if (_coinListener && GameBaseModel::HasInstance())
    GameBaseModel::Instance().CoinEvent.RemoveListener(_coinListener);
  _coinListener = 0;
}

void ShopPop::Init() {
  engine::Ref<ShopPop> self(this);
  _coinListener = GameBaseModel::Instance().CoinEvent.AddListener([self] {
    if (self) self->CoinShow();
  });
}

void ShopPop::CreateItemSlot() {
  if (!itemSlot || !content) {
    engine::Debug::LogError("ShopPop: no slot template or container");
    return;
  }
  for (int i = 0; i < _itemNum; ++i) {
    engine::GameObject& go = engine::Instantiate(itemSlot, &content->transform);
    ItemSlot* slot = go.GetComponent<ItemSlot>();
    if (!slot) {
      engine::Debug::LogError("ShopPop: the slot template carries no ItemSlot");
      return;
    }
    itemSlotList.emplace_back(*slot);
  }
}

void ShopPop::GetItemData() {
  for (const auto& [id, row] : ItemDataManager::Instance().ItemDataDic) itemList.push_back(row);
}

void ShopPop::SetItemData() {
  // Bounded by the shorter list, so a failed slot creation leaves rows unused rather than reading
  // past the end.
  for (size_t i = 0; i < itemSlotList.size() && i < itemList.size(); ++i) {
    ItemSlot* slot = itemSlotList[i].get();
    if (!slot) continue;
    slot->itemId = itemList[i].Id;
    slot->gameObject().name = itemList[i].Id;  // scripts and state dumps find a slot by its item
    slot->Init();
  }
}

void ShopPop::CoinShow() {
  if (coinText) coinText->text = std::to_string(GameBaseModel::Instance().Cion());
}

void ShopPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game

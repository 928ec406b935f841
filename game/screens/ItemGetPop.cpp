#include "game/screens/ItemGetPop.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/localization/LocalText.h"
#include "game/screens/LvSlot.h"

namespace game {

std::string ItemGetPop::TextFor(const std::string& itemName) {
  if (itemName == "Resurrection")
    return Local("Pop_NoToolTip", std::string("修复工具") + "不足，是否前往获取？");
  if (itemName == "PowerBuff")
    return Local("Pop_NoPowerBuff", std::string("您没有") + "体力药水" + "，是否直接开始？");
  return {};
}

void ItemGetPop::Init(const std::string& itemName, LvSlot& script) {
  std::string words = TextFor(itemName);
  if (!words.empty() && text) text->text = words;
  _slot = &script;
}

LvSlot* ItemGetPop::slot() const {
  return _slot.get();
}

void ItemGetPop::Start() {
  engine::Ref<ItemGetPop> self(this);
  if (get)
    get->onClick.AddListener([self] {
      if (self) self->Get();
    });
  if (start)
    start->onClick.AddListener([self] {
      if (self) self->StartGame();
    });
  if (close)
    close->onClick.AddListener([self] {
      if (self) self->Close();
    });
}

void ItemGetPop::Get() {
  UIManager::Instance().ShopPopShow();
  engine::Destroy(gameObject());
}

void ItemGetPop::StartGame() {
  // The pop-up stays: the scene change takes it away.
  if (LvSlot* s = _slot.get()) {
    s->GameStart();
  } else {
    engine::Debug::LogError("ItemGetPop: the level slot that asked is gone");
  }
}

void ItemGetPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/screens/ItemGetPop.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/localization/LocalText.h"
#include "game/localization/LocalizationText.h"
#include "game/screens/LvSlot.h"

namespace game {

namespace {

// The language row that words the prompt for an item, with its Chinese; null for none.
struct Wording {
  const char* row;
  std::string chinese;
};
std::optional<Wording> WordingFor(const std::string& itemName) {
  if (itemName == "Resurrection")
    return Wording{"Pop_NoToolTip", std::string("修复工具") + "不足，是否前往获取？"};
  if (itemName == "PowerBuff")
    return Wording{"Pop_NoPowerBuff", std::string("您没有") + "体力药水" + "，是否直接开始？"};
  return std::nullopt;
}

}  // namespace

std::string ItemGetPop::TextFor(const std::string& itemName) {
  std::optional<Wording> w = WordingFor(itemName);
  return w ? Local(w->row, w->chinese) : std::string();
}

void ItemGetPop::Init(const std::string& itemName, LvSlot& script) {
  std::optional<Wording> w = WordingFor(itemName);
  std::string words = w ? Local(w->row, w->chinese) : std::string();
  if (!words.empty() && text) {
    text->text = words;
    // The label's own row (the general "not enough items") would take its place when it starts.
    if (auto* row = text->GetComponent<LocalizationText>()) row->LanguageID = w->row;
  }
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

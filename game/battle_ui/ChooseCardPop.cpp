// SPDX-License-Identifier: MIT
#include "game/battle_ui/ChooseCardPop.h"

#include <fmt/format.h>

#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameStateManager.h"
#include "game/battle_ui/CardSlot.h"
#include "game/foundation/CardDataManager.h"
#include "game/localization/LocalText.h"
#include "game/progress/CardContainer.h"
#include "game/services/Ads.h"

namespace game {

// Draws the cards on offer, builds a slot for each and hands it its card, then waits for a tap or
// for the advert that re-deals. Slots and cards are two lists matched by index, so CardLoad,
// CreateCardSlot and SetCardData have to run in that order, at the start and again on a re-deal.
// The flag _chosen is shared by the taps, the re-deal and the exit for an empty pool: once it is
// set, no other choice or re-deal goes through.
void ChooseCardPop::Start() {
  CardLoad();
  if (_cardDataList.empty()) {
    NoCardLeft();
    return;
  }
  CreateCardSlot();
  SetCardData();
  if (btn) btn->onClick.AddListener([this] { AdsChangeCard(); });
}

void ChooseCardPop::CardLoad() {
  // A copy, so striking out the taken cards leaves the shared card table whole.
  OrderedMap<std::string, CardDataModel> pool = CardDataManager::Instance().CardDataList;
  engine::Debug::Log(fmt::format("可选择的卡牌数量{}", pool.size()));
  for (const auto& taken : CardContainer::Instance().DataSavesDic) pool.Remove(taken.first);
  engine::Debug::Log(fmt::format("可选择的卡牌数量{}", pool.size()));
  _cardDataList.clear();
  ModeRun* mode = GameStateManager::HasInstance() ? GameStateManager::Instance().mode.get() : nullptr;
  // A mode may supply a seed for the draw; with none, the draw is random. With two cards left in
  // the pool, two are drawn, not three.
  for (const auto& e : RandomValues(pool, kOffered, mode ? mode->NextCardSeed() : std::nullopt))
    _cardDataList.push_back({e.first, e.second.Icon, e.second.Name, e.second.Des});
}

void ChooseCardPop::CreateCardSlot() {
  _cardList.clear();
  if (!cardSlot || !content) {
    engine::Debug::LogError("ChooseCardPop: no slot template or row");
    return;
  }
  for (size_t i = 0; i < _cardDataList.size(); ++i)
    _cardList.emplace_back(&engine::Instantiate(cardSlot, &content->transform));
}

void ChooseCardPop::SetCardData() {
  // Both bounds are needed: without a template or a row there are cards but no slots.
  for (size_t i = 0; i < _cardList.size() && i < _cardDataList.size(); ++i)
    if (engine::GameObject* slot = _cardList[i].get())
      if (auto* s = slot->GetComponent<CardSlot>()) s->cardDataModel = _cardDataList[i];
}

void ChooseCardPop::AdsChangeCard() {
  // The re-deal is no reward the player is owed: if the pop-up is gone when it comes, it is dropped.
  Ads::PlayAdFor(
      *this, [this] { ChangeCard(); }, Ads::Scenario(engine::ServiceKeys::kAdsScenarioCardChange));
}

void ChooseCardPop::ChangeCard() {
  if (_chosen) return;  // a card was taken while the advert played out
  for (auto& slot : _cardList)
    if (engine::GameObject* s = slot.get()) engine::Destroy(*s);
  _cardList.clear();
  _cardDataList.clear();
  // The pool is built afresh, so a card from the old deal may come up again.
  CardLoad();
  CreateCardSlot();
  SetCardData();
  BattleServices::Toast(Local("Toast_CardChanged", "更换成功"));
  if (btn) btn->gameObject().SetActive(false);  // one re-deal per pop-up
}

bool ChooseCardPop::ClaimChoice() {
  if (_chosen) return false;
  _chosen = true;
  return true;
}

void ChooseCardPop::NoCardLeft() {
  // Every card is taken (a table without "HpAdd"): the level must still go on.
  engine::Debug::LogWarning("没有可选择的卡牌，直接进入下一关");
  // Claims the choice, so an advert that ends later cannot re-deal.
  _chosen = true;
  BattleServices::Toast(Local("Toast_NoCardLeft", "没有可选的卡牌了"));
  if (GameStateManager::HasInstance()) GameStateManager::Instance().CurrentLvEnd();
  engine::Destroy(gameObject());
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/battle_ui/CardSlot.h"

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/RunStats.h"
#include "game/battle_ui/ChooseCardPop.h"
#include "game/localization/LocalText.h"
#include "game/player/CardEffects.h"
#include "game/player/PlayerManager.h"
#include "game/progress/CardSaveManager.h"

namespace game {

// Fills the slot from its card model at the start, then turns a tap into the whole outcome: the
// effect on the player, the record, the end of the level and the removal of the pop-up. The pop-up
// above the slot is looked up once and kept in _panel, and Choose asks it for the claim before
// anything else happens.
void CardSlot::Start() {
  if (engine::GameObject* img = image.get())
    if (auto* picture = img->GetComponent<engine::Image>())
      picture->sprite = engine::Resources::Load<engine::Sprite>("Art/Card/" + cardDataModel.Icon);
  if (des) des->text = TableText("Card", cardDataModel.Id, "Des", cardDataModel.Des);
  if (btn) btn->onClick.AddListener([this] { Choose(); });
  if (auto* pop = gameObject().GetComponentInParent<ChooseCardPop>()) _panel = &pop->gameObject();
}

void CardSlot::Choose() {
  auto* pop = _panel ? _panel->GetComponent<ChooseCardPop>() : nullptr;
  // Two slots tapped together both get here, but only the first claim goes on to the effect. A
  // slot with no pop-up above it has nothing to ask and goes ahead.
  if (pop && !pop->ClaimChoice()) return;
  BattleServices::PlayEffect(engine::Resources::Load<engine::AudioClip>("Music/CardPick"));
  CardEffect();
  if (GameStateManager::HasInstance()) GameStateManager::Instance().CurrentLvEnd();
  if (engine::GameObject* p = _panel.get()) engine::Destroy(*p);
}

void CardSlot::CardEffect() {
  const std::string& id = cardDataModel.Id;
  if (auto* player = engine::FindObjectOfType<PlayerManager>()) CardEffects::Apply(id, *player);
  RunStats::CardTaken();
  // By now "HpAdd" has taken effect and is counted in the run; leaving before the save is what
  // lets it be offered again.
  if (id == "HpAdd") return;
  OrderedMap<std::string, CardSave> one;
  one.Add(id, CardSave{id});
  CardSaveManager::Instance().SaveDataJson(one);
}

}  // namespace game

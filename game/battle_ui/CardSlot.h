// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/CardDataModel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// One offered card: its picture "Art/Card/" + Icon and its description; a tap chooses it.
class CardSlot : public engine::Component {
 public:
  CardDataModel cardDataModel;  // set by the pop-up before the slot starts
  engine::Ref<engine::GameObject> image;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Button> btn;

  void Start() override;
  void Choose();
  // Applies the card to the player and records it as taken ("HpAdd" is never recorded).
  void CardEffect();

 private:
  engine::Ref<engine::GameObject> _panel;  // the pop-up
};

}  // namespace game

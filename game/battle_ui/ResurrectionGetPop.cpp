// SPDX-License-Identifier: MIT
#include "game/battle_ui/ResurrectionGetPop.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleServices.h"
#include "game/battle_ui/SceneFader.h"

namespace game {

// Wires three buttons, each of which ends by destroying the window: Get opens the shop first,
// StartGame plays the click and fades to scene 2, and Close does nothing more. A button that is
// not set is skipped.
void ResurrectionGetPop::Start() {
  if (get) get->onClick.AddListener([this] { Get(); });
  if (start) start->onClick.AddListener([this] { StartGame(); });
  if (close) close->onClick.AddListener([this] { Close(); });
  _clickClip = engine::Resources::Load<engine::AudioClip>("Music/BtnClick");
}

void ResurrectionGetPop::Get() {
  BattleServices::LoadPop("ShopPop");
  engine::Destroy(gameObject());
}

void ResurrectionGetPop::StartGame() {
  BattleServices::PlayEffect(_clickClip);
  SceneFader::FadeToScene(2);
  engine::Destroy(gameObject());
}

void ResurrectionGetPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game

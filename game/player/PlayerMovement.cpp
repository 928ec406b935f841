// SPDX-License-Identifier: MIT
#include "game/player/PlayerMovement.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/ChainBall.h"
#include "game/progress/PlayerSettings.h"

namespace game {

void PlayerMovement::Update() {
  using engine::Input;
  using engine::KeyCode;
  // Paused (pause window, countdown, death, revive offer): the keys must not slide the character
  // away from its ball and camera, nor throw a ball that hangs in the frozen air.
  if (engine::Time::timeScale <= 0) return;
  engine::Vector2 p = transform().position();
  // A fixed step per frame, not per second: the keyboard is a desktop convenience. The keys are
  // the player's bindings, by their place on the keyboard (A, D, W, S and space by default); a pad
  // holds the default keys' meanings.
  const PlayerSettings& keys = PlayerSettings::Instance();
  auto held = [&](KeyAction a, KeyCode pad) {
    return Input::GetScanKey(keys.Key(a)) || Input::GetPadKey(pad);
  };
  if (held(KeyAction::MoveLeft, KeyCode::A) && p.x > -12) p.x -= 0.05f;
  if (held(KeyAction::MoveRight, KeyCode::D) && p.x < 12) p.x += 0.05f;
  if (held(KeyAction::MoveUp, KeyCode::W) && p.y < 8) p.y += 0.05f;
  if (held(KeyAction::MoveDown, KeyCode::S) && p.y > -8) p.y -= 0.05f;
  if (p != transform().position()) transform().SetPosition(p);
  if (Input::GetScanKeyDown(keys.Key(KeyAction::Throw)) || Input::GetPadKeyDown(KeyCode::Space)) {
    for (ChainBall* ball : engine::FindObjectsOfType<ChainBall>()) ball->FireControl();
  }
}

}  // namespace game

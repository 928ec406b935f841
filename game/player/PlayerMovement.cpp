// SPDX-License-Identifier: MIT
#include "game/player/PlayerMovement.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/ChainBall.h"

namespace game {

void PlayerMovement::Update() {
  using engine::Input;
  using engine::KeyCode;
  // Paused (pause window, countdown, death, revive offer): the keys must not slide the character
  // away from its ball and camera, nor throw a ball that hangs in the frozen air.
  if (engine::Time::timeScale <= 0) return;
  engine::Vector2 p = transform().position();
  // A fixed step per frame, not per second: the keyboard is a desktop convenience.
  if (Input::GetKey(KeyCode::A) && p.x > -12) p.x -= 0.05f;
  if (Input::GetKey(KeyCode::D) && p.x < 12) p.x += 0.05f;
  if (Input::GetKey(KeyCode::W) && p.y < 8) p.y += 0.05f;
  if (Input::GetKey(KeyCode::S) && p.y > -8) p.y -= 0.05f;
  if (p != transform().position()) transform().SetPosition(p);
  if (Input::GetKeyDown(KeyCode::Space)) {
    for (ChainBall* ball : engine::FindObjectsOfType<ChainBall>()) ball->FireControl();
  }
}

}  // namespace game

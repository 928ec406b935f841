#include "game/player/PlayerMovement.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "game/player/ChainBall.h"

namespace game {

void PlayerMovement::Update() {
  using engine::Input;
  using engine::KeyCode;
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

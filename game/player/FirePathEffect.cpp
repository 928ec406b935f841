#include "game/player/FirePathEffect.h"

#include "engine/core/GameObject.h"

namespace game {

void FirePathEffect::Awake() {
  RegisterMethod("Destroy", [this] { Destroy(); });
}

void FirePathEffect::Start() {
  Invoke("Destroy", 3);
}

void FirePathEffect::Destroy() {
  engine::Destroy(gameObject());
}

}  // namespace game

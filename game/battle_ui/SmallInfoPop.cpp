// SPDX-License-Identifier: MIT
#include "game/battle_ui/SmallInfoPop.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/battle_ui/SceneFader.h"
#include "game/foundation/TimeScale.h"

namespace game {

// Asks before leaving: Yes starts the fade home, gives the time scale back and closes, while No
// only closes and leaves the time scale as it was.
void SmallInfoPop::Start() {
  if (_yes) _yes->onClick.AddListener([this] { Yes(); });
  if (_no) _no->onClick.AddListener([this] { No(); });
}

void SmallInfoPop::Yes() {
  SceneFader::FadeToScene(1);
  TimeScale::GiveBack();
  engine::Destroy(gameObject());
}

void SmallInfoPop::No() {
  engine::Destroy(gameObject());
}

}  // namespace game

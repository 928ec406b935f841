// SPDX-License-Identifier: MIT
#include "game/screens/QuitPop.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/ui/Button.h"

namespace game {

// Wires the two answers of the quit question: yes asks the running application, if there is one,
// to quit with code 0, and no destroys the window.
void QuitPop::Start() {
  if (yes) yes->onClick.AddListener([this] { Yes(); });
  if (no) no->onClick.AddListener([this] { No(); });
}

void QuitPop::Yes() {
  engine::Debug::Log("退出游戏");
  if (engine::Application* app = engine::Application::current()) app->Quit(0);
}

void QuitPop::No() {
  engine::Destroy(gameObject());
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "engine/app/MenuKeys.h"

#include "engine/app/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/FocusNavigator.h"

namespace engine::MenuKeys {

namespace {
// Moves the menu focus with the arrow keys, once on the press and then repeatedly while held, and
// submits on Return; Feed runs once a frame, after Input has its events.
constexpr float kRepeatDelay = 0.4f, kRepeatEvery = 0.12f;
float g_held[4] = {};  // how long each arrow has been held, real time
}  // namespace

void Feed() {
  using D = FocusNavigator::Direction;
  const struct {
    KeyCode key;
    D direction;
  } moves[] = {{KeyCode::UpArrow, D::Up},
               {KeyCode::DownArrow, D::Down},
               {KeyCode::LeftArrow, D::Left},
               {KeyCode::RightArrow, D::Right}};
  for (int i = 0; i < 4; ++i) {
    const auto& m = moves[i];
    float& held = g_held[i];
    if (Input::GetKeyDown(m.key)) {
      held = 0;
      FocusNavigator::Move(m.direction);
    } else if (Input::GetKey(m.key)) {
      held += Time::unscaledDeltaTime;
      if (held >= kRepeatDelay) {
        // Keeps the rest of the delay: at 0.4 s this leaves 0.28, so the next move comes 0.12 s
        // later, at most one a frame.
        held -= kRepeatEvery;
        FocusNavigator::Move(m.direction);
      }
    } else {
      held = 0;
    }
  }
  if (Input::GetKeyDown(KeyCode::Return)) FocusNavigator::Submit();
  FocusNavigator::Refresh();
}

}  // namespace engine::MenuKeys

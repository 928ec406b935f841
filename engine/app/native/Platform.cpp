// SPDX-License-Identifier: MIT
#include "engine/app/Platform.h"

#include <SDL.h>

namespace engine {

// Runs the desktop loop on the calling thread: frame repeats until it returns false, then finish
// supplies the return value.
int Platform::Run(std::function<bool()> frame, std::function<int()> finish, bool) {
  while (frame()) {
  }
  return finish();
}

bool Platform::PacedByPlatform() {
  return false;
}

void Platform::SetTextInput(bool on) {
  on ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace engine

// SPDX-License-Identifier: MIT
// The desktop executable. On Android, SDL.h renames this function SDL_main, and SDL's Java
// activity loads the same code as the "main" shared library and calls it.
#include <SDL.h>

#include "engine/app/Application.h"

int main(int argc, char** argv) {
  return engine::Application::Main(argc, argv);
}

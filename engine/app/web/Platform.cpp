// SPDX-License-Identifier: MIT
#include "engine/app/Platform.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace engine {
namespace {

std::function<bool()> g_frame;
std::function<int()> g_finish;

bool g_shown = false;

void Tick(void*) {
  const double start = emscripten_get_now();
  const bool more = g_frame();
  // The page hears of the first frame (its loading cover goes) and, while it measures, of each
  // frame's own time in milliseconds.
  EM_ASM(
      {
        if (!$1 && Module.flailFirstFrame) Module.flailFirstFrame();
        if (Module.flailFrameMs) Module.flailFrameMs.push($0);
      },
      emscripten_get_now() - start, g_shown);
  g_shown = true;
  if (more) return;
  emscripten_cancel_main_loop();
  const int status = g_finish();
  g_frame = nullptr;
  g_finish = nullptr;
  // Under node the run ends with its status. A page cannot close itself: it says that the game has
  // ended and offers to start again, rather than standing frozen on the last frame.
  if (EM_ASM_INT({ return typeof window == 'undefined' ? 1 : 0; })) emscripten_force_exit(status);
  EM_ASM(
      {
        if (Module.flailEnded) Module.flailEnded($0);
      },
      status);
}

void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

}  // namespace

int Platform::Run(std::function<bool()> frame, std::function<int()> finish, bool asFastAsPossible) {
  g_frame = std::move(frame);
  g_finish = std::move(finish);
  // No endless loop is simulated: main returns and the browser calls Tick. What the frames use is
  // owned by the functions kept here.
  emscripten_set_main_loop_arg(Tick, nullptr, 0, 0);
  if (asFastAsPossible) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  return 0;
}

bool Platform::PacedByPlatform() {
  return true;
}

void Platform::SetTextInput(bool on) {
  on ? SDL_StartTextInput() : SDL_StopTextInput();
  EM_ASM(
      {
        if (Module.flailTextInput) Module.flailTextInput(!!$0);
      },
      on);
}

}  // namespace engine

// Called by the page (engine/app/web/pre.js) between frames; each becomes an SDL event, read by the
// next frame as a keyboard's would be.
extern "C" {

// Text from the page's text element: what a phone's keyboard or input method committed.
EMSCRIPTEN_KEEPALIVE void flail_web_text(const char* utf8) {
  std::string_view rest(utf8);
  while (!rest.empty()) {
    // SDL's text event holds 31 bytes: cut at a character's first byte.
    size_t n = std::min(rest.size(), sizeof(SDL_TextInputEvent::text) - 1);
    while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, rest.data(), n);
    SDL_PushEvent(&e);
    rest.remove_prefix(n);
  }
}

// An editing key the text element saw that no key event brought (phone keyboards send none):
// 1 = backspace, 2 = enter.
EMSCRIPTEN_KEEPALIVE void flail_web_edit(int key) {
  engine::PushKey(key == 1 ? SDLK_BACKSPACE : SDLK_RETURN);
}

// The page cannot be played as it is (held upright): the game goes to the background, as on a
// hidden tab.
EMSCRIPTEN_KEEPALIVE void flail_web_background() {
  SDL_Event e{};
  e.type = SDL_APP_DIDENTERBACKGROUND;
  SDL_PushEvent(&e);
}
}

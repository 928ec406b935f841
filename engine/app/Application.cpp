// SPDX-License-Identifier: MIT
#include "engine/app/Application.h"

#ifndef FLAIL_APP_ID
#define FLAIL_APP_ID "flail"
#endif

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/app/FrameLoop.h"
#include "engine/app/Gamepad.h"
#include "engine/app/Input.h"
#include "engine/app/MenuKeys.h"
#include "engine/app/OutputFile.h"
#include "engine/app/Platform.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/StateDump.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/OpenUrl.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr int kMousePointer = -1;

// Finger ids from SDL are 64-bit; the EventSystem and Input use small ids from 0 up.
std::vector<SDL_FingerID> slots;
int FingerSlot(SDL_FingerID id, bool create) {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] == id) return static_cast<int>(i);
  if (!create) return -2;
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] == 0) {
      slots[i] = id;
      return static_cast<int>(i);
    }
  slots.push_back(id);
  return static_cast<int>(slots.size() - 1);
}
void ReleaseFinger(SDL_FingerID id) {
  int s = FingerSlot(id, false);
  if (s >= 0) slots[static_cast<size_t>(s)] = 0;
}

KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}

// The program's start, as near as a library can see it: its static initialisation.
const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();

volatile std::sig_atomic_t g_hangup = 0;
extern "C" void OnHangup(int) {
  g_hangup = 1;
}
}  // namespace

Application::Application(AppOptions options) : _options(std::move(options)) {
  _current = this;
}

Application::~Application() {
  Shutdown();
  if (_current == this) _current = nullptr;
}

double Application::monotonicMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double Application::msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_programStart).count();
}

int Application::Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto opts = AppOptions::Parse(args, error);
  if (!opts) {
    std::fprintf(stderr, "flail: %s\n%s", error.c_str(), AppOptions::Usage());
    return 2;
  }
  if (opts->help || opts->version) {
    std::fputs(opts->help ? AppOptions::Usage() : AppOptions::Version(), stdout);
    return 0;
  }
  // Owned by the loop's functions: in a browser the frames go on after this function returns.
  auto app = std::make_shared<Application>(*opts);
  if (!app->Init()) return 1;
  const bool fast = app->_options.headless;
  return Platform::Run(
      [app] {
        app->Frame();
        return app->running();
      },
      [app] { return app->Finish(); }, fast);
}

bool Application::Init() {
  Debug::SetVerbose(_options.verbose);
  // Touches drive the EventSystem themselves; without this a tap would also arrive as a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // With the software renderer, SDL on Linux would open a hidden OpenGL window and context only to
  // decide how to show its pixels (and, short of an ATI or NVIDIA driver, not use it): tens of
  // milliseconds of start-up for the same picture. The environment can still ask for it.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (_options.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  // The desktop matches a window to its launcher entry and icon by the window's class (X11) or
  // app id (Wayland): the name of the installed desktop entry. The environment can still set it.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", FLAIL_APP_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", FLAIL_APP_ID, 0);
  // SDL turns TERM and INT into a quit event; HUP gets the same treatment here.
  g_hangup = 0;
  std::signal(SIGHUP, OnHangup);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Debug::LogError(std::string("SDL_Init failed: ") + SDL_GetError());
    return false;
  }

  // Data folder, log file, preferences, randomness, assets.
  if (!_options.dataDir.empty()) DataFolder::SetPath(_options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(DataFolder::Path(), ec);
  Debug::SetLogFile(DataFolder::Path() / "log.txt");
  Debug::Log("Flail Arena starting; data folder " + DataFolder::Path().string());
  if (!_options.assetsDir.empty()) Resources::SetRoot(_options.assetsDir);
  // A process killed among the renames of a batch of saves left its journal: the batch is finished
  // first, then the temporaries of the batches that never got that far are removed.
  std::string journalError;
  if (int finished = Files::CompleteInterruptedBatches(DataFolder::Path(), &journalError))
    Debug::Log("Finished " + std::to_string(finished) +
               " saves of a batch interrupted by the end of an earlier run");
  if (!journalError.empty()) Debug::LogError("Save: " + journalError);
  // A process killed between writing a temporary file and renaming it leaves the temporary behind.
  if (int swept = Files::SweepTemporaries(DataFolder::Path(), _started))
    Debug::Log("Removed " + std::to_string(swept) + " temporary files left by an earlier run");
  PlayerPrefs::Load();
  if (_options.seed) Random::Seed(*_options.seed);

  // Graphics: a real window, or an offscreen target so headless runs can still take screenshots.
  // A window comes back at the size and place it had when the last run ended (--window wins).
  std::optional<WindowPlacement> last;
  if (!_options.headless) last = WindowPlacement::Load(DataFolder::Path() / WindowPlacement::kFileName);
  const bool sized = last && !_options.windowSizeGiven;
  bool gfx = _options.headless
                 ? Graphics::InitOffscreen(_options.width, _options.height)
                 : Graphics::InitWindow("流星锤竞技场 Flail Arena", sized ? last->width : _options.width,
                                        sized ? last->height : _options.height);
  if (!gfx) {
    Debug::LogError("Graphics could not start");
    return false;
  }
  if (!_options.headless) {
    std::vector<WindowPlacement::Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect r;
      if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    SDL_Window* window = Graphics::window();
    SDL_SetWindowMinimumSize(window, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
    if (last && last->Reachable(displays)) {
      SDL_SetWindowPosition(window, last->x, last->y);
    } else if (!sized && !_options.windowSizeGiven) {
      // A first window fits the display it opens on (a 1920x1080 one would be cut off on a laptop).
      SDL_Rect usable;
      if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) == 0) {
        WindowPlacement fit = WindowPlacement::FitDefault({usable.x, usable.y, usable.w, usable.h});
        SDL_SetWindowSize(window, fit.width, fit.height);
        SDL_SetWindowPosition(window, fit.x, fit.y);
        Graphics::HandleResize();
      }
    }
    SetWindowIcon();
    RememberPlacement();
    if (_options.fullscreen) SetFullscreen(true);
    Gamepad::Init();
  }
  Screen::SetOutputSize(Graphics::pixelWidth(), Graphics::pixelHeight());
  // Text arrives only while a text field asks for it (on a phone that is when its keyboard shows).
  if (!_options.headless) {
    SDL_StopTextInput();
#ifndef __EMSCRIPTEN__
    // A desktop's touch screen brings no keyboard: the game draws its own for a touch on a field.
    TextInput::SetPlatformKeyboard(SDL_HasScreenKeyboardSupport() == SDL_TRUE);
#endif
    // Key names as the player's layout prints them (a binding shows "Q" where AZERTY has it).
    Input::SetScanCodeNamer([](int scan) {
      SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scan));
      return key == SDLK_UNKNOWN ? std::string() : std::string(SDL_GetKeyName(key));
    });
    TextInput::SetHandler([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
  }
  // Where a browser drives the frames, a text field brings up a phone's own keyboard through the page.
  if (!_options.headless && Platform::PacedByPlatform()) TextInput::SetHandler(Platform::SetTextInput);

  if (_options.headless || _options.mute)
    Audio::InitSilent();
  else
    Audio::Init();  // falls back to silence when no device opens
  if (_options.headless) OpenUrl::SetHandler([](const std::string&) { return true; });

  if (!_options.script.empty()) {
    _script = std::make_unique<ScriptRunner>(*this);
    std::string err;
    if (!_script->Load(_options.script, err)) {
      std::fprintf(stderr, "flail: %s\n", err.c_str());
      return false;
    }
  }

  Time::Reset();
  int start = _options.startScene >= 0 ? _options.startScene
                                       : (SceneManager::IsRegistered(0) ? 0 : fallbackStartScene);
  if (!SceneManager::IsRegistered(start)) {
    Debug::LogError("No scene with build index " + std::to_string(start));
    return false;
  }
  SceneManager::LoadNow(start);
  _initialized = true;
  _running = true;
  _lastCounter = SDL_GetPerformanceCounter();
  return true;
}

void Application::PumpEvents() {
  if (g_hangup) Quit(_exit);  // a closed terminal ends the run with the final save, as TERM and INT do
  Input::BeginFrame();
  if (_script) _script->Feed();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (Gamepad::HandleEvent(e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        Quit(0);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        EnterBackground();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
          Graphics::HandleResize();
          Screen::SetOutputSize(Graphics::pixelWidth(), Graphics::pixelHeight());
          RememberPlacement();
        } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
          RememberPlacement();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                   e.window.event == SDL_WINDOWEVENT_HIDDEN) {  // a browser's hidden tab says HIDDEN
          if (!_options.headless) EnterBackground();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
          _lastCounter = SDL_GetPerformanceCounter();  // the first delta after a resume stays small
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) Input::SetKey(FromSdl(e.key.keysym.sym), e.key.keysym.scancode, true);
        if (!e.key.repeat && e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen());
        break;
      case SDL_TEXTINPUT:
        TextInput::Add(e.text.text);
        break;
      case SDL_KEYUP:
        Input::SetKey(FromSdl(e.key.keysym.sym), e.key.keysym.scancode, false);
        break;
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(Graphics::window(), &ww, &wh);
        Vector2 p{e.motion.x / float(ww) * Screen::width(),
                  (1.f - e.motion.y / float(wh)) * Screen::height()};
        Input::SetMouse(p);
        if (e.motion.state & SDL_BUTTON_LMASK) EventSystem::PointerMove(kMousePointer, p);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(Graphics::window(), &ww, &wh);
        Vector2 p{e.button.x / float(ww) * Screen::width(),
                  (1.f - e.button.y / float(wh)) * Screen::height()};
        Input::SetMouse(p);
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Input::SetMouseButton(b, down);
        if (b == 0) {
          if (down)
            EventSystem::PointerDown(kMousePointer, p);
          else
            EventSystem::PointerUp(kMousePointer, p);
        }
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        EventSystem::Scroll(Input::mousePosition(), Vector2{float(e.wheel.x), float(e.wheel.y)} * flip);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vector2 p{e.tfinger.x * Screen::width(), (1.f - e.tfinger.y) * Screen::height()};
        int id = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN) {
          Input::TouchDown(id, p);
          EventSystem::PointerDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
          Input::TouchMove(id, p);
          EventSystem::PointerMove(id, p);
        } else {
          Input::TouchUp(id, p);
          EventSystem::PointerUp(id, p);
          ReleaseFinger(e.tfinger.fingerId);
        }
        break;
      }
      default:
        break;
    }
  }
  if (!_options.headless) Gamepad::Poll();
  MenuKeys::Feed();
}

bool Application::fullscreen() const {
  return Graphics::window() && (SDL_GetWindowFlags(Graphics::window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Application::SetFullscreen(bool on) {
  SDL_Window* w = Graphics::window();
  if (_options.headless || !w || on == fullscreen()) return;
  WindowPlacement windowed;
  SDL_GetWindowPosition(w, &windowed.x, &windowed.y);
  SDL_GetWindowSize(w, &windowed.width, &windowed.height);
  // Full screen is asked of the window manager. With none (a bare X server) nobody answers: the
  // window would keep its size while SDL reports the desktop's, and the game would draw the
  // desktop-sized frame into the window's corner. So the window covers its display first; a
  // window manager then makes it full screen proper.
  SDL_Rect display{};
  if (on && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &display) == 0) {
    SDL_SetWindowPosition(w, display.x, display.y);
    SDL_SetWindowSize(w, display.w, display.h);
  }
  if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Debug::LogWarning(std::string("Full screen: ") + SDL_GetError());
  if (on) {
    _windowed = windowed;
  } else if (_windowed) {  // back to the window it was
    SDL_SetWindowSize(w, _windowed->width, _windowed->height);
    SDL_SetWindowPosition(w, _windowed->x, _windowed->y);
  }
  Graphics::HandleResize();
  Screen::SetOutputSize(Graphics::pixelWidth(), Graphics::pixelHeight());
}

// Only a plain window's place is kept: full screen, maximised and minimised leave the last one.
void Application::RememberPlacement() {
  SDL_Window* w = Graphics::window();
  if (_options.headless || !w) return;
  if (SDL_GetWindowFlags(w) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  WindowPlacement p;
  SDL_GetWindowPosition(w, &p.x, &p.y);
  SDL_GetWindowSize(w, &p.width, &p.height);
  if (p.width >= 64 && p.height >= 64) _placement = p;
}

void Application::Render() {
  Graphics::BeginFrame(Color::Hex(0x1b2233));
  RenderSystem::RenderWorld();
  UISystem::Render();
  _renderedThisFrame = true;
}

// Times one frame's own work, the hand-over of its saves included and the wait for the display's
// pace left out, for the figures logged at quit.
struct Application::FrameTimer {
  Application& app;
  uint64_t start = SDL_GetPerformanceCounter();
  size_t batches = Files::SaveBatch::HandedOver();
  ~FrameTimer() {
    const double ms =
        double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency()) -
        app._pacedMs;
    app._pacedMs = 0;
    FrameFigures& f = app._figures;
    ++f.frames;
    if (ms > 1000.0 / 60.0) ++f.over;
    if (ms > f.worstMs) {
      f.worstMs = ms;
      f.worstFrame = Time::frameCount;
    }
    if (Files::SaveBatch::HandedOver() != batches) {
      ++f.saving;
      f.worstSavingMs = std::max(f.worstSavingMs, ms);
    }
  }
};

void Application::Frame() {
  FrameTimer timer{*this};
  // The frame's saves are held and handed to the writer together when it ends, one write per file.
  Files::SaveBatch saves;
  double realDelta;
  if (_options.headless) {
    realDelta = 1.0 / 60.0;
  } else {
    uint64_t now = SDL_GetPerformanceCounter();
    realDelta = double(now - _lastCounter) / double(SDL_GetPerformanceFrequency());
    _lastCounter = now;
  }
  _renderedThisFrame = false;
  PumpEvents();
  if (!_running) return;
  _loop.Simulate(realDelta);

  // Headless frames draw only when something will look at them.
  bool wantShot = !_options.screenshot.empty() && Time::frameCount == _options.screenshotFrames;
  if (!_options.headless || wantShot || (_script && _script->WantsRender())) Render();
  if (wantShot) _screenshotTaken = SaveScreenshot(_options.screenshot);
  if (_script) _script->AfterRender();
  if (!_options.headless) {
    Graphics::EndFrame();
    if (!_firstFrameShown) {
      _firstFrameShown = true;
      Debug::Log(fmt::format(
          "Start-up: the first frame shown {} ms after start (at {:.3f} ms on the monotonic clock)",
          int(msSinceStart()), monotonicMs()));
    }
  }

  FrameLoop::EndFrame();

  if (_options.maxFrames >= 0 && Time::frameCount >= _options.maxFrames) Quit(_exit);
  if (_script && _script->Finished() && _options.headless) Quit(_exit);

  // Without vsync (a software renderer, some drivers) a window would spin a core; keep it to the
  // display's pace instead (with vsync the frame already took that long, and nothing waits).
  // Headless runs go as fast as they can by design.
  if (!_options.headless && !Platform::PacedByPlatform()) {
    const double frameSeconds =
        double(SDL_GetPerformanceCounter() - _lastCounter) / double(SDL_GetPerformanceFrequency());
    const double minFrame = Graphics::minFrameSeconds();
    if (frameSeconds < minFrame) {
      const uint64_t before = SDL_GetPerformanceCounter();
      SDL_Delay(static_cast<Uint32>(std::lround((minFrame - frameSeconds) * 1000.0)));
      _pacedMs =
          double(SDL_GetPerformanceCounter() - before) * 1000.0 / double(SDL_GetPerformanceFrequency());
    }
  }
}

int Application::Run() {
  if (!_initialized) return 1;
  while (_running) Frame();
  return Finish();
}

int Application::Finish() {
  // What the caller asked for and did not get is a failed run, whatever the script said.
  if (!_options.dumpState.empty() && !DumpState(_options.dumpState)) {
    Debug::LogError("State dump failed: " + _options.dumpState);
    if (_exit == 0) _exit = 1;
  }
  if (!_options.screenshot.empty() && !_screenshotTaken) {
    if (Time::frameCount < _options.screenshotFrames)
      Debug::LogError("No screenshot: the run ended before frame " +
                      std::to_string(_options.screenshotFrames));
    if (_exit == 0) _exit = 1;
  }
  Debug::Log(
      fmt::format("Frames: {} timed, {} over 16.7 ms, the worst {:.2f} ms (frame {}); {} handed saves to the "
                  "writer, the worst of them {:.2f} ms",
                  _figures.frames, _figures.over, _figures.worstMs, _figures.worstFrame, _figures.saving,
                  _figures.worstSavingMs));
  Debug::Log(
      fmt::format("Texture memory: at most {:.1f} MB held by the game's images (in memory and uploaded)",
                  FrameLoop::texturePeakBytes() / 1048576.0));
  {
    // What the game still owes the player (an advert's reward on its end card) is settled in one
    // batch with the last save.
    Files::SaveBatch last;
    World::Get().ForEachComponent([](Component& c) {
      if (c.HasMethod("OnApplicationQuit")) c.CallMethod("OnApplicationQuit");
    });
    PlayerPrefs::Save();
  }
  // Quitting waits for the writer: every save the game made is on disk (or said to have failed).
  Files::SaveBatch::Flush();
  if (_placement && !_placement->Save(DataFolder::Path() / WindowPlacement::kFileName))
    Debug::LogWarning("The window's place could not be saved");
  return _exit;
}

// The launcher's icon on the window too, so a task bar or dock without the desktop entry shows it.
void Application::SetWindowIcon() {
  auto file = Resources::Find("Art/Icon/app", {".png"});
  SDL_Surface* icon = file ? IMG_Load(file->string().c_str()) : nullptr;
  if (!icon) {
    Debug::LogWarning("No window icon: " + std::string(file ? IMG_GetError() : "Art/Icon/app is missing"));
    return;
  }
  SDL_SetWindowIcon(Graphics::window(), icon);
  SDL_FreeSurface(icon);
}

void Application::Quit(int status) {
  _exit = status;
  _running = false;
}

bool Application::SaveScreenshot(const std::string& file) {
  if (std::string why = UnfitOutputFile(file); !why.empty()) {
    Debug::LogError("Screenshot failed: " + why);
    return false;
  }
  if (!_renderedThisFrame) Render();
  bool ok = Graphics::SaveScreenshot(file);
  if (ok)
    Debug::Log("Screenshot saved: " + file);
  else
    Debug::LogError("Screenshot failed: " + file);
  return ok;
}

bool Application::DumpState(const std::string& file) {
  return StateDump::Write(file);
}

void Application::EnterBackground() {
  Input::ReleaseAll();
  EventSystem::CancelAll();
  World::Get().ForEachComponent([](Component& c) {
    if (c.HasMethod("OnApplicationPause")) c.CallMethod("OnApplicationPause");
  });
  PlayerPrefs::Save();
  // The system may end a process in the background without a word: what it saved goes to disk now.
  Files::SaveBatch::Flush();
  _lastCounter = SDL_GetPerformanceCounter();
}

void Application::Shutdown() {
  if (!_initialized) return;
  _initialized = false;
  PlayerPrefs::Save();
  Files::SaveBatch::Flush();
  World::Get().Reset();
  Audio::Shutdown();
  Gamepad::Shutdown();
  Graphics::Shutdown();
  Debug::SetLogFile({});
  SDL_Quit();
}

}  // namespace engine

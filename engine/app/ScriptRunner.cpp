// SPDX-License-Identifier: MIT
#include "engine/app/ScriptRunner.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Gamepad.h"
#include "engine/app/Input.h"
#include "engine/app/OutputFile.h"
#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UISystem.h"

namespace engine {

// What `expect-log` and `wait-log` can still ask for: the first line holding each of the script's
// texts.
// Every other line is dropped at once, so a long scripted run does not grow with its log.
struct ScriptRunner::LogTap {
  // The lambda holds `this`, so a tap must stay at one address; the runner keeps it behind a
  // unique_ptr. `capture` has to be the last member: members are destroyed in reverse order, so
  // both vectors outlive it.
  explicit LogTap(std::vector<std::string> wanted)
      : texts(std::move(wanted)), seen(texts.size(), false), capture([this](std::string_view line) {
          bool keep = false;
          // One line may settle several texts. With "saved" and "saved 3" wanted, "saved 1" is
          // kept for the first, "saved 2" is dropped, and "saved 3" is kept for the second.
          for (size_t i = 0; i < texts.size(); ++i)
            if (!seen[i] && line.find(texts[i]) != std::string_view::npos) seen[i] = keep = true;
          return keep;
        }) {}
  std::vector<std::string> texts;
  std::vector<bool> seen;  // written under the log's lock only
  Debug::Capture capture;
};

namespace {
// Script taps use their own pointer id, clear of the mouse (-1) and real fingers (0 up).
constexpr int kScriptPointer = 90;

// A decimal number as std::from_chars reads one (no sign "+", no spaces, no hexadecimal), through
// strtof: libc++ 13, the web build's, has no floating-point from_chars.
bool Num(const std::string& s, float& out) {
  // strtof by itself would skip leading spaces, accept a plus sign and read hexadecimal, so these
  // are ruled out first. "inf" and "nan" still pass here; CheckNumbers turns them away.
  if (s.empty() || s.front() == '+' || std::isspace(static_cast<unsigned char>(s.front())) ||
      s.find_first_of("xX") != std::string::npos)
    return false;
  errno = 0;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // The whole string has to be used up: "1.5s" stops at the s and is refused. ERANGE catches a
  // value too large for a float, such as 1e99. `out` is written only on success.
  if (end != s.c_str() + s.size() || errno == ERANGE) return false;
  out = v;
  return true;
}
// The result decides, not `out`: for "12x" `out` becomes 12 but the answer is false, because the x
// is left over. A number beyond the range of int comes back as an error in `ec`.
bool Int(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The counts are inclusive and leave out the command word itself.
struct CommandShape {
  const char* cmd;
  int minArgs;
  int maxArgs;
};
// A new command needs an entry here and a branch in Run: Parse refuses a name that is not in this
// table, while Run passes over one it has no branch for and returns true.
constexpr CommandShape kCommands[] = {
    {"wait", 1, 1},         {"frames", 1, 1},     {"tap", 1, 1},          {"tapxy", 2, 2},
    {"down", 3, 3},         {"move", 3, 3},       {"up", 3, 3},           {"key", 1, 1},
    {"keydown", 1, 1},      {"keyup", 1, 1},      {"expect", 1, 1},       {"expect-text", 1, 999},
    {"expect-log", 1, 999}, {"screenshot", 1, 1}, {"dump", 1, 1},         {"background", 0, 0},
    {"quit", 0, 0},         {"scroll", 3, 3},     {"wait-for", 2, 2},     {"type", 1, 999},
    {"wait-log", 2, 999},   {"pad", 1, 1},        {"expect-focus", 1, 1},
};

// A pad's button or direction by its script name, held in `s`; false for an unknown name.
bool PadButton(const std::string& name, Gamepad::State& s) {
  bool* b = name == "a"       ? &s.a
            : name == "b"     ? &s.b
            : name == "start" ? &s.start
            : name == "up"    ? &s.up
            : name == "down"  ? &s.down
            : name == "left"  ? &s.left
            : name == "right" ? &s.right
                              : nullptr;
  if (!b) return false;
  *b = true;
  return true;
}

// wait-for's paths: one, or several separated by '|', any of which will do.
bool AnyFound(const std::string& paths) {
  size_t start = 0;
  for (;;) {
    size_t bar = paths.find('|', start);
    // For "A|BC" the first pass looks up "A" (start 0, bar 1) and the second "BC" (start 2, no
    // bar). Without a bar the length is larger than what is left, and substr trims it to the end
    // of the string.
    if (GameObject::Find(std::string_view(paths).substr(start, bar - start))) return true;
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
}

// Longest wait a script may ask for, and the widest coordinate: beyond either lies a typo.
constexpr float kMaxWaitSeconds = 24 * 3600;
constexpr float kMaxCoordinate = 100000;
constexpr float kMaxScrollNotches = 1000;
// A script is a page of commands; anything much larger (a device such as /dev/zero) is not one.
constexpr size_t kMaxScriptBytes = 1 << 20;

// Why the numbers of a line cannot be run, or nothing: every number is refused before the run starts.
template <class L>
std::string CheckNumbers(const L& l) {
  // The line's type is a template parameter because ScriptRunner::Line is private and cannot be
  // named here. The argument count must have been checked before this call, since the elements of
  // `a` are read by index without a test.
  const auto& a = l.args;
  float f = 0;
  int n = 0;
  auto coordinate = [&](const std::string& s) {
    return Num(s, f) && std::isfinite(f) && std::fabs(f) <= kMaxCoordinate;
  };
  if (l.cmd == "wait" && !(Num(a[0], f) && std::isfinite(f) && f >= 0 && f <= kMaxWaitSeconds))
    return "wait wants a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
           ", got '" + a[0] + "'";
  if (l.cmd == "wait-for" && !(Num(a[1], f) && std::isfinite(f) && f >= 0 && f <= kMaxWaitSeconds))
    return "wait-for wants a number of seconds from 0 to " +
           std::to_string(static_cast<int>(kMaxWaitSeconds)) + ", got '" + a[1] + "'";
  if (l.cmd == "frames" && !(Int(a[0], n) && n >= 0))
    return "frames wants a whole number of frames, got '" + a[0] + "'";
  if (l.cmd == "tapxy" && !(coordinate(a[0]) && coordinate(a[1])))
    return "tapxy wants a finite position in canvas units, got '" + a[0] + " " + a[1] + "'";
  if (l.cmd == "wait-log" && !(Num(a[0], f) && std::isfinite(f) && f >= 0 && f <= kMaxWaitSeconds))
    return "wait-log wants a number of seconds from 0 to " +
           std::to_string(static_cast<int>(kMaxWaitSeconds)) + ", got '" + a[0] + "'";
  if (l.cmd == "scroll" && !(coordinate(a[0]) && coordinate(a[1]) && Num(a[2], f) && std::isfinite(f) &&
                             std::fabs(f) <= kMaxScrollNotches))
    return "scroll wants a finite position and at most " +
           std::to_string(static_cast<int>(kMaxScrollNotches)) + " notches, got '" + l.rest + "'";
  // An unfit target stops the script while it is being parsed, before a command has run.
  // StateDump::Write tests its target again at the moment of writing.
  if (l.cmd == "dump" || l.cmd == "screenshot")
    if (std::string why = UnfitOutputFile(a[0]); !why.empty()) return why;
  if ((l.cmd == "down" || l.cmd == "move" || l.cmd == "up") &&
      !(Int(a[0], n) && coordinate(a[1]) && coordinate(a[2])))
    return l.cmd + " wants a pointer id and a finite position in canvas units, got '" + l.rest + "'";
  return {};
}

// The object's own Text wins over one below it, so a path may name a button whose label is a
// child. With neither, the result is empty, the same as for a Text that shows nothing.
std::string TextOf(GameObject& go) {
  if (auto* t = go.GetComponent<Text>()) return t->text;
  if (auto* t = go.GetComponentInChildren<Text>()) return t->text;
  return {};
}
}  // namespace

// An empty tap stands in until Parse builds the real one, so `_log` can be used without a null
// test.
ScriptRunner::ScriptRunner(Application& app)
    : _app(app), _log(std::make_unique<LogTap>(std::vector<std::string>{})) {}
// Defined here, where LogTap is a complete type, because unique_ptr needs that to delete it.
ScriptRunner::~ScriptRunner() = default;

// At most one line for each wanted text, since a line is kept only when it settles at least one.
size_t ScriptRunner::LogLinesKept() const {
  return _log->capture.Lines().size();
}

bool ScriptRunner::Load(const std::string& file, std::string& error) {
  // Only a regular file: opening a FIFO would wait for a writer for good.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "cannot read script " + file + ": " +
            (std::filesystem::exists(file, ec) ? "not a regular file" : "no such file");
    return false;
  }
  Files::ReadResult r = Files::Read(file, kMaxScriptBytes);
  if (r.status != Files::ReadStatus::Ok) {
    error = "cannot read script " + file +
            (r.status == Files::ReadStatus::TooLarge
                 ? ": larger than " + std::to_string(kMaxScriptBytes) + " bytes"
             : r.error.empty() ? std::string()
                               : ": " + r.error);
    return false;
  }
  return Parse(r.text, file, error);
}

// Stops at the first line it refuses, with the name, the line number and the reason in `error`;
// the lines accepted before it stay in `_lines`.
bool ScriptRunner::Parse(const std::string& text, const std::string& name, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so messages give the line's place in
    // the file.
    ++number;
    // A file with CRLF endings leaves this character behind; it would become part of `rest` and
    // make text comparisons fail.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    size_t start = raw.find_first_not_of(" \t");
    if (start == std::string::npos || raw[start] == '#') continue;
    Line l;
    l.number = number;
    std::istringstream words(raw.substr(start));
    words >> l.cmd;
    std::string w;
    while (words >> w) l.args.push_back(w);
    // `rest` is cut from the raw line, not joined from the words, so that runs of spaces inside a
    // text survive. In `expect-text Menu/Title Hello  you` the command is 11 characters long,
    // `rest` starts at 12 with "Menu/Title", and `restAfterFirst` is "Hello  you" with both
    // spaces.
    size_t afterCmd = raw.find_first_not_of(" \t", start + l.cmd.size());
    l.rest = afterCmd == std::string::npos ? "" : raw.substr(afterCmd);
    if (!l.args.empty()) {
      size_t a = l.rest.find(l.args[0]);
      size_t b = l.rest.find_first_not_of(" \t", a + l.args[0].size());
      l.restAfterFirst = b == std::string::npos ? "" : l.rest.substr(b);
    }
    const CommandShape* shape = nullptr;
    for (auto& s : kCommands)
      if (l.cmd == s.cmd) shape = &s;
    if (!shape) {
      error = name + ":" + std::to_string(number) + ": unknown command '" + l.cmd + "'";
      return false;
    }
    int n = static_cast<int>(l.args.size());
    if (n < shape->minArgs || n > shape->maxArgs) {
      error = name + ":" + std::to_string(number) + ": wrong number of arguments for '" + l.cmd + "'";
      return false;
    }
    // The table lets a lone path through for this command; it is refused here, so Run can count on
    // a text being there.
    if (l.cmd == "expect-text" && l.args.size() < 2) {
      error = name + ":" + std::to_string(number) + ": expect-text needs a path and a text";
      return false;
    }
    if (std::string why = CheckNumbers(l); !why.empty()) {
      error = name + ":" + std::to_string(number) + ": " + why;
      return false;
    }
    _lines.push_back(std::move(l));
  }
  // These must be the same strings that Run and Feed later look for: `rest` for expect-log,
  // `restAfterFirst` for wait-log. The tap drops lines that hold none of them, so a text left out
  // here might never be found.
  std::vector<std::string> wanted;
  for (const Line& l : _lines)
    if (l.cmd == "expect-log")
      wanted.push_back(l.rest);
    else if (l.cmd == "wait-log")
      wanted.push_back(l.restAfterFirst);
  // The new tap has seen nothing yet, so lines kept by the earlier one no longer count.
  _log = std::make_unique<LogTap>(std::move(wanted));
  return true;
}

void ScriptRunner::Fail(const Line& l, const std::string& why) {
  std::string msg = "script line " + std::to_string(l.number) + ": " + l.cmd + " " + l.rest + ": " + why;
  std::fprintf(stderr, "%s\n", msg.c_str());
  Debug::LogError(msg);
  _failed = true;
  // Skipping to the end and clearing the hold makes Finished true, and `_failed` stops the loop in
  // Feed, so no later command runs after a failure.
  _next = _lines.size();
  _hold = Hold::None;
  _app.Quit(3);
}

std::optional<Vector2> ScriptRunner::CenterOf(GameObject& go) {
  // Headless frames do not draw, so bring the layout up to date before reading a position.
  UISystem::Layout();
  // A UI object answers with the centre of its rect. Anything else goes through the main camera,
  // from world to pixels to canvas units; without a main camera there is no answer, and `tap`
  // fails.
  if (auto c = UISystem::CanvasCenterOf(go)) return c;
  if (Camera* cam = Camera::main()) {
    Vector2 px = cam->WorldToScreenPoint(go.transform.position());
    return Screen::PixelToCanvas(px);
  }
  return std::nullopt;
}

// Works in two steps. The switch decides whether the hold set by the last waiting command is over;
// if so, it lifts what that command pressed. Then lines run until one has to wait. A tap, key or
// pad press is therefore released at the start of the next Feed, which leaves it down for one
// whole frame.
void ScriptRunner::Feed() {
  switch (_hold) {
    case Hold::Frames:
      // With `frames 3` the next two calls count down to 2 and 1 and return; the third reaches 0
      // and goes on with the script in that same frame.
      if (--_framesLeft > 0) return;
      break;
    case Hold::Until:
      // The tiny allowance absorbs rounding in the clock, so a wait due at 0.5 does not take
      // another frame when the clock reads 0.4999999999.
      if (Time::realtimeSinceStartup + 1e-9 < _until) return;
      break;
    case Hold::Found:
      // The objects are looked for before the time is, so one that turns up in the very frame the
      // limit passes still counts.
      if (!AnyFound(_waiting->args[0])) {
        if (Time::realtimeSinceStartup + 1e-9 < _until) return;
        Fail(*_waiting, "no active object at that path in time");
        return;
      }
      break;
    case Hold::TapUp:
      // Released at the remembered place, even if the tapped object has moved or gone since the
      // press.
      Input::TouchUp(_tapId, _tapPos);
      EventSystem::PointerUp(_tapId, _tapPos);
      break;
    case Hold::KeyUp:
      Input::SetKey(static_cast<KeyCode>(_key), false);
      break;
    case Hold::PadUp:
      Gamepad::Apply(Gamepad::State{});
      break;
    case Hold::Log:
      if (!_log->capture.Contains(_waitText)) {
        if (std::chrono::steady_clock::now() < _deadline) {
          // Another thread is at work (a network answer): give it the machine's time, not frames.
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return;
        }
        _hold = Hold::None;
        Fail(*_waiting, "no log line held that text in time");
        return;
      }
      break;
    case Hold::None:
      break;
  }
  // Has to come before the loop: a waiting command sets its own hold there, and Finished needs
  // None once the last line is done.
  _hold = Hold::None;
  while (_next < _lines.size() && !_failed) {
    // `_next` moves on before the line runs, so Fail and `quit` can set it to the end of the
    // script without it being changed afterwards.
    const Line& l = _lines[_next++];
    if (!Run(l)) return;
  }
}

// Returns true when the command is done on the spot, so several checks can run in one frame. It
// returns false after setting `_hold`, after a failure and after `quit`. It relies on Parse for
// the number of arguments.
bool ScriptRunner::Run(const Line& l) {
  const auto& a = l.args;
  if (l.cmd == "wait") {
    float s = 0;
    if (!Num(a[0], s) || s < 0) {
      Fail(l, "not a number of seconds");
      return false;
    }
    // Even `wait 0` gives up the rest of this frame, because the hold is first tested in the next
    // Feed.
    _until = Time::realtimeSinceStartup + s;
    _hold = Hold::Until;
    return false;
  }
  if (l.cmd == "wait-for") {
    float s = 0;
    if (!Num(a[1], s) || s < 0) {
      Fail(l, "not a number of seconds");
      return false;
    }
    // An object that is already there costs no frame. With 0 seconds and nothing found, the next
    // Feed looks once more before it fails.
    if (AnyFound(a[0])) return true;
    _until = Time::realtimeSinceStartup + s;
    // Points into `_lines`, so that vector must not grow while the wait is held.
    _waiting = &l;
    _hold = Hold::Found;
    return false;
  }
  if (l.cmd == "wait-log") {
    float s = 0;
    if (!Num(a[0], s) || s < 0) {
      Fail(l, "not a number of seconds");
      return false;
    }
    // The log is first searched in the next Feed, so a line that is already there still costs this
    // frame.
    _waitText = l.restAfterFirst;
    // The cast turns fractional seconds into the clock's own ticks, which a floating-point
    // duration does not convert to by itself.
    _deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
    _waiting = &l;
    _hold = Hold::Log;
    return false;
  }
  if (l.cmd == "frames") {
    int n = 0;
    if (!Int(a[0], n) || n < 0) {
      Fail(l, "not a frame count");
      return false;
    }
    // Without this, Feed would count 0 down to -1 and the command would still cost a frame.
    if (n == 0) return true;
    _framesLeft = n;
    _hold = Hold::Frames;
    return false;
  }
  if (l.cmd == "tap" || l.cmd == "tapxy") {
    Vector2 p;
    if (l.cmd == "tap") {
      GameObject* go = GameObject::Find(a[0]);
      if (!go) {
        Fail(l, "no active object at that path");
        return false;
      }
      auto c = CenterOf(*go);
      if (!c) {
        Fail(l, "the object has no place on screen");
        return false;
      }
      p = *c;
    } else if (!Num(a[0], p.x) || !Num(a[1], p.y)) {
      Fail(l, "not a position");
      return false;
    }
    _tapId = kScriptPointer;
    _tapPos = p;
    Input::TouchDown(_tapId, p);
    EventSystem::PointerDown(_tapId, p);
    _hold = Hold::TapUp;
    return false;
  }
  if (l.cmd == "down" || l.cmd == "move" || l.cmd == "up") {
    int id = 0;
    Vector2 p;
    if (!Int(a[0], id) || !Num(a[1], p.x) || !Num(a[2], p.y)) {
      Fail(l, "wants ID X Y");
      return false;
    }
    if (l.cmd == "down") {
      Input::TouchDown(id, p);
      EventSystem::PointerDown(id, p);
    } else if (l.cmd == "move") {
      Input::TouchMove(id, p);
      EventSystem::PointerMove(id, p);
    } else {
      Input::TouchUp(id, p);
      EventSystem::PointerUp(id, p);
    }
    // One frame passes after each step, so a drag written as down, move, up is spread over three
    // frames instead of falling into one. Nothing lifts this pointer by itself; the script has to
    // send the `up`.
    _framesLeft = 1;
    _hold = Hold::Frames;
    return false;
  }
  if (l.cmd == "scroll") {
    Vector2 p, notches;
    if (!Num(a[0], p.x) || !Num(a[1], p.y) || !Num(a[2], notches.y)) {
      Fail(l, "wants X Y NOTCHES");
      return false;
    }
    // The mouse is put where the scroll happens, so code that reads its position agrees with code
    // that receives the event.
    Input::SetMouse(p);
    EventSystem::Scroll(p, notches);
    _framesLeft = 1;
    _hold = Hold::Frames;
    return false;
  }
  if (l.cmd == "key" || l.cmd == "keydown" || l.cmd == "keyup") {
    KeyCode k = Input::KeyFromName(a[0]);
    if (k == KeyCode::None) {
      Fail(l, "unknown key");
      return false;
    }
    // True for both `key` and `keydown`. Only `key` remembers the code for Feed to lift in the
    // next frame; `keydown` leaves the key held until a `keyup`.
    Input::SetKey(k, l.cmd != "keyup");
    if (l.cmd == "key") {
      _key = static_cast<int>(k);
      _hold = Hold::KeyUp;
    } else {
      _framesLeft = 1;
      _hold = Hold::Frames;
    }
    return false;
  }
  if (l.cmd == "pad") {
    Gamepad::State pad;
    if (!PadButton(a[0], pad)) {
      Fail(l, "unknown pad button (a, b, start, up, down, left, right)");
      return false;
    }
    Gamepad::Apply(pad);
    _hold = Hold::PadUp;
    return false;
  }
  if (l.cmd == "expect-focus") {
    GameObject* go = GameObject::Find(a[0]);
    // The test for null comes first because a path that finds nothing would otherwise equal an
    // absent focus, and the check would pass.
    if (!go || FocusNavigator::focused() != go) {
      GameObject* f = FocusNavigator::focused();
      Fail(l, std::string("the focus is ") + (f ? "on " + f->name : "not shown"));
      return false;
    }
    return true;
  }
  if (l.cmd == "type") {
    std::string text;
    // Joined from the words with single spaces, so `type a   b` enters "a b".
    for (size_t i = 0; i < a.size(); ++i) text += (i ? " " : "") + a[i];
    TextInput::Add(text);
    _framesLeft = 1;
    _hold = Hold::Frames;
    return false;
  }
  if (l.cmd == "expect") {
    if (!GameObject::Find(a[0])) {
      Fail(l, "no active object at that path");
      return false;
    }
    return true;
  }
  if (l.cmd == "expect-text") {
    GameObject* go = GameObject::Find(a[0]);
    if (!go) {
      Fail(l, "no active object at that path");
      return false;
    }
    std::string shown = TextOf(*go);
    // The match is exact, trailing spaces in the script included. A text shown over several lines
    // cannot match, as a script line holds no line break.
    if (shown != l.restAfterFirst) {
      Fail(l, "the text shown is '" + shown + "'");
      return false;
    }
    return true;
  }
  if (l.cmd == "expect-log") {
    // Looks back over what has been logged since Parse and does not wait; use `wait-log` for a
    // line still to come.
    if (!_log->capture.Contains(l.rest)) {
      Fail(l, "no log line holds that text");
      return false;
    }
    return true;
  }
  if (l.cmd == "screenshot") {
    // Only queued here, which makes WantsRender true. The commands after it in this frame still
    // run before AfterRender takes the picture, unlike `dump`, which writes at once.
    _pendingShots.push_back(a[0]);
    return true;
  }
  if (l.cmd == "dump") {
    if (!StateDump::Write(a[0])) Fail(l, "could not write the dump");
    return !_failed;
  }
  if (l.cmd == "background") {
    _app.EnterBackground();
    return true;
  }
  if (l.cmd == "quit") {
    AfterRender();  // a screenshot asked for just before is still taken
    _next = _lines.size();
    _app.Quit(0);
    return false;
  }
  return true;
}

void ScriptRunner::AfterRender() {
  for (auto& f : _pendingShots) _app.SaveScreenshot(f);
  // Emptied so that WantsRender turns false and a second call in the same frame, as after `quit`,
  // takes nothing twice.
  _pendingShots.clear();
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/app/AppOptions.h"

#include <charconv>

#include "engine/app/OutputFile.h"

#ifndef FLAIL_ASSETS_HELP
// Usage splices this in by joining adjacent string literals, so a build that defines its own value
// must give a quoted literal too.
#define FLAIL_ASSETS_HELP "../share/flail-arena/assets beside the executable's folder"
#endif

namespace engine {

namespace {
// Succeeds only when the whole string is one number that fits T. from_chars skips no blanks and
// takes no plus sign, so " 5" and "+5" fail, as does an empty string. On "12x" it stores 12 and
// stops at the x; the end check then returns false, so callers must not use `out` after a failure.
template <class T>
bool ToNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

#ifndef FLAIL_VERSION
#define FLAIL_VERSION "unknown"
#endif

const char* AppOptions::Version() {
  return "flail (Flail Arena) " FLAIL_VERSION
         "\n"
         "Copyright (c) 2026-2027 The Flail Arena developers.\n"
         "Free software under the MIT licence; the credits list every library and font it uses.\n";
}

// Main prints this to stdout for --help and to stderr after a parse error. The defaults quoted
// here, such as frame 30, repeat the initial values in AppOptions and have to change with them.
const char* AppOptions::Usage() {
  return "Usage: flail [OPTION]...\n"
         "Flail Arena: steer a character that drags a heavy ball on a chain, throw it and call it back,\n"
         "and smash the enemies of a walled arena, level by level.\n"
         "\n"
         "Options:\n"
         "  --window WxH           window (or headless screen) size; default the last window's size,\n"
         "                         else the largest 16:9 within 90 % of the display (headless 1920x1080)\n"
         "  --fullscreen           start full screen (F11 switches)\n"
         "  --mute                 no sound\n"
         "  --data-dir DIR         the data folder: preferences, saves, the sign-in and the log\n"
         "  --assets DIR           the assets folder: tables, settings, art and sound\n"
         "  --verbose              print every log line, not only warnings and errors\n"
         "  --headless             no window and no audio device; a virtual clock of 1/60 s a frame\n"
         "  --script FILE          scripted input, one command a line\n"
         "  --dump-state FILE      write the game state as JSON when the run ends\n"
         "  --screenshot FILE      save a PNG of the screen after --screenshot-frames frames\n"
         "  --screenshot-frames N  the frame of --screenshot (default 30)\n"
         "  --seed N               make randomness repeatable\n"
         "  --autoplay             a bot plays the battles\n"
         "  --player MODEL         a new player's bot plays the battles: idle, circle or chase\n"
         "  --scene N              start in the scene with this build index\n"
         "  --frames N             stop after N frames\n"
         "  -h, --help             print this help and exit\n"
         "  --version              print the version and exit\n"
         "\n"
         "Files:\n"
#if defined(__ANDROID__)
         "  The data folder is the app's internal storage.\n"
#elif defined(_WIN32)
         "  The data folder is %APPDATA%\\FlailArena\\FlailArena.\n"
#elif defined(__APPLE__)
         "  The data folder is ~/Library/Application Support/FlailArena/FlailArena.\n"
#else
         "  The data folder is $XDG_DATA_HOME/FlailArena/FlailArena (by default\n"
         "  ~/.local/share/FlailArena/FlailArena), unless --data-dir names another. It holds the\n"
         "  preferences (prefs.json), the save files, the sign-in (Account/account.json), the\n"
         "  window's place (window.json), the log (log.txt, which rotates into log.1.txt at 1 MiB)\n"
         "  and services.json, which overrides the shipped service settings.\n"
#endif
         "  The assets are read from the folder assets beside the executable, else from the\n"
         "  installed " FLAIL_ASSETS_HELP
         ".\n"
         "\n"
         "Exit status: 0 when the run ends normally, 1 when it cannot start or a --screenshot or\n"
         "--dump-state fails, 2 on a bad option, 3 when a scripted expectation fails.\n";
}

// Reads the arguments once from left to right, without the program's name, which Main has already
// dropped. A repeated option overwrites the earlier value. Everything collects in a local object,
// so a failure hands back no half-filled options. --help does not stop the pass: a bad option
// after it is still an error.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value, even one that begins with dashes: in
    // "--script --mute" the file is "--mute".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      if (args[i + 1].empty()) {  // an empty --data-dir would quietly mean the real profile
        error = a + " needs a value, not an empty one";
        return false;
      }
      // Moving the shared index on keeps the loop from reading the value as an option of its own.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      size_t x = v.find('x');
      int w = 0, h = 0;
      // The npos test has to come first, because npos + 1 wraps to 0. The split is at the first x,
      // so "1280x720x2" leaves "720x2", which ToNumber refuses. Both 64 and 16384 are accepted.
      if (x == std::string::npos || !ToNumber(v.substr(0, x), w) || !ToNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 16384 || h > 16384) {
        error = "--window wants WIDTHxHEIGHT, got '" + v + "'";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
      // The default size alone cannot show whether the user chose it. Init reads this flag to put
      // the given size before the remembered one and to skip fitting the window to the display.
      o.windowSizeGiven = true;
    } else if (a == "--player") {
      if (!value(o.playerBot)) return std::nullopt;
      if (o.playerBot != "idle" && o.playerBot != "circle" && o.playerBot != "chase") {
        error = "--player wants idle, circle or chase, got '" + o.playerBot + "'";
        return std::nullopt;
      }
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--dump-state" || a == "--screenshot") {
      std::string& target = a == "--dump-state" ? o.dumpState : o.screenshot;
      if (!value(target)) return std::nullopt;
      // An unfit path is refused here, before the run, instead of being found only when the output
      // is due.
      if (std::string why = UnfitOutputFile(target); !why.empty()) {
        error = a + ": " + why;
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--seed" || a == "--scene" || a == "--frames" || a == "--screenshot-frames") {
      if (!value(v)) return std::nullopt;
      if (a == "--seed") {
        uint64_t n = 0;
        if (v.starts_with('-') || !ToNumber(v, n)) {
          error = a + " wants a whole number from 0 to 18446744073709551615, got '" + v + "'";
          return std::nullopt;
        }
        o.seed = n;
        // A seed may exceed the int range, so it must not reach the parsing below.
        continue;
      }
      // Frame counts and build indices are ints: a larger value would wrap round.
      const int least = a == "--screenshot-frames" ? 1 : 0;
      int n = 0;
      // ToNumber refuses 2147483648 as out of range. Negatives must fail too, since -1 in
      // startScene and maxFrames means not given. "--frames 0" passes and still runs one frame,
      // because Frame tests the limit at its end.
      if (!ToNumber(v, n) || n < least) {
        error = a + " wants a whole number from " + std::to_string(least) + " to 2147483647, got '" + v + "'";
        return std::nullopt;
      }
      if (a == "--scene") o.startScene = n;
      if (a == "--frames") o.maxFrames = n;
      if (a == "--screenshot-frames") o.screenshotFrames = n;
    } else {
      // Options are compared whole, so "--seed=5" and bare words end here.
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace engine

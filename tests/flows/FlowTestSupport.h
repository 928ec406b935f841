// SPDX-License-Identifier: MIT
#pragma once
// Runs the real game executable, as a player's scripted touches would drive it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace flows {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           ("flail-flow-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

// The game under test: the desktop executable, or what FLAIL_FLOW_EXE names (the web build's
// objects linked for node run the same flows through scripts/web/flail-node.sh).
inline std::string GameExecutable() {
  const char* other = std::getenv("FLAIL_FLOW_EXE");
  return other && *other ? other : FLAIL_EXE;
}

// Runs flail with the given arguments; output goes to a file in `dir`.
// `env` goes before the command (e.g. sanitizer options).
inline RunResult RunGame(const std::filesystem::path& dir, const std::string& args,
                         const std::string& env = "") {
  std::filesystem::path out = dir / "output.txt";
  std::string cmd = env + " '" + GameExecutable() + "' " + args + " > '" + out.string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.output = ReadFile(out);
  return r;
}

inline nlohmann::json ReadJson(const std::filesystem::path& p) {
  return nlohmann::json::parse(ReadFile(p), nullptr, false);
}

inline const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o.value("path", "") == path) return &o;
  return nullptr;
}

// An adult's identity number (its check character is right).
inline constexpr const char* kAdultId = "110105199003071239";

// A returning player's data folder: consent given ("SetPrivacy" 1 must be in the preferences too)
// and an adult's sign-in stored, so the sign-in panel goes by itself.
inline constexpr const char* kConsentPref = R"("SetPrivacy": {"t": "i", "v": 1})";
inline void StoreSignIn(const std::filesystem::path& data) {
  std::filesystem::create_directories(data / "Account");
  WriteFile(data / "Account" / "account.json",
            R"({"objectId": "0123456789abcdef01234567", "nickname": "Flow", "birth": "1990-03-07",)"
            R"( "idNumber": "110*************39"})");
}

// Script lines from a fresh install through the sign-in panel: consent, the sign-in button, the
// local account form with a nickname and `idNumber`, confirmed.
inline std::string SignIn(const std::string& idNumber = kAdultId) {
  return "wait 0.5\n"
         "tap Canvas/SignInPanel(Clone)/Panel/Toggle\n"
         "wait 0.2\n"
         "tap Canvas/SignInPanel(Clone)/Panel/Login\n"
         "wait 0.2\n"
         "tap AccountFormCanvas/AccountForm(Clone)/Panel/Nickname\n"
         "type Flow Player\n"
         "tap AccountFormCanvas/AccountForm(Clone)/Panel/IdNumber\n"
         "type " +
         idNumber +
         "\n"
         "tap AccountFormCanvas/AccountForm(Clone)/Panel/Confirm\n"
         "wait 0.5\n";
}

// Script lines from a fresh install to a running tutorial battle: signing in, the loading screen's
// tap, the home screen, the tutorial slot, the arena and its HUD. `signIn` false: the data folder
// holds a sign-in already (StoreSignIn), and the panel goes by itself.
inline std::string IntoTutorialBattle(bool signIn = true) {
  return (signIn ? SignIn() + "wait 3\n" : std::string("wait 4\n")) +
         "tapxy 960 540\n"
         "wait 2\n"
         "expect Canvas/OpenDlg\n"
         "tap Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn\n"
         "wait 2\n"
         "expect Field/EnemyArea\n"
         "expect Canvas/Hud/Hud(Clone)\n";
}

}  // namespace flows

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "game/progress/PlayerSettings.h"
#include "tests/game/foundation/DataTestSupport.h"

using namespace game;
namespace fs = std::filesystem;

// Checks the player's settings on their way between memory and settings.json. The instance loads
// the file when it is first asked for, and a setter brings its value into range, writes the file
// and raises Changed if something changed. Dropping the instance makes the next request read the
// disk again, which is how these tests play a restart. A damaged file is kept beside the original
// under a .corrupt- name with one error line, while a file that cannot be read stays untouched.
class PlayerSettingsTest : public datatest::DataTest {
 protected:
  fs::path File() const { return dir / "data" / "settings.json"; }
  // The name goes on after the dash, so copies are found by their prefix. The data folder has to
  // exist, as this form of directory_iterator throws when it does not.
  std::vector<fs::path> Copies() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir / "data"))
      if (e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) out.push_back(e.path());
    return out;
  }
  // Counts just the error lines that begin with Settings, so errors logged by other parts do not
  // disturb the count.
  static size_t ErrorLines(const engine::Debug::Capture& cap) {
    size_t n = 0;
    for (const std::string& l : cap.Lines())
      if (l.rfind("[E] Settings", 0) == 0) ++n;
    return n;
  }
  // A fresh read of the file, as the next start makes it.
  static PlayerSettings& Reload() {
    PlayerSettings::ResetInstance();
    return PlayerSettings::Instance();
  }
  static void ExpectDefaults(const PlayerSettings& s) {
    EXPECT_EQ(s.MusicVolume(), 100);
    EXPECT_EQ(s.EffectsVolume(), 100);
    EXPECT_EQ(s.TextSize(), 100);
    EXPECT_TRUE(s.ScreenShake());
    EXPECT_TRUE(s.HitStop());
    EXPECT_EQ(s.JoystickSize(), 100);
    // Dead zone and reach follow from the joystick size: 100 gives 10 and 120, and 150 gives 15
    // and 180.
    EXPECT_FLOAT_EQ(s.JoystickDeadZone(), 10.f);
    EXPECT_FLOAT_EQ(s.JoystickHandleReach(), 120.f);
    // The opacity setting is in percent and is read here as a fraction, so a setting of 45 gives
    // 0.45.
    EXPECT_FLOAT_EQ(s.JoystickIdleAlpha(), 0.2f);
    EXPECT_TRUE(s.Vibration());
    EXPECT_TRUE(s.NetworkTime());
    EXPECT_EQ(s.Keys(), PlayerSettings::kDefaultKeys);
  }
};

TEST_F(PlayerSettingsTest, AFirstStartHasTheDefaultsWritesNothingAndAChangeLastsToTheNextStart) {
  engine::Debug::Capture cap;
  PlayerSettings& s = PlayerSettings::Instance();
  ExpectDefaults(s);
  EXPECT_EQ(s.Key(KeyAction::MoveLeft), 4);  // A, D, W, S and space by their places on the keyboard
  EXPECT_EQ(s.Key(KeyAction::Throw), 44);
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(ErrorLines(cap), 0u);

  int changes = 0;
  // Listens before the first setter, so that the count covers every change made below.
  s.Changed.AddListener([&] { ++changes; });
  s.SetMusicVolume(35);
  s.SetEffectsVolume(0);
  s.SetTextSize(150);
  s.SetScreenShake(false);
  s.SetHitStop(false);
  s.SetJoystickSize(150);
  s.SetJoystickOpacity(45);
  s.SetVibration(false);
  s.SetNetworkTime(false);
  s.SetMusicVolume(35);  // no change: no write, no event
  // Nine of the ten calls above change a value and raise one event each.
  EXPECT_EQ(changes, 9);
  ASSERT_TRUE(fs::exists(File()));
  // With exceptions turned off, a broken text gives a discarded value. That is no object, so the
  // check fails instead of the parser throwing.
  EXPECT_TRUE(nlohmann::json::parse(ReadFile(File()), nullptr, false).is_object());

  PlayerSettings& again = Reload();
  EXPECT_EQ(again.MusicVolume(), 35);
  EXPECT_EQ(again.EffectsVolume(), 0);
  EXPECT_EQ(again.TextSize(), 150);
  EXPECT_FALSE(again.ScreenShake());
  EXPECT_FALSE(again.HitStop());
  EXPECT_FLOAT_EQ(again.JoystickHandleReach(), 180.f);
  EXPECT_FLOAT_EQ(again.JoystickDeadZone(), 15.f);
  EXPECT_FLOAT_EQ(again.JoystickIdleAlpha(), 0.45f);
  EXPECT_FALSE(again.Vibration());
  EXPECT_FALSE(again.NetworkTime());
  EXPECT_EQ(ErrorLines(cap), 0u);
}

TEST_F(PlayerSettingsTest, SettersKeepToTheirRanges) {
  PlayerSettings& s = PlayerSettings::Instance();
  // Each row gives one number to four setters. Music is held to 0 to 100, size to 50 to 200 and
  // opacity to 10 to 100. Text size goes to the nearest of 100, 125 and 150: the middle of the
  // last two is 137.5, so 137 gives 125 and 138 gives 150.
  struct Case {
    int in, music, text, size, opacity;
  } cases[] = {{-20, 0, 100, 50, 10},
               {112, 100, 100, 112, 100},
               {137, 100, 125, 137, 100},
               {138, 100, 150, 138, 100},
               {400, 100, 150, 200, 100}};
  for (const Case& c : cases) {
    s.SetMusicVolume(c.in);
    s.SetTextSize(c.in);
    s.SetJoystickSize(c.in);
    s.SetJoystickOpacity(c.in);
    EXPECT_EQ(s.MusicVolume(), c.music) << c.in;
    EXPECT_EQ(s.TextSize(), c.text) << c.in;
    EXPECT_EQ(s.JoystickSize(), c.size) << c.in;
    EXPECT_EQ(s.JoystickOpacity(), c.opacity) << c.in;
  }
}

TEST_F(PlayerSettingsTest, ABrokenFileKeepsTheDefaultsSaysSoOnceAndIsKeptAside) {
  // A cut object, two values that are no object, a word that is no JSON, and a file over the size
  // limit. The last would parse, since it is spaces before an empty object, so its length alone is
  // what gets it refused.
  const std::string broken[] = {"{\"musicVolume\": 40,", "[1, 2, 3]", "\"text\"", "nul",
                                std::string(PlayerSettings::kMaxFileBytes + 10, ' ') + "{}"};
  for (const std::string& text : broken) {
    // Removes the copy from the round before, so that the single copy found below belongs to this
    // round.
    for (const fs::path& p : Copies()) fs::remove(p);
    WriteFile(File(), text);
    engine::Debug::Capture cap;
    PlayerSettings& s = Reload();
    ExpectDefaults(s);
    EXPECT_EQ(ErrorLines(cap), 1u) << text.substr(0, 20);
    std::vector<fs::path> copies = Copies();
    ASSERT_EQ(copies.size(), 1u) << text.substr(0, 20);
    // The copy holds the full text, also when the file was over the size limit.
    EXPECT_EQ(ReadFile(copies[0]), text);
    // The broken file is out of the way; the next change writes a good one.
    EXPECT_FALSE(fs::exists(File()));
    // Vibration is on by default, so the false read after the reload can only come from a newly
    // written file.
    s.SetVibration(false);
    EXPECT_FALSE(Reload().Vibration());
  }
}

TEST_F(PlayerSettingsTest, BadEntriesAreClampedOrDroppedAndEveryGoodOneKept) {
  // Entries are judged one by one, so one file can mix numbers out of range, a fraction, wrong
  // types, a null and names that mean nothing here. None of them may cost the good entries beside
  // them.
  WriteFile(File(), R"({"musicVolume": 150, "effectsVolume": "loud", "textSize": 130, "screenShake": false,
    "hitStop": 0, "joystickSize": 80.4, "joystickOpacity": -3, "vibration": false, "networkTime": null,
    "colour": "red", "keys": {"MoveLeft": 80, "Jump": 44, "Throw": 9999, "Pause": 41}})");
  const std::string original = ReadFile(File());
  engine::Debug::Capture cap;
  PlayerSettings& s = Reload();
  EXPECT_EQ(s.MusicVolume(), 100);    // clamped
  EXPECT_EQ(s.EffectsVolume(), 100);  // a string: dropped, the default stays
  EXPECT_EQ(s.TextSize(), 125);       // the nearest step
  EXPECT_FALSE(s.ScreenShake());      // good
  EXPECT_TRUE(s.HitStop());           // a number where a switch belongs: dropped
  EXPECT_EQ(s.JoystickSize(), 80);
  // -3 is a number, so it is raised to the lowest opacity instead of being dropped for the
  // default.
  EXPECT_EQ(s.JoystickOpacity(), 10);
  EXPECT_FALSE(s.Vibration());
  // A null is dropped like a wrong type, and the default, on, stays.
  EXPECT_TRUE(s.NetworkTime());
  EXPECT_EQ(s.Key(KeyAction::MoveLeft), 80);  // the left arrow's place
  // 9999 is outside the key codes and Jump is no known action. Throw therefore keeps its default,
  // space.
  EXPECT_EQ(s.Key(KeyAction::Throw), PlayerSettings::kScanSpace);
  EXPECT_EQ(s.Key(KeyAction::Pause), PlayerSettings::kScanEscape);

  ASSERT_EQ(ErrorLines(cap), 1u);
  std::string line;
  for (const std::string& l : cap.Lines())
    if (l.rfind("[E] Settings", 0) == 0) line = l;
  // A value that was merely adjusted is named as well: 130 moved to 125, and 80.4 rounded to 80.
  for (const char* named : {"musicVolume", "effectsVolume", "textSize", "hitStop", "joystickSize",
                            "joystickOpacity", "networkTime", "colour", "keys.Jump", "keys.Throw"})
    EXPECT_NE(line.find(named), std::string::npos) << named << " in " << line;
  EXPECT_EQ(line.find("screenShake"), std::string::npos) << line;

  // The original is kept beside, and the file now holds what was kept: the next start reads it
  // without a word.
  std::vector<fs::path> copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadFile(copies[0]), original);
  // The same capture goes on collecting, so the lines of the first read have to go before the
  // second is counted.
  cap.Clear();
  PlayerSettings& again = Reload();
  EXPECT_EQ(again.MusicVolume(), 100);
  EXPECT_EQ(again.JoystickSize(), 80);
  EXPECT_EQ(again.Key(KeyAction::MoveLeft), 80);
  EXPECT_EQ(ErrorLines(cap), 0u);
  EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(PlayerSettingsTest, AFileThatCannotBeReadIsNeverOverwritten) {
  for (iotest::Unreadable kind : iotest::kUnreadableKinds) {
    std::error_code ec;
    // The round before may have left something without permissions, which could stop it from being
    // removed or replaced. Errors are ignored because on the first round there may be nothing to
    // remove.
    fs::permissions(File(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(File(), ec);
    // A kind that could not be set up on this machine is skipped.
    if (!iotest::MakeUnreadable(File(), kind, R"({"musicVolume": 20})")) continue;
    engine::Debug::Capture cap;
    PlayerSettings& s = Reload();
    ExpectDefaults(s);
    EXPECT_EQ(ErrorLines(cap), 1u) << iotest::Name(kind);
    s.SetMusicVolume(70);
    EXPECT_EQ(s.MusicVolume(), 70);  // holds for this run
    EXPECT_TRUE(Copies().empty()) << iotest::Name(kind);
    // Here the text is still in the file, so read permission is given back to compare it. It must
    // say 20, not the 70 set for this run.
    if (kind == iotest::Unreadable::NoPermission) {
      fs::permissions(File(), fs::perms::owner_read, fs::perm_options::add);
      EXPECT_EQ(ReadFile(File()), R"({"musicVolume": 20})");
    }
  }
}

TEST_F(PlayerSettingsTest, AKeyBoundTwiceSwapsAndEveryBindingResets) {
  PlayerSettings& s = PlayerSettings::Instance();
  const int kScanJ = 13;
  EXPECT_TRUE(s.BindKey(KeyAction::MoveLeft, kScanJ));
  EXPECT_EQ(s.Key(KeyAction::MoveLeft), kScanJ);
  // D is Right's: binding it to Left gives Right Left's J.
  EXPECT_TRUE(s.BindKey(KeyAction::MoveLeft, PlayerSettings::kScanD));
  EXPECT_EQ(s.Key(KeyAction::MoveLeft), PlayerSettings::kScanD);
  EXPECT_EQ(s.Key(KeyAction::MoveRight), kScanJ);
  // Space belongs to Throw, so Throw receives the key Pause had, escape. No action is left without
  // a key, and no key serves two.
  EXPECT_TRUE(s.BindKey(KeyAction::Pause, PlayerSettings::kScanSpace));
  EXPECT_EQ(s.Key(KeyAction::Throw), PlayerSettings::kScanEscape);
  // 0 and 512 lie outside the codes that can be bound. The call returns false and the binding
  // stays as it was.
  EXPECT_FALSE(s.BindKey(KeyAction::Throw, 0));
  EXPECT_FALSE(s.BindKey(KeyAction::Throw, 512));
  EXPECT_EQ(s.Key(KeyAction::Throw), PlayerSettings::kScanEscape);
  EXPECT_EQ(s.ActionOf(kScanJ), KeyAction::MoveRight);
  EXPECT_EQ(Reload().Key(KeyAction::MoveRight), kScanJ);

  // Asks for the instance again, because the reload above dropped the one that s refers to.
  PlayerSettings::Instance().ResetKeys();
  EXPECT_EQ(PlayerSettings::Instance().Keys(), PlayerSettings::kDefaultKeys);
  EXPECT_EQ(Reload().Keys(), PlayerSettings::kDefaultKeys);
}

TEST_F(PlayerSettingsTest, KeysInTheFileNeverLeaveAnActionWithoutAKeyOfItsOwn) {
  struct Case {
    const char* keys;
    // In the order left, right, up, down, throw, pause. The defaults are 4, 7, 26, 22, 44 and 41.
    std::array<int, kKeyActionCount> expected;
    // True where an entry was dropped. Handing a key over to keep the bindings distinct is no
    // error and logs nothing.
    bool logged;
  } cases[] = {
      // Left takes D: Right, which the file leaves alone, gets Left's A.
      {R"({"MoveLeft": 7})", {7, 4, 26, 22, 44, 41}, false},
      // Left and Right exchanged in the file.
      {R"({"MoveLeft": 7, "MoveRight": 4})", {7, 4, 26, 22, 44, 41}, false},
      // The same key for two actions: the first keeps it, the second is dropped.
      {R"({"MoveUp": 82, "MoveDown": 82})", {4, 7, 82, 22, 44, 41}, true},
      {R"({"Throw": 4.5})", {4, 7, 26, 22, 44, 41}, true},
  };
  for (const Case& c : cases) {
    WriteFile(File(), std::string(R"({"keys": )") + c.keys + "}");
    engine::Debug::Capture cap;
    PlayerSettings& s = Reload();
    EXPECT_EQ(s.Keys(), c.expected) << c.keys;
    EXPECT_EQ(ErrorLines(cap), c.logged ? 1u : 0u) << c.keys;
  }
}

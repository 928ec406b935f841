// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/io/PlayerPrefs.h"
#include "tests/engine/io/IoTestSupport.h"

using engine::PlayerPrefs;

namespace {

// Tests the preference store through its static calls and through the prefs.json file beneath it:
// typed values, damaged or unreadable files, and kills during a save. The store is shared by the
// whole process, so the base fixture gives each test a fresh data folder and a Load. Set calls
// change memory only, Save writes the file, and Load replaces memory with what the file holds,
// which is how the tests see what reached the disk. Captured log lines show how a fault was
// reported.
class PlayerPrefsTest : public iotest::TempFolderTest {
 protected:
  std::filesystem::path PrefsPath() const { return dir / "data" / "prefs.json"; }
  std::vector<std::filesystem::path> CorruptCopies() const {
    std::vector<std::filesystem::path> out;
    // Directory iteration has no set order, so callers that expect several copies must sort what
    // they read from them.
    for (const auto& e : std::filesystem::directory_iterator(dir / "data"))
      if (e.path().filename().string().starts_with("prefs.json.corrupt-")) out.push_back(e.path());
    return out;
  }
};

TEST_F(PlayerPrefsTest, MissingKeysGiveZeroOrTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("CoinRate"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("CoinRate", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Language", "chinese"), "chinese");
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerCoin"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
  // This is the smallest int, written as a subtraction because 2147483648 on its own does not fit
  // an int.
  PlayerPrefs::SetInt("PlayerCoin", -2147483647 - 1);
  PlayerPrefs::SetInt("HangCoin", 2147483647);
  PlayerPrefs::SetFloat("CoinRate", 1.1f);
  // Lies below the smallest normal float, about 1.18e-38, so it checks that a denormal also
  // survives the trip through text.
  PlayerPrefs::SetFloat("Tiny", 1e-38f);
  PlayerPrefs::SetString("Language", "中文 \"quoted\"\n");
  PlayerPrefs::SetString("Empty", "");
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();  // the in-memory state must not be what the checks read
  PlayerPrefs::Load();

  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), -2147483647 - 1);
  EXPECT_EQ(PlayerPrefs::GetInt("HangCoin"), 2147483647);
  EXPECT_EQ(PlayerPrefs::GetFloat("CoinRate"), 1.1f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1e-38f);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "中文 \"quoted\"\n");
  EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
  // A stored empty string is not a missing key: the default "x" must not be returned.
  EXPECT_EQ(PlayerPrefs::GetString("Empty", "x"), "");
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsDoNotSpoilTheFile) {
  // JSON has no number form for infinities or NaN, so these need an encoding that Load turns back
  // into the same values without logging a complaint.
  PlayerPrefs::SetFloat("Inf", INFINITY);
  PlayerPrefs::SetFloat("NegInf", -INFINITY);
  PlayerPrefs::SetFloat("NaN", NAN);
  PlayerPrefs::SetInt("Kept", 5);
  PlayerPrefs::Save();
  engine::Debug::Capture cap;
  PlayerPrefs::Load();
  EXPECT_TRUE(cap.Lines().empty());
  EXPECT_EQ(PlayerPrefs::GetFloat("Inf"), INFINITY);
  EXPECT_EQ(PlayerPrefs::GetFloat("NegInf"), -INFINITY);
  // NaN never compares equal, not even to itself, so isnan is needed here.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("NaN")));
  EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 5);
}

TEST_F(PlayerPrefsTest, UnsavedWritesAreDroppedByLoad) {
  PlayerPrefs::SetInt("DiffMax", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("DiffMax", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("DiffMax"), 2);  // visible at once
  PlayerPrefs::Load();
  EXPECT_EQ(PlayerPrefs::GetInt("DiffMax"), 1);
}

TEST_F(PlayerPrefsTest, WrongTypeReadsGiveTheDefault) {
  PlayerPrefs::SetInt("K", 3);
  // A read of another type acts like a missing key: the stored 3 is not converted to 3.0.
  EXPECT_EQ(PlayerPrefs::GetFloat("K", 9.f), 9.f);
  EXPECT_EQ(PlayerPrefs::GetString("K", "d"), "d");
  PlayerPrefs::SetString("K", "s");  // a write of another type replaces the entry
  EXPECT_EQ(PlayerPrefs::GetInt("K", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("K"), "s");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetInt("B", 2);
  PlayerPrefs::DeleteKey("A");
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  PlayerPrefs::Save();
  PlayerPrefs::Load();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
  // B is on disk by now, so this checks that an emptied store is written over a file with content;
  // without the Save, Load would bring B back.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  PlayerPrefs::Load();
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, FileIsTypedJson) {
  PlayerPrefs::SetInt("PlayerCoin", 3);
  PlayerPrefs::SetFloat("CoinRate", 0.5f);
  PlayerPrefs::SetString("Language", "english");
  PlayerPrefs::Save();
  auto j = nlohmann::json::parse(ReadFile(PrefsPath()));
  EXPECT_EQ(j["PlayerCoin"], nlohmann::json({{"t", "i"}, {"v", 3}}));
  // 0.5 is exact in binary, so the float that was stored and the double in the file compare equal.
  EXPECT_EQ(j["CoinRate"], nlohmann::json({{"t", "f"}, {"v", 0.5}}));
  EXPECT_EQ(j["Language"], nlohmann::json({{"t", "s"}, {"v", "english"}}));
}

TEST_F(PlayerPrefsTest, CorruptFileIsKeptAsideAndPrefsStartEmpty) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The junk text starts with a zero byte, so its length of 11 is given outright; as a plain C
  // string it would be empty. The last case is well-formed JSON, and only its size gets it
  // rejected.
  const Case cases[] = {
      {"truncated", R"({"PlayerCoin": {"t":"i","v":)"},
      {"not an object", "[1,2,3]"},
      {"binary junk", std::string("\x00\xff\xfe garbage", 11)},
      {"valid but over the size limit",
       R"({"Blob": {"t":"s","v":")" + std::string(PlayerPrefs::kMaxFileBytes, 'a') + R"("}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the copy left by the round before, since exactly one is expected after each Load.
    for (const auto& p : CorruptCopies()) std::filesystem::remove(p);
    WriteFile(PrefsPath(), c.text);
    engine::Debug::Capture cap;
    PlayerPrefs::Load();

    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerCoin"));
    // The damaged file is moved away, not just copied, so the next Load does not meet it again.
    EXPECT_FALSE(std::filesystem::exists(PrefsPath()));
    auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), c.text);  // the player's data is kept byte for byte
    auto lines = cap.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("[E] PlayerPrefs: prefs.json is unreadable"));
    EXPECT_NE(lines[0].find(copies[0].filename().string()), std::string::npos);

    // The game goes on: new values save into a fresh file.
    PlayerPrefs::SetInt("PlayerCoin", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 1);
    std::filesystem::remove(PrefsPath());
  }
}

TEST_F(PlayerPrefsTest, BadEntriesAreSetAsideAndEveryGoodOneStays) {
  // 4294967296 is 2^32, which would turn into 0 if it were simply cut to 32 bits; it must be
  // rejected instead.
  const char* bad[] = {
      R"("PlayerCoin": 3)",                         // untyped
      R"("PlayerCoin": {"t":"x","v":3})",           // unknown type
      R"("PlayerCoin": {"t":"i","v":4294967296})",  // int out of range
      R"("PlayerCoin": {"t":"i","v":"200"})",       // int holding text
      R"("PlayerCoin": {"t":"f","v":[1]})",         // float holding a list
      R"("PlayerCoin": {"t":"s","v":null})",        // string holding null
      R"("PlayerCoin": {"v":1})",                   // no type
  };
  for (const char* entry : bad) {
    SCOPED_TRACE(entry);
    for (const auto& p : CorruptCopies()) std::filesystem::remove(p);
    // The bad entry has good ones on both sides, in file order and also when sorted by key, so a
    // loader that stopped at it would lose SkillLv.
    const std::string text = std::string(R"({"CoinRate": {"t":"f","v":1.5}, )") + entry +
                             R"(, "Language": {"t":"s","v":"english"}, "SkillLv": {"t":"i","v":3}})";
    WriteFile(PrefsPath(), text);
    engine::Debug::Capture cap;
    PlayerPrefs::Load();
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerCoin"));
    EXPECT_EQ(PlayerPrefs::GetFloat("CoinRate"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "english");
    EXPECT_EQ(PlayerPrefs::GetInt("SkillLv"), 3);
    auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), text);  // the whole original, byte for byte
    auto lines = cap.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The one log line must name both the entry that was dropped and the copy that still holds it.
    EXPECT_NE(lines[0].find("\"PlayerCoin\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(copies[0].filename().string()), std::string::npos) << lines[0];
    // The file now holds the good entries, so the next start reads it without a word.
    engine::Debug::Capture again;
    PlayerPrefs::Load();
    EXPECT_TRUE(again.Lines().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("SkillLv"), 3);
    EXPECT_EQ(CorruptCopies().size(), 1u);
  }
}

TEST_F(PlayerPrefsTest, UnreadableFileIsNeverTakenForAFreshInstallNorOverwritten) {
  const std::string profile = R"({"PlayerCoin": {"t":"i","v":200}})";
  for (iotest::Unreadable kind : iotest::kUnreadableKinds) {
    SCOPED_TRACE(iotest::Name(kind));
    // remove_all, because the folder kind is not empty and a plain remove would fail on it.
    std::filesystem::remove_all(PrefsPath());
    // MakeUnreadable returns false for the no-permission kind under root, who could read the file
    // anyway.
    if (!iotest::MakeUnreadable(PrefsPath(), kind, profile)) continue;
    engine::Debug::Capture cap;
    PlayerPrefs::Load();
    auto lines = cap.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("[E] PlayerPrefs: cannot "));
    EXPECT_NE(lines[0].find("not written in this run"), std::string::npos) << lines[0];

    // The game plays on with defaults in memory; saving never replaces the player's file.
    PlayerPrefs::SetInt("PlayerCoin", 5);
    PlayerPrefs::Save();
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 5);
    EXPECT_EQ(cap.Lines().size(), 1u) << "said once";
    // For the no-permission kind this check makes the file readable again, so it has to come after
    // the saves.
    EXPECT_TRUE(iotest::StillThere(PrefsPath(), kind, profile));
    EXPECT_TRUE(CorruptCopies().empty());
    std::filesystem::remove_all(PrefsPath());
  }
  // A later run that can read again saves as usual.
  PlayerPrefs::Load();
  // The Load just above found no file at all, which, unlike an unreadable one, leaves saving
  // allowed.
  PlayerPrefs::SetInt("PlayerCoin", 7);
  PlayerPrefs::Save();
  PlayerPrefs::Load();
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 7);
}

TEST_F(PlayerPrefsTest, SecondCorruptionDoesNotOverwriteTheFirstCopy) {
  // Neither text is valid JSON, and the two loads follow each other at once, so the names of the
  // copies must differ even then.
  WriteFile(PrefsPath(), "first");
  PlayerPrefs::Load();
  WriteFile(PrefsPath(), "second");
  PlayerPrefs::Load();
  std::vector<std::string> contents;
  for (const auto& p : CorruptCopies()) contents.push_back(ReadFile(p));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PlayerPrefsTest, SaveFailureIsLoggedAndValuesStay) {
  // A regular file where the data folder should be: the save cannot create its folder.
  WriteFile(dir / "blocker", "x");
  // A folder cannot be made below a regular file, not even by root, so the save fails whoever runs
  // the test.
  engine::DataFolder::SetPath(dir / "blocker" / "data");
  engine::Debug::Capture cap;
  PlayerPrefs::SetInt("PlayerCoin", 9);
  PlayerPrefs::Save();
  EXPECT_TRUE(cap.Contains("[E] PlayerPrefs: cannot save"));
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 9);
}

// One written state of the crash test: every key derives from the step number.
void WriteState(int step) {
  // The values are tied together so that a mix of two states shows. Step 27, for example, gives a
  // Half of 13.5 and a Blob of 262171 times 'b'. The large Blob also makes each save long enough
  // for a kill to land inside it.
  PlayerPrefs::SetInt("Step", step);
  PlayerPrefs::SetFloat("Half", step * 0.5f);
  PlayerPrefs::SetString("Blob", std::string(256 * 1024 + step, static_cast<char>('a' + step % 26)));
}

// A child process saves one new state after another until the parent kills it, and the parent then
// loads the file. Which step it finds does not matter, only that the file holds one state in full.
TEST_F(PlayerPrefsTest, KilledWhileSavingLeavesAWrittenState) {
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      for (int step = 1;; ++step) {
        WriteState(step);
        PlayerPrefs::Save();
        if (step == 1) {
          char c = 1;
          // _exit keeps the child from running on into the test runner or flushing output buffers
          // it copied from the parent.
          if (write(ready[1], &c, 1) != 1) _exit(2);
        }
      }
    }
    // With the parent's write end closed, the read below returns 0 if the child dies early;
    // otherwise it would wait forever.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);  // at least one state is on disk
    close(ready[0]);
    // Gives delays of 0, 1.5, 6, 13.5, 24 and 37.5 ms over the six rounds.
    usleep(static_cast<useconds_t>(round * round * 1500));  // vary where the kill lands
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    // Parsed without exceptions, and before Load, because Load would move a damaged file aside and
    // start empty.
    auto raw = nlohmann::json::parse(ReadFile(PrefsPath()), nullptr, false);
    ASSERT_FALSE(raw.is_discarded());
    engine::Debug::Capture cap;
    PlayerPrefs::Load();
    EXPECT_TRUE(cap.Lines().empty());
    // The step reached is not known beforehand, so it is read from the file and the other two
    // values are checked against it.
    int step = PlayerPrefs::GetInt("Step");
    ASSERT_GE(step, 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Half"), step * 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Blob"),
              std::string(256 * 1024 + step, static_cast<char>('a' + step % 26)));
  }
}

}  // namespace

TEST_F(PlayerPrefsTest, SnapshotShowsUnsavedValuesWithoutWritingTheFile) {
  PlayerPrefs::SetInt("Coins", 7);
  PlayerPrefs::SetFloat("Rate", 1.5f);
  PlayerPrefs::SetString("Name", "流星");
  auto j = nlohmann::json::parse(PlayerPrefs::Snapshot());
  // The snapshot holds bare values, without the "t" and "v" wrapping that the file uses.
  EXPECT_EQ(j["Coins"], 7);
  EXPECT_DOUBLE_EQ(j["Rate"].get<double>(), 1.5);
  EXPECT_EQ(j["Name"], "流星");
  PlayerPrefs::Load();  // nothing was saved, so the values are gone again
  EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

// A save of values already on disk writes nothing (a level's end saves several times in one frame,
// each write a sync); a change, or a file gone meanwhile, is written again.
TEST_F(PlayerPrefsTest, SavingUnchangedValuesWritesNothing) {
  auto inode = [&] {
    struct stat st {};
    // The inode number stands for "written again", which relies on a save putting a new file in
    // place; one that wrote into the old file would keep its number. 0 means there is no file.
    return ::stat(PrefsPath().c_str(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  PlayerPrefs::SetInt("PlayerCoin", 5);
  PlayerPrefs::Save();
  const ino_t first = inode();
  ASSERT_NE(first, ino_t(0));
  PlayerPrefs::Save();
  EXPECT_EQ(inode(), first) << "the same values were written again";
  PlayerPrefs::SetInt("PlayerCoin", 6);
  PlayerPrefs::Save();
  EXPECT_NE(inode(), first) << "a change was not written";
  std::filesystem::remove(PrefsPath());
  // The values have not changed since the last save, so only noticing that the file is gone can
  // lead to this write.
  PlayerPrefs::Save();
  ASSERT_NE(inode(), ino_t(0)) << "a file gone meanwhile was not written again";
  PlayerPrefs::Load();
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 6);
}

TEST_F(PlayerPrefsTest, AFifoInPlaceOfTheFileIsKeptAsideAndPrefsStartEmpty) {
  // An ordinary open of a FIFO for reading waits until some process opens it for writing, and here
  // none does.
  ASSERT_EQ(::mkfifo(PrefsPath().c_str(), 0644), 0);
  engine::Debug::Capture cap;
  PlayerPrefs::Load();  // returns: nothing waits on the FIFO
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerCoin"));
  ASSERT_EQ(CorruptCopies().size(), 1u);
  // The FIFO itself was renamed; nothing tried to copy its content.
  EXPECT_TRUE(std::filesystem::is_fifo(CorruptCopies()[0]));
  EXPECT_TRUE(cap.Contains("not a regular file"));
  PlayerPrefs::SetInt("PlayerCoin", 7);
  PlayerPrefs::Save();
  PlayerPrefs::Load();
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 7);
}

// SPDX-License-Identifier: MIT
#include <thread>

#include "engine/io/Debug.h"
#include "tests/engine/io/IoTestSupport.h"

using engine::Debug;

namespace {

// Checks what captures and the log file record, how the file is reopened and rotated, and logging
// from several threads at once. The file given to SetLogFile stays set from one test to the next,
// so the fixture unsets it after each test, before the folder's own teardown.
class DebugTest : public iotest::TempFolderTest {
 protected:
  void TearDown() override {
    Debug::SetLogFile({});
    TempFolderTest::TearDown();
  }
};

TEST_F(DebugTest, CaptureSeesLevelsInOrderOnlyWhileAlive) {
  Debug::Log("before");
  std::vector<std::string> inner;
  {
    Debug::Capture outer;
    Debug::Log("保存成功");
    {
      Debug::Capture nested;
      Debug::LogWarning("careful");
      // Copied out because nested ends with this scope; the same line also reaches outer, as the
      // list below shows.
      inner = nested.Lines();
    }
    Debug::LogError("找不到存档文件");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"[I] 保存成功", "[W] careful", "[E] 找不到存档文件"}));
    EXPECT_TRUE(outer.Contains("存档"));
    EXPECT_FALSE(outer.Contains("before"));
    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
  }
  EXPECT_EQ(inner, std::vector<std::string>{"[W] careful"});
}

TEST_F(DebugTest, LogFileAppendsAcrossReopens) {
  auto file = dir / "data/logs/game.log";
  WriteFile(file, "[I] earlier run\n");
  Debug::SetLogFile(file);
  Debug::Log("one");
  Debug::LogError("two");
  Debug::SetLogFile({});
  Debug::Log("not in the file");
  Debug::SetLogFile(file);
  Debug::LogWarning("three");
  EXPECT_EQ(ReadFile(file), "[I] earlier run\n[I] one\n[E] two\n[W] three\n");
}

TEST_F(DebugTest, UnopenableLogFileIsReported) {
  // A plain file in the place of a folder makes the path below it impossible to open.
  WriteFile(dir / "blocker", "x");
  Debug::Capture cap;
  Debug::SetLogFile(dir / "blocker" / "game.log");
  EXPECT_TRUE(cap.Contains("[E] Debug: cannot open log file"));
}

TEST_F(DebugTest, CaptureIsThreadSafe) {
  Debug::Capture cap;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) Debug::Log("t" + std::to_string(t) + " " + std::to_string(i));
    });
  for (auto& th : threads) th.join();
  auto lines = cap.Lines();
  EXPECT_EQ(lines.size(), 800u);
  EXPECT_TRUE(cap.Contains("[I] t3 199"));
}

}  // namespace

namespace {

TEST_F(DebugTest, LogFileRotatesIntoOnePreviousFile) {
  auto file = dir / "data/log.txt";
  Debug::SetLogFile(file);
  const std::string line(995, 'x');  // a thousand bytes a line with the prefix and the line break
  const uint64_t perLine = line.size() + 5;
  const uint64_t lines = Debug::kRotateBytes / perLine;
  // Three files' worth of lines forces at least two rotations, so an older log.1.txt has to be
  // replaced, not joined by another.
  for (uint64_t i = 0; i < 3 * lines; ++i) Debug::Log(line);
  Debug::Log("last");
  Debug::SetLogFile({});
  const auto current = std::filesystem::file_size(file);
  const auto previous = std::filesystem::file_size(dir / "data/log.1.txt");
  EXPECT_LE(current, Debug::kRotateBytes);
  EXPECT_LE(previous, Debug::kRotateBytes);
  // A file is put aside only when the next line would not fit, so it ends less than one line short
  // of the limit.
  EXPECT_GT(previous, Debug::kRotateBytes - perLine);
  EXPECT_TRUE(ReadFile(file).ends_with("[I] last\n"));
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir / "data"))
    names.push_back(e.path().filename().string());
  // directory_iterator gives the names in no set order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"log.1.txt", "log.txt"}));
  // A file reopened later counts what it already holds.
  Debug::SetLogFile(file);
  // These lines alone fit the limit, but not on top of what the file already holds, so a count
  // restarted at zero would overrun it.
  for (uint64_t i = 0; i < lines; ++i) Debug::Log(line);
  Debug::SetLogFile({});
  EXPECT_LE(std::filesystem::file_size(file), Debug::kRotateBytes);
}

}  // namespace

#include <thread>

#include "engine/io/Debug.h"
#include "tests/engine/io/IoTestSupport.h"

using engine::Debug;

namespace {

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

// SPDX-License-Identifier: MIT
// The executable refuses what it cannot do and says so with its exit status.
#include <gtest/gtest.h>

#include "tests/flows/FlowTestSupport.h"

namespace {

// The quotes make a shell pass the path as one argument even when it holds spaces, so the path
// must not hold a single quote of its own.
std::string Quote(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

// Each case runs the executable in a fresh temporary folder, so no case can pass or fail on files
// another one left.
TEST(RobustnessFlow, BadArgumentsAndScriptNumbersAreRefusedBeforeTheRun) {
  struct Case {
    const char* args;    // after --headless --data-dir
    const char* script;  // written to s.txt when not null
    const char* says;
  };
  // The values "inf" and "nan" parse as floating-point numbers in the usual C readers, and 1e9 is
  // an ordinary finite one, so being numeric is not enough: the script's check must also look at
  // finiteness and range.
  const Case cases[] = {
      {"--data-dir ''", nullptr, "--data-dir needs a value, not an empty one"},
      {"", "wait inf\n", "wait wants a number of seconds"},
      {"", "wait 1e9\n", "wait wants a number of seconds"},
      {"", "wait nan\n", "wait wants a number of seconds"},
      {"", "tapxy nan nan\n", "tapxy wants a finite position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    flows::TempDir t;
    // The case's arguments follow a valid --data-dir, so in the first case the option comes twice
    // and it is the second, empty value that must be refused.
    std::string args = "--headless --mute --data-dir " + Quote(t.path / "data") + " " + c.args;
    if (c.script) {
      flows::WriteFile(t.path / "s.txt", c.script);
      args += " --script " + Quote(t.path / "s.txt");
    }
    auto r = flows::RunGame(t.path, args);
    // A crash would give a non-zero status too; the text below tells a deliberate refusal from
    // one.
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

TEST(RobustnessFlow, AFailedDumpOrScreenshotEndsWithAFailingStatus) {
  flows::TempDir t;
  // No folder can be made or entered below a regular file, so writes under "blocker/" fail
  // whatever rights the user has.
  flows::WriteFile(t.path / "blocker", "a file where a folder should be");
  const std::string base = "--headless --mute --scene 100 --frames 5 --data-dir " + Quote(t.path / "data");
  // The control run: the same base arguments end with 0 here, so the failures below come from the
  // output options alone.
  auto ok = flows::RunGame(t.path, base + " --dump-state " + Quote(t.path / "dump.json"));
  EXPECT_EQ(ok.status, 0) << ok.output;
  auto dump = flows::RunGame(t.path, base + " --dump-state " + Quote(t.path / "blocker/dump.json"));
  EXPECT_NE(dump.status, 0);
  EXPECT_NE(dump.output.find("State dump failed"), std::string::npos) << dump.output;
  auto shot = flows::RunGame(
      t.path, base + " --screenshot " + Quote(t.path / "blocker/shot.png") + " --screenshot-frames 2");
  EXPECT_NE(shot.status, 0);
  EXPECT_NE(shot.output.find("Screenshot failed"), std::string::npos) << shot.output;
  // The path is writable, but the run stops after 5 frames, before the shot is due, so only the
  // shot that was never taken can fail it.
  auto late = flows::RunGame(t.path, base + " --screenshot " + Quote(t.path / "late.png"));  // at frame 30
  EXPECT_NE(late.status, 0);
  EXPECT_NE(late.output.find("No screenshot"), std::string::npos) << late.output;
}

TEST(RobustnessFlow, HangupEndsTheRunWithItsFinalSaveAndDump) {
  flows::TempDir t;
  flows::WriteFile(t.path / "s.txt", "wait 3600\n");
  const auto dump = t.path / "dump.json";
  // The child runs in the background so that its process id can be signalled. The pause lets it
  // start first, since by default a hangup kills a process, which the shell would report as 128 +
  // 1 = 129. The last command, wait, hands the child's status on as the status of bash itself.
  flows::WriteFile(t.path / "run.sh", "'" FLAIL_EXE "' --headless --mute --data-dir " +
                                          Quote(t.path / "data") + " --script " + Quote(t.path / "s.txt") +
                                          " --dump-state " + Quote(dump) + " > " + Quote(t.path / "out.txt") +
                                          " 2>&1 &\np=$!\nsleep 3\nkill -HUP $p\nwait $p\n");
  int rc = std::system(("bash " + Quote(t.path / "run.sh")).c_str());
  // system() returns a wait status, not an exit code, so WEXITSTATUS means something only once
  // WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 0) << flows::ReadFile(t.path / "out.txt");
  auto d = flows::ReadJson(dump);
  ASSERT_FALSE(d.is_discarded()) << "the run ended through its orderly end";
  EXPECT_TRUE(std::filesystem::exists(t.path / "data/prefs.json"));
}

}  // namespace

namespace {

TEST(RobustnessFlow, ABattleStartedDirectlyRunsTheBootsSetUpFirst) {
  flows::TempDir t;
  const auto dump = t.path / "dump.json";
  auto r = flows::RunGame(t.path, "--headless --mute --scene 2 --frames 150 --data-dir " +
                                      Quote(t.path / "data") + " --dump-state " + Quote(dump));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("running the boot's set-up first"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("null"), std::string::npos) << r.output;
  auto d = flows::ReadJson(dump);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"]["buildIndex"], 2);
  EXPECT_NE(flows::FindObject(d, "Player"), nullptr);
  EXPECT_EQ(d["prefs"]["GameLvId"], 101) << "the guided difficulty's first level is under way";
  // The data folder is new, so this file can only have been written during this run.
  EXPECT_TRUE(std::filesystem::exists(t.path / "data/JsonData/SkinData.json"));
}

}  // namespace

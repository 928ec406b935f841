// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/io/Debug.h"

using namespace engine;

// Pins down what the command line parser and the script runner accept and refuse, mostly at the
// edges of their number ranges. The parser tests look only at the returned options and the error
// text. The runner tests first build a headless Application, which each runner is given; Parse or
// Load then checks a script as a whole, Feed moves it along, and Finished and failed tell how it
// ended.
TEST(AppOptions, ParsesEveryFlag) {
  std::string err;
  // Flags with and without a value are mixed, so a flag that took one word too many would swallow
  // the next flag and fail a check below.
  auto o =
      AppOptions::Parse({"--headless", "--window",     "1280x720", "--script",   "s.txt",    "--dump-state",
                         "d.json",     "--screenshot", "x.png",    "--data-dir", "dd",       "--seed",
                         "42",         "--autoplay",   "--scene",  "2",          "--frames", "10",
                         "--mute",     "--fullscreen", "--player", "chase"},
                        err);
  // An ASSERT, because the lines below dereference `o`.
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->width, 1280);
  EXPECT_EQ(o->height, 720);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->dumpState, "d.json");
  EXPECT_EQ(o->screenshot, "x.png");
  EXPECT_EQ(o->dataDir, "dd");
  // A seed that was never set would read as 0 and fail the comparison.
  EXPECT_EQ(o->seed.value_or(0), 42u);
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->startScene, 2);
  EXPECT_EQ(o->maxFrames, 10);
  EXPECT_TRUE(o->mute);
  EXPECT_TRUE(o->fullscreen);
  EXPECT_EQ(o->playerBot, "chase");
}

// help2man builds the manual page from --help and --version: every option the parser takes is
// described, and so are the data folder and the log.
TEST(AppOptions, HelpDescribesEveryOptionAndTheFiles) {
  const std::string usage = AppOptions::Usage();
  // "-h," carries its comma because a bare "-h" would also be found inside "--help" and
  // "--headless".
  for (const char* flag :
       {"--headless", "--window", "--fullscreen", "--script", "--dump-state", "--screenshot",
        "--screenshot-frames", "--data-dir", "--assets", "--seed", "--autoplay", "--scene", "--frames",
        "--mute", "--verbose", "--help", "-h,", "--version"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  EXPECT_NE(usage.find("log.txt"), std::string::npos);
  EXPECT_NE(usage.find("prefs.json"), std::string::npos);
  std::string err;
  auto v = AppOptions::Parse({"--version"}, err);
  ASSERT_TRUE(v) << err;
  EXPECT_TRUE(v->version);
  EXPECT_FALSE(v->help);
  // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
  // the version number free.
  EXPECT_EQ(std::string(AppOptions::Version()).rfind("flail (Flail Arena) ", 0), 0u);
}

TEST(AppOptions, RefusesBadArguments) {
  // Some entries have the right shape and fail on their value: "10x10" is a size, 2147483648 is
  // one more than a 32-bit int holds and 18446744073709551616 is 2 to the power 64. The entries
  // with a lone flag lack their value.
  const std::vector<std::vector<std::string>> bad = {
      {"--window", "big"},
      {"--window", "10x10"},
      {"--seed", "-3"},
      {"--seed"},
      {"--frames", "1e3"},
      {"--nope"},
      {"--data-dir", ""},
      {"--dump-state", ""},
      // Counts and build indices are ints: a larger one would wrap round, not stop or start anything.
      {"--frames", "2147483648"},
      {"--scene", "2147483648"},
      {"--screenshot-frames", "0"},
      {"--screenshot-frames", "-1"},
      {"--seed", "18446744073709551616"},
      // A device or a folder is never replaced by a dump or a picture.
      {"--dump-state", "/dev/full"},
      {"--screenshot", "/dev/null"},
      {"--dump-state", "/tmp"},
      {"--player", "pro"},
      {"--player"}};
  for (const auto& args : bad) {
    // A new string for each case, so that a message left by the one before cannot pass for this
    // one's.
    std::string err;
    EXPECT_FALSE(AppOptions::Parse(args, err)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(err.empty());
  }
  std::string err;
  // The largest values that fit, each one below a value refused above, show that the limit is not
  // set too low.
  auto top = AppOptions::Parse({"--frames", "2147483647", "--seed", "18446744073709551615"}, err);
  ASSERT_TRUE(top) << err;
  EXPECT_EQ(top->maxFrames, 2147483647);
  EXPECT_EQ(top->seed.value_or(0), 18446744073709551615u);
}

// Every number and target of a script is checked when it loads, before anything runs, and only a
// regular file of a sane size is read as a script.
TEST(ScriptRunner, RefusesBadNumbersTargetsAndFilesAtLoad) {
  AppOptions o;
  o.headless = true;
  // The runners below are built on this object, so it is declared first and outlives them.
  Application app(o);
  Debug::SetQuiet(true);
  // "nan" and "1e30" are both valid text for a floating-point number, so reading the number is not
  // enough: its range has to be checked too.
  for (const char* line : {"wait-log nan some text", "wait-log 1e30 some text", "scroll 10 10 nan",
                           "scroll 1e30 10 1", "scroll 10 10 1e30", "dump /dev/full", "screenshot /tmp"}) {
    ScriptRunner runner(app);
    std::string err;
    EXPECT_FALSE(runner.Parse(std::string(line) + "\n", "s", err)) << line;
    EXPECT_FALSE(err.empty()) << line;
  }
  // All three exist, but none is a regular file: an endless device, an empty one and a folder. The
  // message is checked so that a refusal for another reason does not count.
  for (const char* file : {"/dev/zero", "/dev/null", "/tmp"}) {
    ScriptRunner runner(app);
    std::string err;
    EXPECT_FALSE(runner.Load(file, err)) << file;
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
  }
  // The process id in the name keeps test runs at the same time from colliding.
  const auto fifo = std::filesystem::temp_directory_path() / ("script-fifo-" + std::to_string(::getpid()));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ScriptRunner runner(app);
  std::string err;
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // runner that opened it would hang. EXPECT rather than ASSERT lets the removal below still run.
  EXPECT_FALSE(runner.Load(fifo.string(), err)) << "a FIFO is never opened";
  std::filesystem::remove(fifo);
}

// wait-log holds the script until a line is logged, from any thread, on the machine's own clock.
TEST(ScriptRunner, WaitLogWaitsForALineFromAnotherThreadOrFails) {
  AppOptions o;
  o.headless = true;
  Application app(o);
  Debug::SetQuiet(true);
  ScriptRunner waits(app);
  std::string err;
  ASSERT_TRUE(waits.Parse("wait-log 10 the answer came\n", "s", err)) << err;
  waits.Feed();
  // The other thread has not started yet, so the line cannot have been logged.
  EXPECT_FALSE(waits.Finished());
  std::thread other([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The logged line is longer than the text waited for, so finding that text inside it has to be
    // enough.
    Debug::Log("network: the answer came at last");
  });
  // The turn limit makes a missed line fail the test instead of looping for ever.
  for (int i = 0; i < 5000 && !waits.Finished(); ++i) waits.Feed();
  // A thread that is still joinable when it is destroyed ends the program, so it is joined before
  // the test can return.
  other.join();
  EXPECT_TRUE(waits.Finished());
  EXPECT_FALSE(waits.failed());

  ScriptRunner gives(app);
  // Nothing logs this text, so the 0.05 seconds run out and the runner has to report a failure.
  ASSERT_TRUE(gives.Parse("wait-log 0.05 never said\n", "s", err)) << err;
  for (int i = 0; i < 5000 && !gives.Finished(); ++i) gives.Feed();
  EXPECT_TRUE(gives.failed());
}

TEST(ScriptRunner, ParseNamesTheBadLine) {
  AppOptions o;
  o.headless = true;
  Application app(o);
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\nfly away\n", "s:2: unknown command 'fly'"},
      {"# comment\n\ntapxy 1\n", "s:3: wrong number of arguments for 'tapxy'"},
      {"expect-text Canvas/Label\n", "s:1: expect-text needs a path and a text"},
      {"wait inf\n", "s:1: wait wants a number of seconds from 0 to 86400, got 'inf'"},
      {"wait 1e9\n", "s:1: wait wants a number of seconds from 0 to 86400, got '1e9'"},
      {"wait nan\n", "s:1: wait wants a number of seconds from 0 to 86400, got 'nan'"},
      {"wait -1\n", "s:1: wait wants a number of seconds from 0 to 86400, got '-1'"},
      {"frames -2\n", "s:1: frames wants a whole number of frames, got '-2'"},
      {"tapxy nan nan\n", "s:1: tapxy wants a finite position in canvas units, got 'nan nan'"},
      {"tapxy 10 1e30\n", "s:1: tapxy wants a finite position in canvas units, got '10 1e30'"},
      {"down 1 inf 0\n", "s:1: down wants a pointer id and a finite position in canvas units, got '1 inf 0'"},
      {"move x 1 1\n", "s:1: move wants a pointer id and a finite position in canvas units, got 'x 1 1'"},
  };
  for (const auto& c : cases) {
    ScriptRunner r(app);
    std::string err;
    EXPECT_FALSE(r.Parse(c.text, "s", err));
    EXPECT_EQ(err, c.error);
  }
  // The accepted side of the same limits: exactly 86400 seconds, a position at 0, a negative
  // position, and an expected text with a space in it.
  ScriptRunner ok(app);
  std::string err;
  EXPECT_TRUE(
      ok.Parse("wait 0.5\nframes 3\ntap Canvas/Button\nexpect-text Canvas/Label Hello world\n"
               "tapxy 0 1080\nwait 86400\ndown 2 -5.5 3\nquit\n",
               "s", err))
      << err;
}

TEST(ScriptRunner, KeepsOnlyTheLogLinesExpectLogCanStillNeed) {
  AppOptions o;
  o.headless = true;
  Application app(o);
  engine::Debug::SetQuiet(true);
  ScriptRunner r(app);
  std::string err;
  // Parsing comes before the logging, so the runner already knows which texts it has to look for.
  ASSERT_TRUE(r.Parse("expect-log 保存成功\nexpect-log battle 3 won\n", "s", err)) << err;
  for (int battle = 0; battle < 2000; ++battle) {
    engine::Debug::Log("battle " + std::to_string(battle) + " won");
    engine::Debug::Log("保存成功");
  }
  // Of 4000 lines, 2000 match the first text and only the first of them is kept. "battle 3 won"
  // matches once, since "battle 13 won" does not contain it. That makes two.
  EXPECT_EQ(r.LogLinesKept(), 2u);
  r.Feed();  // both expectations hold: the first line of each was kept
  EXPECT_FALSE(r.failed());
  EXPECT_TRUE(r.Finished());
}

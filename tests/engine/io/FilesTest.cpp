// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "engine/io/Background.h"
#include "engine/io/Files.h"
#include "tests/engine/io/IoTestSupport.h"

namespace Files = engine::Files;

namespace {

class FilesTest : public iotest::TempFolderTest {
 protected:
  // Every outcome told and every failed file forgotten, so nothing of one test reaches the next.
  void TearDown() override {
    Files::SetFaultHook({});
    Files::SaveBatch::Flush();
    Files::SaveBatch::DropRetries();
    iotest::TempFolderTest::TearDown();
  }
  std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(FilesTest, WriteAtomicCreatesFoldersAndReplacesWithoutLeftovers) {
  auto target = dir / "data/JsonData/CardSave.json";
  std::string error;
  ASSERT_TRUE(Files::WriteAtomic(target, "old", &error)) << error;
  ASSERT_TRUE(Files::WriteAtomic(target, "new content", &error)) << error;
  EXPECT_EQ(Files::ReadAll(target), "new content");
  EXPECT_EQ(Names(target.parent_path()), std::vector<std::string>{"CardSave.json"});
}

TEST_F(FilesTest, WriteAtomicKeepsBinaryAndEmptyData) {
  auto target = dir / "data/bin";
  std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(Files::WriteAtomic(target, bytes));
  EXPECT_EQ(Files::ReadAll(target), bytes);
  ASSERT_TRUE(Files::WriteAtomic(target, ""));
  EXPECT_EQ(Files::ReadAll(target), "");
}

TEST_F(FilesTest, FailedWriteLeavesTargetAndReportsWhy) {
  auto target = dir / "data/keep.json";
  ASSERT_TRUE(Files::WriteAtomic(target, "kept"));
  // A folder in the way of the rename: the write must fail and the folder stay as it was.
  auto blocked = dir / "data/folder";
  std::filesystem::create_directories(blocked / "inside");
  std::string error;
  EXPECT_FALSE(Files::WriteAtomic(blocked, "x", &error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  // A file where a parent folder should be.
  error.clear();
  EXPECT_FALSE(Files::WriteAtomic(target / "child", "x", &error));
  EXPECT_NE(error.find("cannot create folder"), std::string::npos) << error;
  EXPECT_EQ(Files::ReadAll(target), "kept");
  EXPECT_EQ(Names(dir / "data"), (std::vector<std::string>{"folder", "keep.json"}));
}

TEST_F(FilesTest, ReadAllAndExistsOnMissingFilesAndFolders) {
  EXPECT_EQ(Files::ReadAll(dir / "nope"), std::nullopt);
  EXPECT_FALSE(Files::Exists(dir / "nope"));
  EXPECT_EQ(Files::ReadAll(dir / "data"), std::nullopt);
  EXPECT_FALSE(Files::Exists(dir / "data"));
  WriteFile(dir / "data/x", "1");
  EXPECT_TRUE(Files::Exists(dir / "data/x"));
}

}  // namespace

namespace {

TEST_F(FilesTest, ReadTellsMissingFromUnreadableAndTooLarge) {
  EXPECT_EQ(Files::Read(dir / "nope").status, Files::ReadStatus::Missing);
  EXPECT_EQ(Files::Read(dir / "no/folder/file").status, Files::ReadStatus::Missing);
  WriteFile(dir / "data/x", "12345");
  Files::ReadResult ok = Files::Read(dir / "data/x");
  EXPECT_EQ(ok.status, Files::ReadStatus::Ok);
  EXPECT_EQ(ok.text, "12345");
  EXPECT_EQ(Files::Read(dir / "data/x", 5).status, Files::ReadStatus::Ok);
  Files::ReadResult big = Files::Read(dir / "data/x", 4);
  EXPECT_EQ(big.status, Files::ReadStatus::TooLarge);
  EXPECT_TRUE(big.text.empty());
  for (iotest::Unreadable kind : iotest::kUnreadableKinds) {
    SCOPED_TRACE(iotest::Name(kind));
    auto p = dir / "data" / iotest::Name(kind);
    if (!iotest::MakeUnreadable(p, kind, "held")) continue;
    Files::ReadResult r = Files::Read(p);
    EXPECT_EQ(r.status, Files::ReadStatus::Failed);
    EXPECT_NE(r.error.find(p.string()), std::string::npos) << r.error;
    EXPECT_EQ(Files::ReadAll(p), std::nullopt);
  }
}

}  // namespace

namespace {

TEST_F(FilesTest, OnlyTheNewestCopiesAsideOfAFileAreKept) {
  auto file = dir / "data/prefs.json";
  std::vector<std::string> kept;
  for (int i = 0; i < 8; ++i) {
    WriteFile(file, "copy " + std::to_string(i));
    std::string error;
    auto aside =
        i % 2 ? Files::CopyAside(file, "copy " + std::to_string(i), &error) : Files::MoveAside(file, &error);
    ASSERT_TRUE(aside) << error;
  }
  WriteFile(dir / "data/other.json.corrupt-20200101-000000", "another file's copy");
  WriteFile(file, "copy 8");
  ASSERT_TRUE(Files::MoveAside(file));
  std::vector<std::string> texts;
  for (const std::string& name : Names(dir / "data"))
    if (name.starts_with("prefs.json.corrupt-")) texts.push_back(ReadFile(dir / "data" / name));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"copy 4", "copy 5", "copy 6", "copy 7", "copy 8"}));
  EXPECT_TRUE(std::filesystem::exists(dir / "data/other.json.corrupt-20200101-000000"));
}

TEST_F(FilesTest, SweepRemovesOnlyTemporariesOfEarlierProcesses) {
  const auto start = std::filesystem::file_time_type::clock::now();
  const std::string me = std::to_string(::getpid());
  const std::vector<std::string> old = {"prefs.json.tmp-1-0",
                                        "JsonData/SkinData.json.tmp-999999-12",
                                        "prefs.json.tmp-" + me + "-3",  // this process's own
                                        "notes.tmp-1-x",
                                        ".tmp-1-2",
                                        "prefs.json"};
  for (const std::string& name : old) {
    WriteFile(dir / "data" / name, "x");
    std::filesystem::last_write_time(dir / "data" / name, start - std::chrono::hours(1));
  }
  WriteFile(dir / "data/JsonData/ItemData.json.tmp-2-0", "being written by a process started later");
  EXPECT_EQ(Files::SweepTemporaries(dir / "data", start), 2);
  EXPECT_FALSE(std::filesystem::exists(dir / "data/prefs.json.tmp-1-0"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data/JsonData/SkinData.json.tmp-999999-12"));
  for (const char* left : {"notes.tmp-1-x", ".tmp-1-2", "prefs.json", "JsonData/ItemData.json.tmp-2-0"})
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / left)) << left;
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / ("prefs.json.tmp-" + me + "-3")));
}

// The saves of a batch (a frame) are held, the newest content of each file, and all reach the disk
// when the batch ends; until then the disk keeps the old files whole, while the game's own reads
// already see the new content.
TEST_F(FilesTest, SavesOfABatchReachTheDiskTogetherWhenItEnds) {
  auto prefs = dir / "data/prefs.json", skins = dir / "data/JsonData/SkinData.json";
  ASSERT_TRUE(Files::Save(prefs, "old prefs"));  // no batch: written at once
  EXPECT_EQ(ReadFile(prefs), "old prefs");
  {
    Files::SaveBatch frame;
    EXPECT_TRUE(Files::Save(prefs, "coins 1"));
    EXPECT_TRUE(Files::Save(skins, ""));
    EXPECT_TRUE(Files::Save(skins, "two skins"));
    {
      Files::SaveBatch inner;  // a nested batch joins the outer one
      EXPECT_TRUE(Files::Save(prefs, "coins 2"));
    }
    EXPECT_EQ(Files::SaveBatch::HeldCount(), 2u);
    EXPECT_EQ(ReadFile(prefs), "old prefs");
    EXPECT_FALSE(std::filesystem::exists(skins));
    EXPECT_EQ(Files::ReadAll(prefs), "coins 2");
    EXPECT_EQ(Files::ReadAll(dir / "data/JsonData/../JsonData/SkinData.json"), "two skins");
    EXPECT_TRUE(Files::Exists(skins));
    EXPECT_EQ(Files::Read(prefs, 3).status, Files::ReadStatus::TooLarge);
  }
  EXPECT_EQ(Files::SaveBatch::HeldCount(), 0u);
  engine::Background::Drain();
  EXPECT_EQ(Files::SaveBatch::UnwrittenCount(), 0u);
  EXPECT_EQ(ReadFile(prefs), "coins 2");
  EXPECT_EQ(ReadFile(skins), "two skins");
  EXPECT_EQ(Names(dir / "data"), (std::vector<std::string>{"JsonData", "prefs.json"}));
  EXPECT_EQ(Names(dir / "data/JsonData"), std::vector<std::string>{"SkinData.json"});
}

// A process killed before its frame ends loses only that frame's saves: every file holds what the
// last ended frame gave it, nothing torn, no new file half made.
TEST_F(FilesTest, AKillBeforeTheBatchEndsKeepsTheOldFiles) {
  auto prefs = dir / "data/prefs.json", items = dir / "data/JsonData/ItemData.json";
  ASSERT_TRUE(Files::Save(prefs, "{\"coins\": 10}"));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Files::SaveBatch frame;
    Files::Save(prefs, "{\"coins\": 20}");
    Files::Save(items, "{\"Resurrection\": 1}");
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFile(prefs), "{\"coins\": 10}");
  EXPECT_FALSE(std::filesystem::exists(items));
  EXPECT_EQ(Names(dir / "data"), std::vector<std::string>{"prefs.json"});
}

// A held save that cannot be written when the batch ends leaves its old file, is told to its
// caller, and does not stop the other files of the batch.
TEST_F(FilesTest, AHeldSaveThatFailsIsToldAndTheOthersAreWritten) {
  auto good = dir / "data/good.json", blocked = dir / "data/folder";
  std::filesystem::create_directories(blocked / "inside");
  std::vector<std::string> told;
  {
    Files::SaveBatch frame;
    EXPECT_TRUE(Files::Save(blocked, "x", nullptr, [&](const std::string& why) { told.push_back(why); }));
    EXPECT_TRUE(Files::Save(good, "written"));
    EXPECT_TRUE(told.empty());
  }
  engine::Background::Drain();
  EXPECT_TRUE(told.empty());  // told on the frames' thread, when its next batch opens
  { Files::SaveBatch next; }
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("cannot replace"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("tried again with the next save"), std::string::npos) << told[0];
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  EXPECT_EQ(ReadFile(good), "written");
  EXPECT_EQ(Names(dir / "data"), (std::vector<std::string>{"folder", "good.json"}));
  Files::SaveBatch::DropRetries();
  // Without a batch the failure is the call's own answer.
  std::string error;
  EXPECT_FALSE(Files::Save(blocked, "x", &error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
}

// Another thread saving a file that a frame holds replaces the held content rather than writing
// its own at once, so the frame's end can never put an older content over a newer one.
TEST_F(FilesTest, ASaveFromAnotherThreadOfAHeldFileJoinsTheBatch) {
  auto prefs = dir / "data/prefs.json";
  ASSERT_TRUE(Files::Save(prefs, "old"));
  {
    Files::SaveBatch frame;
    Files::Save(prefs, "from the frame");
    std::thread([&] { EXPECT_TRUE(Files::Save(prefs, "from the thread")); }).join();
    EXPECT_EQ(ReadFile(prefs), "old");
  }
  engine::Background::Drain();
  EXPECT_EQ(ReadFile(prefs), "from the thread");
  // A file the frame does not hold is written by the other thread at once.
  auto other = dir / "data/other.json";
  {
    Files::SaveBatch frame;
    std::thread([&] { EXPECT_TRUE(Files::Save(other, "at once")); }).join();
    EXPECT_EQ(ReadFile(other), "at once");
  }
}

// The frame only hands its batch over: while the writer is busy the disk keeps the old files and
// the game's reads see the new content; batches land one behind the other, in the order they closed.
TEST_F(FilesTest, BatchesAreWrittenAwayFromTheFrameInOrderAndReadsSeeThemAtOnce) {
  auto prefs = dir / "data/prefs.json", skins = dir / "data/JsonData/SkinData.json";
  ASSERT_TRUE(Files::Save(prefs, "coins 0"));
  std::mutex m;
  std::vector<std::string> renames;
  Files::SetFaultHook([&](Files::WriteStep step, const std::filesystem::path& p) {
    if (step == Files::WriteStep::Rename && p.filename() != Files::kSaveJournalName) {
      std::lock_guard lock(m);
      renames.push_back(p.filename().string() + " " + Files::ReadAll(p).value_or("-"));
    }
    return 0;
  });
  std::atomic<bool> release{false};
  engine::Background::Post([&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  std::vector<std::string> landed;
  for (int i = 1; i <= 3; ++i) {
    Files::SaveBatch frame;
    Files::Save(prefs, "coins " + std::to_string(i), nullptr, {},
                [&landed, i] { landed.push_back("prefs " + std::to_string(i)); });
    if (i == 2) Files::Save(skins, "skin bought");
  }
  EXPECT_EQ(ReadFile(prefs), "coins 0");
  EXPECT_FALSE(std::filesystem::exists(skins));
  EXPECT_EQ(Files::ReadAll(prefs), "coins 3");
  EXPECT_EQ(Files::ReadAll(skins), "skin bought");
  EXPECT_EQ(Files::SaveBatch::UnwrittenCount(), 4u);
  release = true;
  Files::SaveBatch::Flush();
  EXPECT_EQ(ReadFile(prefs), "coins 3");
  EXPECT_EQ(ReadFile(skins), "skin bought");
  // The hook reads through the game's view, so each rename shows the newest content then given.
  std::lock_guard lock(m);
  ASSERT_EQ(renames.size(), 4u);
  EXPECT_EQ(renames[0].substr(0, 10), "prefs.json");
  EXPECT_EQ(renames[1].substr(0, 10), "prefs.json");
  EXPECT_EQ(renames[2].substr(0, 13), "SkinData.json");
  EXPECT_EQ(renames[3].substr(0, 10), "prefs.json");
  EXPECT_EQ(landed, (std::vector<std::string>{"prefs 1", "prefs 2", "prefs 3"}));
}

// A failure comes back to the frames' thread, the file keeps its new content for reads, and the
// next batch tries it again; a write that lands ends the failure.
TEST_F(FilesTest, AFailedFileIsRetriedWithTheNextBatchAndNothingFailedIsReportedLanded) {
  auto prefs = dir / "data/prefs.json", skins = dir / "data/JsonData/SkinData.json";
  ASSERT_TRUE(Files::Save(prefs, "coins 1000"));
  ASSERT_TRUE(Files::Save(skins, "one skin"));
  std::atomic<int> skinRenames{0};
  Files::SetFaultHook([&](Files::WriteStep step, const std::filesystem::path& p) {
    return step == Files::WriteStep::Rename && p.filename() == "SkinData.json" && skinRenames++ == 0 ? EIO
                                                                                                     : 0;
  });
  std::vector<std::string> told;
  auto failed = [&](const std::string& why) { told.push_back("failed: " + why); };
  auto landed = [&] { told.push_back("landed"); };
  {
    Files::SaveBatch frame;  // a purchase: the coins and the skin
    Files::Save(prefs, "coins 0");
    Files::Save(skins, "two skins", nullptr, failed, landed);
  }
  Files::SaveBatch::Flush();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("failed: cannot replace"), std::string::npos) << told[0];
  EXPECT_EQ(ReadFile(skins), "one skin");
  EXPECT_EQ(Files::ReadAll(skins), "two skins");  // the game still has the skin
  ASSERT_TRUE(Files::LastFailure(skins));
  EXPECT_FALSE(Files::LastFailure(prefs));
  {
    Files::SaveBatch next;  // any later save carries it
    Files::Save(dir / "data/other.json", "x");
  }
  Files::SaveBatch::Flush();
  EXPECT_EQ(ReadFile(skins), "two skins");
  EXPECT_FALSE(Files::LastFailure(skins));
  EXPECT_EQ(told, (std::vector<std::string>{told[0], "landed"}));
  EXPECT_EQ(Files::SaveBatch::UnwrittenCount(), 0u);
}

// A file that cannot be written fails its whole batch: no file of it is replaced, so coins are
// never taken on disk without the goods they bought; with no later save the batch goes again after
// a wait.
TEST_F(FilesTest, AFileThatCannotBeWrittenFailsItsWholeBatch) {
  auto prefs = dir / "data/prefs.json", items = dir / "data/JsonData/ItemData.json";
  ASSERT_TRUE(Files::Save(prefs, "coins 500"));
  ASSERT_TRUE(Files::Save(items, "no items"));
  for (Files::WriteStep failing :
       {Files::WriteStep::Create, Files::WriteStep::Write, Files::WriteStep::Flush}) {
    SCOPED_TRACE(int(failing));
    std::atomic<bool> fail{true};
    Files::SetFaultHook([&](Files::WriteStep step, const std::filesystem::path& p) {
      return fail && step == failing && p.filename().string().starts_with("ItemData.json") ? ENOSPC : 0;
    });
    std::vector<std::string> told;
    {
      Files::SaveBatch frame;
      Files::Save(prefs, "coins 0", nullptr, [&](const std::string& why) { told.push_back(why); });
      Files::Save(items, "a revive", nullptr, [&](const std::string& why) { told.push_back(why); });
    }
    Files::SaveBatch::Flush();
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(ReadFile(prefs), "coins 500");
    EXPECT_EQ(ReadFile(items), "no items");
    EXPECT_EQ(Names(dir / "data/JsonData"), std::vector<std::string>{"ItemData.json"});
    fail = false;
    Files::SaveBatch::Flush();  // the waiting files go on their own
    EXPECT_EQ(ReadFile(prefs), "coins 0");
    EXPECT_EQ(ReadFile(items), "a revive");
    ASSERT_TRUE(Files::Save(prefs, "coins 500"));
    ASSERT_TRUE(Files::Save(items, "no items"));
  }
}

// A process killed at any step of a batch's write finds, at its next start, every file of the
// batch old or every file new, and no temporary file or journal left.
TEST_F(FilesTest, AKillAtAnyStepOfABatchLeavesItAllOldOrAllNew) {
  const std::vector<std::filesystem::path> files = {
      dir / "data/prefs.json", dir / "data/JsonData/ItemData.json", dir / "data/JsonData/SkinData.json"};
  for (int killAt = 1; killAt <= 7; ++killAt) {
    SCOPED_TRACE(killAt);
    for (const auto& f : files) ASSERT_TRUE(Files::Save(f, "old " + f.filename().string()));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Steps: three flushes, then the journal's creation, then three renames.
      std::atomic<int> step{0};
      Files::SetFaultHook([&](Files::WriteStep s, const std::filesystem::path& p) {
        const bool journal = p.filename().string().starts_with(Files::kSaveJournalName);
        const bool counted = s == Files::WriteStep::Rename   ? !journal
                             : s == Files::WriteStep::Flush  ? !journal
                             : s == Files::WriteStep::Create ? journal
                                                             : false;
        if (counted && ++step == killAt) raise(SIGKILL);
        return 0;
      });
      {
        Files::SaveBatch frame;
        for (const auto& f : files) Files::Save(f, "new " + f.filename().string());
      }
      engine::Background::Drain();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The next start.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Files::CompleteInterruptedBatches(dir / "data");
    Files::SweepTemporaries(dir / "data", std::filesystem::file_time_type::clock::now());
    std::set<std::string> ages;
    for (const auto& f : files) ages.insert(ReadFile(f).substr(0, 3));
    EXPECT_EQ(ages.size(), 1u) << ReadFile(files[0]) << " | " << ReadFile(files[1]) << " | "
                               << ReadFile(files[2]);
    EXPECT_EQ(*ages.begin(), killAt <= 4 ? "old" : "new");
    EXPECT_EQ(Names(dir / "data"), (std::vector<std::string>{"JsonData", "prefs.json"}));
    EXPECT_EQ(Names(dir / "data/JsonData"), (std::vector<std::string>{"ItemData.json", "SkinData.json"}));
  }
}

// A journal renames only temporary files of its own targets inside its own folder.
TEST_F(FilesTest, AJournalPutsOnlyItsOwnTemporariesInPlace) {
  WriteFile(dir / "data/JsonData/ItemData.json", "old");
  WriteFile(dir / "data/JsonData/ItemData.json.tmp-7-1", "new");
  WriteFile(dir / "secret", "outside");
  WriteFile(dir / "data/evil.tmp-7-2", "x");
  WriteFile(dir / "data/saves.journal",
            R"({"batch":[["JsonData/ItemData.json.tmp-7-1","JsonData/ItemData.json"],)"
            R"(["evil.tmp-7-2","../secret"],["JsonData/gone.json.tmp-7-3","JsonData/gone.json"],)"
            R"(["/etc/passwd.tmp-1-1","/etc/passwd"]]})");
  EXPECT_EQ(Files::CompleteInterruptedBatches(dir / "data"), 1);
  EXPECT_EQ(ReadFile(dir / "data/JsonData/ItemData.json"), "new");
  EXPECT_EQ(ReadFile(dir / "secret"), "outside");
  EXPECT_FALSE(std::filesystem::exists(dir / "data/saves.journal"));
  // A journal that is no journal is removed and touches nothing.
  WriteFile(dir / "data/saves.journal", "{\"batch\": [");
  std::string error;
  EXPECT_EQ(Files::CompleteInterruptedBatches(dir / "data", &error), 0);
  EXPECT_NE(error.find("no journal"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "data/saves.journal"));
}

// A FIFO, a socket or a device where a file should be is never opened (a FIFO's open() waits for a
// writer for good) and never taken for a file.
TEST_F(FilesTest, AFifoOrADeviceIsNeverOpenedNorTakenForAFile) {
  auto fifo = dir / "data/prefs.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::filesystem::path& p : {fifo, std::filesystem::path("/dev/null")}) {
    SCOPED_TRACE(p.string());
    Files::ReadResult r = Files::Read(p);
    EXPECT_EQ(r.status, Files::ReadStatus::NotAFile);
    EXPECT_NE(r.error.find("not a regular file"), std::string::npos) << r.error;
    EXPECT_FALSE(Files::ReadAll(p));
    EXPECT_FALSE(Files::Exists(p));
  }
  // A save replaces it with a file, as it replaces any other.
  ASSERT_TRUE(Files::Save(fifo, "coins"));
  EXPECT_EQ(Files::ReadAll(fifo), "coins");
}
}  // namespace

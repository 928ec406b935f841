#include <unistd.h>

#include <chrono>

#include "engine/io/Files.h"
#include "tests/engine/io/IoTestSupport.h"

namespace Files = engine::Files;

namespace {

class FilesTest : public iotest::TempFolderTest {
 protected:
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

}  // namespace

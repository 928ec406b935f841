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

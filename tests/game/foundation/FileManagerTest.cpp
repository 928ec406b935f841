// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/FileManager.h"
#include "tests/game/foundation/DataTestSupport.h"

// Exercises the file helpers on real files under the temporary folder that the base fixture sets
// up for each test: saving and reading text, listing by extension, removing, and reading resources
// from the assets root. A missing file or folder is expected to read as an empty optional, not as
// an exception.
class FileManagerTest : public datatest::DataTest {
 protected:
  game::FileManager& fm = game::FileManager::Instance();
};

TEST_F(FileManagerTest, SaveTextCreatesTheFolderAndEndsWithOneLineBreak) {
  const auto folder = dir / "data" / "deep" / "er";
  EXPECT_FALSE(fm.IsDirectorExists(folder));
  ASSERT_TRUE(fm.SaveText(folder, "a.txt", "你好"));
  EXPECT_TRUE(fm.IsDirectorExists(folder));
  EXPECT_TRUE(fm.IsFileExists(folder / "a.txt"));
  // The text goes in without a line break and reads back with exactly one, so the save adds it.
  EXPECT_EQ(*fm.ReadTextFile(folder / "a.txt"), "你好\n");
  ASSERT_TRUE(fm.SaveTextToFile(folder / "a.txt", "x"));  // replaced, not appended
  EXPECT_EQ(*fm.ReadTextFile(folder / "a.txt"), "x\n");
  EXPECT_FALSE(fm.ReadTextFile(folder / "none.txt").has_value());
  EXPECT_FALSE(fm.IsFileExists(folder));  // a folder is not a file
}

TEST_F(FileManagerTest, CheckFilesInDirectorListsOnlyThatExtensionDirectlyInside) {
  EXPECT_FALSE(fm.CheckFilesInDirector(dir / "nothing", "json").has_value());
  const auto folder = dir / "data" / "list";
  // Only the first two qualify: d.json.bak ends in another extension and sub/e.json lies one level
  // down.
  for (const char* name : {"a.json", "b.json", "c.txt", "d.json.bak", "sub/e.json"})
    WriteFile(folder / name, "{}");
  auto names = fm.CheckFilesInDirector(folder, "json");
  ASSERT_TRUE(names.has_value());
  // The order of a directory listing is not fixed, so the names are sorted first; they come back
  // without their extension.
  std::sort(names->begin(), names->end());
  EXPECT_EQ(*names, (std::vector<std::string>{"a", "b"}));
  // A folder that exists but has no match gives an empty list, unlike the missing folder above,
  // which gives no list.
  auto empty = fm.CheckFilesInDirector(folder / "sub", "txt");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST_F(FileManagerTest, RemovesFilesAndEmptyFoldersOnly) {
  const auto folder = dir / "data" / "rm";
  WriteFile(folder / "a.txt", "x");
  fm.RemoveDirector(folder);  // still has content: kept
  EXPECT_TRUE(fm.IsFileExists(folder / "a.txt"));
  fm.RemoveFile(folder / "a.txt");
  fm.RemoveFile(folder / "a.txt");  // a second time is nothing
  EXPECT_FALSE(fm.IsFileExists(folder / "a.txt"));
  fm.RemoveDirector(folder);
  EXPECT_FALSE(fm.IsDirectorExists(folder));
}

TEST_F(FileManagerTest, ReadResourceTextReadsShippedTextAndNothingForMissing) {
  WriteFile(dir / "assets/Jsons/T.json", "[1]");
  EXPECT_EQ(*fm.ReadResourceText("Jsons/T"), "[1]");
  EXPECT_FALSE(fm.ReadResourceText("Jsons/Nope").has_value());
  EXPECT_FALSE(fm.ReadResourceText("../outside").has_value());
}

// SPDX-License-Identifier: MIT
#include "engine/io/Resources.h"
#include "tests/engine/io/IoTestSupport.h"

using engine::Resources;
using engine::TextAsset;

namespace {

// Checks how a resource path without an extension becomes a file below the assets folder.
// IsSafePath is a pure check on the string, so its table needs no files; the remaining tests write
// files below the fixture's dir and go through Find or Load<TextAsset>. Those two turn down the
// same bad paths, and log when they do.
class ResourcesTest : public iotest::TempFolderTest {};

TEST(ResourcesSafePath, Table) {
  struct Case {
    const char* path;
    bool safe;
  };
  // Backslashes and drive letters are refused on every platform, not just where they have a
  // meaning, so a path cannot pass on one system and fail on another.
  const Case cases[] = {
      {"Jsons/Card", true},
      {"Art/Card/X", true},
      {"Music/Fire", true},
      {"a..b/c", true},  // dots inside a name are a name
      {"./Jsons/Card", true},
      {"", false},
      {"..", false},
      {"../secret", false},
      {"Jsons/../../etc/passwd", false},
      {"Jsons/..", false},
      {"/etc/passwd", false},
      {"C:/Windows/win.ini", false},
      {"c:relative", false},
      {"Jsons\\Card", false},
      {"\\\\server\\share", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << '"' << c.path << '"';
  // The length 15 keeps the embedded NUL in the view. Built from a plain char pointer it would end
  // after 10 characters as "Jsons/Card", which is safe.
  EXPECT_FALSE(Resources::IsSafePath(std::string_view("Jsons/Card\0.txt", 15)));
}

TEST_F(ResourcesTest, FindTakesTheFirstExistingExtension) {
  WriteFile(dir / "assets/Music/Fire.ogg", "ogg");
  WriteFile(dir / "assets/Music/Fire.wav", "wav");
  WriteFile(dir / "assets/Music/Hit.ogg", "ogg");
  // Both files exist, so the order of the extension list decides; Hit has no .wav and falls
  // through to the second entry.
  EXPECT_EQ(Resources::Find("Music/Fire", {".wav", ".ogg"}), dir / "assets/Music/Fire.wav");
  EXPECT_EQ(Resources::Find("Music/Hit", {".wav", ".ogg"}), dir / "assets/Music/Hit.ogg");
}

TEST_F(ResourcesTest, FindSkipsFoldersWithTheSameName) {
  // A bare existence check would return this folder, since .json is tried first.
  std::filesystem::create_directories(dir / "assets/Jsons/Card.json");
  WriteFile(dir / "assets/Jsons/Card.txt", "t");
  EXPECT_EQ(Resources::Find("Jsons/Card", {".json", ".txt"}), dir / "assets/Jsons/Card.txt");
}

TEST_F(ResourcesTest, MissingAndUnsafePathsLogOneErrorAndYieldNothing) {
  // The file really exists, so ../secret with .json yields nothing because it is refused, not
  // because it is absent.
  WriteFile(dir / "secret.json", "{}");  // outside the root
  struct Case {
    const char* path;
    const char* line;
  };
  const Case cases[] = {
      {"Jsons/Nope", "[E] Resources: missing Jsons/Nope"},
      {"../secret", "[E] Resources: refused unsafe path ../secret"},
      {"Jsons\\Card", "[E] Resources: refused unsafe path Jsons\\Card"},
  };
  for (const Case& c : cases) {
    engine::Debug::Capture cap;
    EXPECT_FALSE(Resources::Find(c.path, {".json"}).has_value()) << c.path;
    EXPECT_FALSE(Resources::Load<TextAsset>(c.path)) << c.path;
    // One line comes from Find and one from Load; a Load that logged once per extension tried
    // would give more.
    EXPECT_EQ(cap.Lines(), (std::vector<std::string>{c.line, c.line})) << c.path;
  }
  engine::Debug::Capture cap;
  // The absolute path differs from run to run, so only the fixed part of the message is compared.
  std::string absolute = (dir / "secret").string();
  EXPECT_FALSE(Resources::Load<TextAsset>(absolute));
  EXPECT_TRUE(cap.Contains("refused unsafe path"));
}

TEST_F(ResourcesTest, TextAssetLoadsJsonBeforeTxt) {
  const std::string table = "[{\"Id\":\"1\",\"Name\":\"卡牌\"}]\n";
  WriteFile(dir / "assets/Jsons/Card.json", table);
  WriteFile(dir / "assets/Jsons/Card.txt", "not this");
  WriteFile(dir / "assets/Texts/Readme.txt", "plain");
  WriteFile(dir / "assets/Jsons/Empty.json", "");

  auto card = Resources::Load<TextAsset>("Jsons/Card");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->text, table);
  auto readme = Resources::Load<TextAsset>("Texts/Readme");
  ASSERT_TRUE(readme);
  EXPECT_EQ(readme->text, "plain");
  auto empty = Resources::Load<TextAsset>("Jsons/Empty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->text, "");
}

TEST_F(ResourcesTest, TextAssetReadsLargeFilesWhole) {
  std::string big;
  for (int i = 0; i < 200000; ++i) big += static_cast<char>('0' + i % 10);
  WriteFile(dir / "assets/Jsons/Big.json", big);
  auto asset = Resources::Load<TextAsset>("Jsons/Big");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->text, big);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "game/progress/CardSaveManager.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/SaveFiles.h"
#include "game/progress/SevenDaysDataSaveManager.h"
#include "game/progress/SkinDataSaveManager.h"
#include "tests/game/foundation/DataTestSupport.h"

using namespace game;
namespace fs = std::filesystem;

// Checks the six save files, each read into a container singleton and written back by its own
// manager. ReadAll runs the reads: a missing file is created, a damaged one is kept aside under a
// .corrupt- name, and one that cannot be read is reported and not written for the rest of the run.
// The containers outlive a test, so they are emptied before each one, and again wherever a restart
// is played. Saved files are mostly compared as exact text, which also fixes the order of records
// and fields.
class SaveFilesTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ClearContainers();
  }
  // Clears memory and leaves the disk alone, so that calling ReadAll afterwards acts as a restart.
  static void ClearContainers() {
    CardContainer::Instance().DataSavesDic.clear();
    EquipChipDataContainer::Instance().DataSavesDic.clear();
    EquipDataContainer::Instance().DataSavesDic.clear();
    ItemDataContainer::Instance().dataSavesDic.clear();
    SevenDaysDataContainer::Instance().DataSavesDic.clear();
    SkinDataContainer::Instance().DataSavesDic.clear();
  }
  fs::path SaveDir() const { return dir / "data" / "JsonData"; }
  std::string Saved(const char* name) const { return ReadFile(SaveDir() / name); }
  // A fresh install's six files: the two starting skins, and five empty files.
  void ExpectFreshInstallFiles() const {
    EXPECT_EQ(
        Saved("SkinData.json"),
        "{\"11\":{\"Id\":\"11\",\"IsUse\":true,\"Type\":1},\"21\":{\"Id\":\"21\",\"IsUse\":true,\"Type\":"
        "2}}\n");
    for (const char* name :
         {"CardSave.json", "EquipChipData.json", "EquipData.json", "ItemData.json", "SevenDaysData.json"}) {
      ASSERT_TRUE(fs::exists(SaveDir() / name)) << name;
      // A fresh file has zero bytes. That differs from a saved empty map, which is written as {}
      // and a newline.
      EXPECT_EQ(fs::file_size(SaveDir() / name), 0u) << name;
    }
    // Counts whatever lies in the folder, so a stray copy or a leftover temporary file would fail
    // here too.
    EXPECT_EQ(std::distance(fs::directory_iterator(SaveDir()), fs::directory_iterator()), 6);
  }
  // Returns bare names, to be joined with SaveDir before reading. The folder has to exist, or the
  // iterator throws.
  std::vector<std::string> CorruptCopies() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(SaveDir()))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos)
        out.push_back(e.path().filename().string());
    return out;
  }
};

TEST_F(SaveFilesTest, FreshInstallCreatesSixFilesAndTheTwoStartingSkins) {
  engine::Debug::Capture cap;
  SaveFiles::ReadAll();
  ExpectFreshInstallFiles();
  // The three messages follow the path of the skins: no file was found, the empty data was
  // initialised, and the result was saved.
  EXPECT_TRUE(cap.Contains("找不到存档文件"));
  EXPECT_TRUE(cap.Contains("数据为空,初始化數據"));
  EXPECT_TRUE(cap.Contains("存个数据"));
  const auto& skins = SkinDataContainer::Instance().DataSavesDic;
  // Keys come back in the order they were added, so this checks the order of the skins as well as
  // their presence.
  EXPECT_EQ(skins.Keys(), (std::vector<std::string>{"11", "21"}));
  EXPECT_TRUE(ItemDataContainer::Instance().dataSavesDic.empty());
}

// The boot runs in one frame: the six files (the skins' written twice, empty then with the starting
// skins) reach the disk once each when the frame's batch ends, with the same content as at once.
TEST_F(SaveFilesTest, AFreshInstallInOneFrameWritesEachFileOnceAtTheFramesEnd) {
  {
    engine::Files::SaveBatch frame;
    SaveFiles::ReadAll();
    // Seven saves are held as six, because the second save of the skins takes the place of the
    // first.
    EXPECT_EQ(engine::Files::SaveBatch::HeldCount(), 6u);
    EXPECT_FALSE(fs::exists(SaveDir() / "SkinData.json"));
    // Memory is complete while the disk still has nothing, so code in the same frame must read the
    // container and not the file.
    EXPECT_EQ(SkinDataContainer::Instance().DataSavesDic.Keys(), (std::vector<std::string>{"11", "21"}));
  }
  // The files are looked for only after this flush, since the end of the batch hands them over and
  // the writing may still be going on.
  engine::Files::SaveBatch::Flush();  // the writer has them
  ExpectFreshInstallFiles();
}

// A save of the bytes the file already holds writes nothing (a battle's start and its end both empty
// the cards); a change, or a file gone meanwhile, is written.
TEST_F(SaveFilesTest, SavingAnUnchangedMapWritesNothing) {
  SaveFiles::ReadAll();
  const fs::path cards = SaveDir() / "CardSave.json";
  // A save puts a new file in place of the old one, so a changed inode number shows that a write
  // took place. 0 stands for a missing file.
  auto inode = [&] {
    struct stat st {};
    return ::stat(cards.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  // Turns the zero bytes of the fresh install into {} first, so that the next save really has
  // equal bytes to compare with.
  CardSaveManager::Instance().SaveDataJson();
  const ino_t first = inode();
  ASSERT_NE(first, ino_t(0));
  EXPECT_EQ(Saved("CardSave.json"), "{}\n");
  CardSaveManager::Instance().SaveDataJson();
  EXPECT_EQ(inode(), first) << "the same map was written again";
  CardContainer::Instance().DataSavesDic.Set("BombBall", CardSave{"BombBall"});
  CardSaveManager::Instance().SaveDataJson();
  EXPECT_NE(inode(), first) << "a change was not written";
  // The map has not changed since the last save, so remembering the last bytes written would not
  // be enough. The save has to notice that the file is gone.
  fs::remove(cards);
  CardSaveManager::Instance().SaveDataJson();
  EXPECT_EQ(Saved("CardSave.json"), "{\"BombBall\":{\"Id\":\"BombBall\"}}\n");
}

TEST_F(SaveFilesTest, SecondBootReadsWhatTheFirstWrote) {
  SaveFiles::ReadAll();
  ItemDataSaveManager::Instance().SaveDataJson(OrderedMap<std::string, ItemDataSave>{});  // nothing to merge
  OrderedMap<std::string, ItemDataSave> one;
  one.Add("Resurrection", ItemDataSave{"Resurrection", 3});
  // This overload merges the given records into the container and then writes the whole container.
  // The form without arguments writes the container as it stands.
  ItemDataSaveManager::Instance().SaveDataJson(one);
  EXPECT_EQ(Saved("ItemData.json"), "{\"Resurrection\":{\"Id\":\"Resurrection\",\"Num\":3}}\n");
  SevenDaysDataContainer::Instance().DataSavesDic.Add("0", SevenDaysDataSave{0, true});
  SevenDaysDataContainer::Instance().DataSavesDic.Add("1", SevenDaysDataSave{1, true});
  SevenDaysDataSaveManager::Instance().SaveDataJson();
  EXPECT_EQ(Saved("SevenDaysData.json"),
            "{\"0\":{\"Id\":0,\"IsGet\":true},\"1\":{\"Id\":1,\"IsGet\":true}}\n");
  // The two edits go straight into the container, so nothing reaches the disk until the save
  // below.
  SkinDataContainer::Instance().DataSavesDic.at("11").IsUse = false;
  SkinDataContainer::Instance().DataSavesDic.Add("13", SkinDataSave{"13", true, 1});
  SkinDataSaveManager::Instance().SaveDataJson();

  ClearContainers();
  engine::Debug::Capture cap;
  SaveFiles::ReadAll();
  EXPECT_FALSE(cap.Contains("存个数据"));  // the starting skins are not given again
  EXPECT_EQ(ItemDataContainer::Instance().dataSavesDic.at("Resurrection").Num, 3);
  EXPECT_EQ(SevenDaysDataContainer::Instance().DataSavesDic.size(), 2u);
  const auto& skins = SkinDataContainer::Instance().DataSavesDic;
  // The order of the file is the order of the map: 13 was added last and is read last.
  EXPECT_EQ(skins.Keys(), (std::vector<std::string>{"11", "21", "13"}));
  EXPECT_FALSE(skins.at("11").IsUse);
  EXPECT_TRUE(skins.at("13").IsUse);
}

TEST_F(SaveFilesTest, SingleRecordSaveReplacesInPlaceOrAppends) {
  SaveFiles::ReadAll();
  auto& mgr = SkinDataSaveManager::Instance();
  engine::Debug::Capture cap;
  OrderedMap<std::string, SkinDataSave> m;
  // 11 is one of the starting skins, so this record has to be logged as a change and not as an
  // addition.
  m.Add("11", SkinDataSave{"11", false, 1});
  mgr.SaveDataJson(m);
  EXPECT_TRUE(cap.Contains("传入的id = 11"));
  EXPECT_TRUE(cap.Contains("修改"));
  EXPECT_FALSE(cap.Contains("新增"));
  cap.Clear();
  OrderedMap<std::string, SkinDataSave> n;
  n.Add("16", SkinDataSave{"16", false, 1});
  mgr.SaveDataJson(n);
  EXPECT_TRUE(cap.Contains("新增"));
  EXPECT_TRUE(cap.Contains("保存成功"));
  // 11 keeps its place at the front although it was rewritten, 21 is untouched, and the new 16
  // goes to the end.
  EXPECT_EQ(
      Saved("SkinData.json"),
      "{\"11\":{\"Id\":\"11\",\"IsUse\":false,\"Type\":1},\"21\":{\"Id\":\"21\",\"IsUse\":true,\"Type\":2},"
      "\"16\":{\"Id\":\"16\",\"IsUse\":false,\"Type\":1}}\n");
}

TEST_F(SaveFilesTest, CardsPickedStayUntilTheNextBattleEmptiesThem) {
  SaveFiles::ReadAll();
  // Each call passes a map with one card, and both cards must be in the file afterwards. Saving
  // merges, so it never clears the cards by itself.
  for (const char* id : {"DamageAdd", "Laser"}) {
    OrderedMap<std::string, CardSave> m;
    m.Add(id, CardSave{id});
    CardSaveManager::Instance().SaveDataJson(m);
  }
  ClearContainers();  // a restart
  SaveFiles::ReadAll();
  EXPECT_EQ(CardContainer::Instance().DataSavesDic.Keys(), (std::vector<std::string>{"DamageAdd", "Laser"}));
  // To empty the file, the container has to be cleared first and then saved without arguments, as
  // saving an empty map would merge nothing.
  CardContainer::Instance().DataSavesDic.clear();  // battle start
  CardSaveManager::Instance().SaveDataJson();
  EXPECT_EQ(Saved("CardSave.json"), "{}\n");
}

TEST_F(SaveFilesTest, EquipmentFileNestsTheTableRowInItsFieldOrder) {
  SaveFiles::ReadAll();
  EquipDataSave rec;
  rec.Id = "Armor1";
  rec.IsUse = true;
  // The values follow the fields Id, Icon, Name, Des, Cost, Type and Value, the order in which
  // they are written to the file.
  rec.Data = EquipData{"Armor1", "Armor1", "护甲 Lv1", "战斗开始时生命+1", 2, "hp", 1.5};
  EquipDataContainer::Instance().DataSavesDic.Add("Armor1", rec);
  EquipDataSaveManager::Instance().SaveDataJson();
  // A count of 0 is still written out, since fields at their default are not left out of the file.
  EquipChipDataContainer::Instance().DataSavesDic.Add("Armor", EquipChipDataSave{"Armor", 0});
  EquipChipDataSaveManager::Instance().SaveDataJson();
  EXPECT_EQ(
      Saved("EquipData.json"),
      "{\"Armor1\":{\"Id\":\"Armor1\",\"IsUse\":true,\"Data\":{\"Id\":\"Armor1\",\"Icon\":\"Armor1\","
      "\"Name\":\"护甲 Lv1\",\"Des\":\"战斗开始时生命+1\",\"Cost\":2,\"Type\":\"hp\",\"Value\":1.5}}}\n");
  EXPECT_EQ(Saved("EquipChipData.json"), "{\"Armor\":{\"Id\":\"Armor\",\"Num\":0}}\n");

  ClearContainers();
  SaveFiles::ReadAll();
  const EquipDataSave& back = EquipDataContainer::Instance().DataSavesDic.at("Armor1");
  EXPECT_TRUE(back.IsUse);
  EXPECT_EQ(back.Data.Type, "hp");
  EXPECT_EQ(back.Data.Cost, 2);
  EXPECT_DOUBLE_EQ(back.Data.Value, 1.5);
}

TEST_F(SaveFilesTest, EmptyObjectReadsAsEmptyMapWithoutStartingSkins) {
  // An empty object is a valid save without skins. Zero bytes mean a new player, and only then are
  // the starting skins given.
  WriteFile(SaveDir() / "SkinData.json", "{}\n");
  engine::Debug::Capture cap;
  SkinDataSaveManager::Instance().ReadDataJson();
  EXPECT_TRUE(SkinDataContainer::Instance().DataSavesDic.empty());
  EXPECT_FALSE(cap.Contains("数据为空,初始化數據"));
  EXPECT_FALSE(cap.Contains("存个数据"));
  // The message says that the data is not empty: the check looks at the text of the file, not at
  // the number of records.
  EXPECT_TRUE(cap.Contains("数据不为空"));
  EXPECT_EQ(Saved("SkinData.json"), "{}\n");
}

TEST_F(SaveFilesTest, ReadReplacesTheMapAndKeepsDefaultsForMissingFields) {
  // Exists only in memory, so it must be gone afterwards: a read replaces the container and does
  // not merge into it.
  ItemDataContainer::Instance().dataSavesDic.Add("Old", ItemDataSave{"Old", 9});
  // Coin1000 has no Num and carries a field the record does not know, and NoId has a null where
  // its Id belongs.
  WriteFile(SaveDir() / "ItemData.json",
            R"({"Coin1000":{"Id":"Coin1000","Extra":[1,2]},"NoId":{"Id":null,"Num":2}})"
            "\n");
  ItemDataSaveManager::Instance().ReadDataJson();
  const auto& items = ItemDataContainer::Instance().dataSavesDic;
  EXPECT_EQ(items.Keys(), (std::vector<std::string>{"Coin1000", "NoId"}));
  EXPECT_EQ(items.at("Coin1000").Num, 0);
  // A null Id stays apart from an empty text, so code that uses Id has to check for a value first.
  EXPECT_FALSE(items.at("NoId").Id.has_value());
  ItemDataSaveManager::Instance().SaveDataJson();
  // Writing back fills in the missing Num as 0, drops the unknown Extra and keeps the null.
  EXPECT_EQ(Saved("ItemData.json"),
            "{\"Coin1000\":{\"Id\":\"Coin1000\",\"Num\":0},\"NoId\":{\"Id\":null,\"Num\":2}}\n");
}

// Holds borrowed pointers, so the texts have to outlive the test run. That is why the large one is
// a constant at namespace scope and not a temporary.
struct CorruptCase {
  const char* file;
  const char* text;
};

// A valid file far larger than any the game writes.
const std::string kHugeItems = [] {
  std::string text = "{";
  // Stops at the first record that takes the text over the limit. The comma goes before every
  // record but the first, so the result stays valid JSON and its size is the one reason to refuse
  // it.
  for (int i = 0; text.size() <= ItemDataSaveManager::kMaxFileBytes; ++i)
    text += (i ? ",\"" : "\"") + std::to_string(i) + "\":{\"Id\":\"" + std::to_string(i) + "\",\"Num\":1}";
  return text + "}\n";
}();

// The fixture is a test class already, so the parameter comes in through the interface.
// TestWithParam would bring in a second test base.
class SaveFilesCorrupt : public SaveFilesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SaveFilesCorrupt, UnreadableFileIsKeptAsideAndTheGameGoesOn) {
  const CorruptCase& c = GetParam();
  WriteFile(SaveDir() / c.file, c.text);
  engine::Debug::Capture cap;
  SaveFiles::ReadAll();
  const std::vector<std::string> copies = CorruptCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].rfind(std::string(c.file) + ".corrupt-", 0), 0u) << copies[0];
  EXPECT_EQ(ReadFile(SaveDir() / copies[0]), c.text) << "kept unchanged";
  int errorLines = 0;
  for (const std::string& l : cap.Lines())
    if (l.rfind("[E]", 0) == 0) {
      ++errorLines;
      // An error line about any file other than the damaged one fails here.
      EXPECT_NE(l.find(c.file), std::string::npos) << l;
    }
  EXPECT_EQ(errorLines, 1);
  ASSERT_TRUE(fs::exists(SaveDir() / c.file));
  // After the damaged file is moved away, the rest goes as on a fresh install: starting skins for
  // this file, zero bytes for the others.
  if (std::string(c.file) == "SkinData.json") {
    EXPECT_EQ(SkinDataContainer::Instance().DataSavesDic.Keys(), (std::vector<std::string>{"11", "21"}));
  } else {
    EXPECT_EQ(fs::file_size(SaveDir() / c.file), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFilesCorrupt,
                         ::testing::Values(CorruptCase{"SkinData.json",
                                                       "{\"11\":{\"Id\":\"11\",\"IsUse\":tr"},  // torn write
                                           CorruptCase{"ItemData.json", "[1,2,3]\n"},  // not an object
                                           CorruptCase{"CardSave.json", "{\"a\":1"},
                                           CorruptCase{"ItemData.json", kHugeItems.c_str()}));

TEST_F(SaveFilesTest, BadRecordsAreSetAsideAndEveryGoodOneStays) {
  struct Case {
    const char* file;
    const char* text;
    // The keys expected in the file afterwards, in their order.
    std::vector<std::string> kept;
  };
  // Each file has one bad record: a text as a count, a number as a record, a list as Data, a
  // number far beyond an integer, and a text as a switch. The equipment file has no good record
  // beside it, so nothing is kept there.
  const Case cases[] = {
      {"EquipChipData.json", R"({"Armor":{"Num":"many"},"Purse":{"Id":"Purse","Num":2}})", {"Purse"}},
      {"SevenDaysData.json", R"({"0":5,"1":{"Id":1,"IsGet":true}})", {"1"}},
      {"EquipData.json", R"({"Armor1":{"Data":[]}})", {}},
      {"ItemData.json",
       R"({"Resurrection":{"Id":"Resurrection","Num":3},"Coin":{"Num":1.5e99}})",
       {"Resurrection"}},
      {"SkinData.json", R"({"11":{"Id":"11","IsUse":true,"Type":1},"x":{"IsUse":"yes"}})", {"11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Takes away the copies of the case before, which would otherwise be counted below.
    fs::remove_all(SaveDir());
    ClearContainers();
    WriteFile(SaveDir() / c.file, c.text);
    engine::Debug::Capture cap;
    SaveFiles::ReadAll();
    const std::vector<std::string> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(SaveDir() / copies[0]), c.text) << "the whole original, unchanged";
    std::vector<std::string> errors;
    for (const std::string& l : cap.Lines())
      if (l.starts_with("[E]")) errors.push_back(l);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
    // The line also has to name the copy, so that the original can be found again.
    EXPECT_NE(errors[0].find(copies[0]), std::string::npos) << errors[0];
    // The file keeps the good records, so the next boot reads it without a word.
    ClearContainers();
    engine::Debug::Capture again;
    SaveFiles::ReadAll();
    for (const std::string& l : again.Lines()) EXPECT_FALSE(l.starts_with("[E]")) << l;
    std::vector<std::string> keys;
    // The ordered form keeps the order of the file, where plain json would sort the keys. The text
    // must parse even with no record left, so EquipData.json has to hold {} and not zero bytes.
    const auto saved = nlohmann::ordered_json::parse(Saved(c.file));
    for (const auto& e : saved.items()) keys.push_back(e.key());
    EXPECT_EQ(keys, c.kept);
  }
}

TEST_F(SaveFilesTest, AnEarlierCorruptCopyIsNeverOverwritten) {
  // The two copies are made moments apart, so a name built from the time alone could clash.
  for (int i = 0; i < 2; ++i) {
    WriteFile(SaveDir() / "CardSave.json", "broken " + std::to_string(i));
    CardSaveManager::Instance().ReadDataJson();
  }
  std::vector<std::string> texts;
  for (const std::string& name : CorruptCopies()) texts.push_back(ReadFile(SaveDir() / name));
  // A directory is listed in no fixed order, so the texts are sorted before they are compared.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"broken 0", "broken 1"}));
}

TEST_F(SaveFilesTest, UnreadableFileIsNeverTakenForAFreshOneNorOverwritten) {
  const char* files[] = {"ItemData.json",  "SkinData.json",      "CardSave.json",
                         "EquipData.json", "EquipChipData.json", "SevenDaysData.json"};
  // Valid item data, put into whichever file is under test. The other managers never get to read
  // it, so its shape does not matter to them.
  const std::string held = "{\"Resurrection\":{\"Id\":\"Resurrection\",\"Num\":3}}\n";
  for (const char* file : files) {
    for (iotest::Unreadable kind : iotest::kUnreadableKinds) {
      SCOPED_TRACE(std::string(file) + ", " + iotest::Name(kind));
      fs::remove_all(SaveDir());
      ClearContainers();
      if (!iotest::MakeUnreadable(SaveDir() / file, kind, held)) continue;
      engine::Debug::Capture cap;
      SaveFiles::ReadAll();
      // The other five start fresh and save as usual; this one is reported once and left alone.
      ItemDataSaveManager::Instance().SaveDataJson();
      SkinDataSaveManager::Instance().SaveDataJson();
      CardSaveManager::Instance().SaveDataJson();
      EquipDataSaveManager::Instance().SaveDataJson();
      EquipChipDataSaveManager::Instance().SaveDataJson();
      SevenDaysDataSaveManager::Instance().SaveDataJson();
      std::vector<std::string> errors;
      for (const std::string& l : cap.Lines())
        if (l.starts_with("[E]")) errors.push_back(l);
      // One line in total: the read reports the problem, and the refused save adds nothing.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find("not written in this run"), std::string::npos) << errors[0];
      EXPECT_TRUE(iotest::StillThere(SaveDir() / file, kind, held));
      // Setting a file aside is for content that was read and found bad. Here nothing could be
      // read, so nothing is moved.
      EXPECT_TRUE(CorruptCopies().empty());
      // Defaults in memory: the starting skins are worn even when their file cannot be read.
      EXPECT_EQ(SkinDataContainer::Instance().DataSavesDic.Keys(), (std::vector<std::string>{"11", "21"}));
      for (const char* other : files)
        if (std::string(other) != file) {
          // The block on writing belongs to one file and must not keep the others from being
          // saved.
          EXPECT_TRUE(fs::is_regular_file(SaveDir() / other)) << other;
        }
      fs::remove_all(SaveDir() / file);
    }
  }
}

// A FIFO in place of a save file: the boot goes on, the FIFO is kept aside, the data starts empty
// and the next save makes a file again.
TEST_F(SaveFilesTest, AFifoInPlaceOfASaveFileIsKeptAsideAndTheBootGoesOn) {
  for (const char* file : {"ItemData.json", "SkinData.json", "SevenDaysData.json"}) {
    SCOPED_TRACE(file);
    fs::remove_all(SaveDir());
    fs::create_directories(SaveDir());
    ClearContainers();
    // Opening a FIFO for reading waits until something opens it for writing. If the boot opened it
    // like an ordinary file, this test would hang instead of failing.
    ASSERT_EQ(::mkfifo((SaveDir() / file).c_str(), 0644), 0);
    engine::Debug::Capture cap;
    SaveFiles::ReadAll();
    EXPECT_TRUE(cap.Contains("not a regular file"));
    ASSERT_EQ(CorruptCopies().size(), 1u);
    // The name is free once the FIFO has been moved, and the same boot already puts an ordinary
    // file there.
    EXPECT_TRUE(fs::is_regular_file(SaveDir() / file));
    EXPECT_EQ(SkinDataContainer::Instance().DataSavesDic.Keys(), (std::vector<std::string>{"11", "21"}));
  }
}

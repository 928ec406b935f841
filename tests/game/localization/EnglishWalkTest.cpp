// SPDX-License-Identifier: MIT
// An English player sees no Chinese but the game's name: every template and the three scenes are
// walked in English, and every label, active or not, must read without Chinese characters.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameTables.h"
#include "game/foundation/LanguageDataManager.h"
#include "game/localization/LocalText.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationText.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveFiles.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

using engine::GameObject;

namespace {

// The game's name, and the name of Chinese on the language control (the way back for a Chinese
// reader), stay as they are in English.
bool Exempt(const std::string& text) {
  return text == "流星锤竞技场" || text == "中文";
}

// Han characters, CJK punctuation and full-width forms.
bool HasChinese(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    if (len == 3 && i + 2 < s.size()) {
      unsigned cp = ((c & 0x0f) << 12) | ((s[i + 1] & 0x3f) << 6) | (s[i + 2] & 0x3f);
      if ((cp >= 0x3000 && cp <= 0x303f) || (cp >= 0x3400 && cp <= 0x9fff) || (cp >= 0xff00 && cp <= 0xffef))
        return true;
    }
    i += len;
  }
  return false;
}

std::string PathOf(const engine::Transform& t) {
  const engine::Transform* p = t.parent();
  return p ? PathOf(*p) + "/" + t.gameObject().name : t.gameObject().name;
}

// Every label in the world that says Chinese, as "path: text": first as the labels stand (hidden
// ones have not started and show what the template gave them), then once every language row has
// been looked up as a start would (a missing row shows "没有找到").
std::vector<std::string> ChineseLabels() {
  std::vector<std::string> out;
  auto collect = [&] {
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>(true))
      if (!Exempt(t->text) && HasChinese(t->text)) out.push_back(PathOf(t->transform()) + ": " + t->text);
  };
  collect();
  for (auto* loc : engine::FindObjectsOfType<game::LocalizationText>(true)) loc->OnModifiedProperties();
  collect();
  return out;
}

class EnglishWalk : public boottest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    game::GameTables::LoadAll();
    engine::PlayerPrefs::SetString(game::PrefKeys::Language, "english");
  }
};

TEST(EnglishWalkCheck, FindsChineseCharactersAndPunctuation) {
  EXPECT_TRUE(HasChinese("Shop 商店"));
  EXPECT_TRUE(HasChinese("Coins：3"));  // a full-width colon
  EXPECT_TRUE(HasChinese("Wait。"));
  EXPECT_FALSE(HasChinese("Get ready… Layer 2 · Level 1"));
  EXPECT_FALSE(HasChinese(""));
}

TEST_F(EnglishWalk, EveryTemplateShowsEnglish) {
  GameObject::Create("LocalizationManager").AddComponent<game::LocalizationManager>();
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  std::vector<std::string> paths = engine::Prefabs::Paths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    GameObject& copy = engine::Instantiate(engine::Prefabs::Get(path), &canvas.transform);
    std::vector<std::string> chinese = ChineseLabels();
    EXPECT_TRUE(chinese.empty()) << ::testing::PrintToString(chinese);
    engine::DestroyImmediate(copy);
  }
}

TEST_F(EnglishWalk, TheLoadingHomeAndBattleScenesShowEnglish) {
  engine::SceneManager::LoadNow(0);
  Frames(3);
  EXPECT_TRUE(ChineseLabels().empty()) << ::testing::PrintToString(ChineseLabels());

  game::UIManager::Instance().Init();
  game::PrefDefaults::WriteBootDefaults();
  game::SaveFiles::ReadAll();
  engine::SceneManager::LoadNow(1);
  Frames(3);
  EXPECT_TRUE(ChineseLabels().empty()) << ::testing::PrintToString(ChineseLabels());

  ChooseDifficulty(1);
  engine::SceneManager::LoadNow(2);
  Frames(90);  // the start banner and the first level's caption
  ASSERT_EQ(ActiveBuildIndex(), 2);
  EXPECT_EQ(Required("Canvas/Hud/Hud(Clone)/FireBtn/Text").GetComponent<engine::Text>()->text,
            "Throw / Recall");
  EXPECT_TRUE(ChineseLabels().empty()) << ::testing::PrintToString(ChineseLabels());
}

// The names and descriptions of the game's tables, keyed by the tables' ids.
TEST_F(EnglishWalk, EveryTableNameAndDescriptionHasAnEnglishRow) {
  struct Table {
    const char* name;
    std::vector<const char*> fields;
  } tables[] = {{"Card", {"Name", "Des"}}, {"Item", {"Name", "Des"}},  {"Skin", {"Name"}},
                {"Skill", {"Des"}},        {"Equip", {"Name", "Des"}}, {"EquipChip", {"Name", "Des"}}};
  auto& language = game::LanguageDataManager::Instance();
  for (const Table& table : tables) {
    std::ifstream in(std::string(FLAIL_ASSETS_DIR) + "/Jsons/" + table.name + ".json");
    nlohmann::json rows = nlohmann::json::parse(in);
    ASSERT_FALSE(rows.empty()) << table.name;
    for (const auto& row : rows) {
      std::string id =
          row["Id"].is_string() ? row["Id"].get<std::string>() : std::to_string(row["Id"].get<int>());
      for (const char* field : table.fields) {
        std::string rowId = game::TableTextId(table.name, id, field);
        // The Chinese of the row is the table's own, so the two never tell different stories.
        EXPECT_EQ(language.GetChineseValue(rowId).value_or("<missing>"), row[field].get<std::string>())
            << rowId;
        std::string english = game::TableText(table.name, id, field, row[field].get<std::string>());
        EXPECT_FALSE(english.empty() || HasChinese(english)) << rowId << ": " << english;
      }
    }
  }
}

// Texts built in code: Chinese exactly as written whatever the table says, English from the rows.
TEST_F(EnglishWalk, CodeTextsAreTheWrittenChineseOrTheEnglishRow) {
  game::LanguageDataManager::Instance().LoadText(R"([
    {"id": "T_Coins", "chinese": "table chinese", "english": "Coins: {0}"},
    {"id": "T_Broken", "chinese": "x", "english": "Layer {2}"},
    {"id": "T_NoEnglish", "chinese": "x"}])");
  struct Case {
    const char* language;
    std::string shown;
    std::string expected;
  };
  auto at = [](const char* language, auto make) {
    engine::PlayerPrefs::SetString(game::PrefKeys::Language, language);
    return make();
  };
  auto coins = [] { return game::LocalFormat("T_Coins", "获得钱币：{0}", 360); };
  auto broken = [] { return game::LocalFormat("T_Broken", "第{0}关", 3); };
  auto noEnglish = [] { return game::Local("T_NoEnglish", "金币不足"); };
  auto missing = [] { return game::Local("T_NoSuchRow", "修复成功！"); };
  Case cases[] = {
      {"chinese", at("chinese", coins), "获得钱币：360"}, {"", at("", coins), "获得钱币：360"},
      {"french", at("french", coins), "获得钱币：360"},   {"english", at("english", coins), "Coins: 360"},
      {"english", at("english", broken), "第3关"},        {"english", at("english", noEnglish), "金币不足"},
      {"english", at("english", missing), "修复成功！"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.language;
  game::LanguageDataManager::Instance().Clear();
  game::LanguageDataManager::Instance().LoadJson();
}

}  // namespace

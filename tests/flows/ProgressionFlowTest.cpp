// SPDX-License-Identifier: MIT
// The progression windows on the real executable: a player with coins, chips and skins levels up a
// piece of equipment and puts it on, switches both skins, learns the first skill, and the battle
// that follows starts with all of it; the home screen shows the balance after the skill's price.
#include <string>

#include "tests/flows/FlowTestSupport.h"

using namespace flows;

namespace {

nlohmann::json Pref(const nlohmann::json& dump, const char* key) {
  const nlohmann::json& p = dump["prefs"][key];
  return p.is_object() ? p["v"] : p;
}

const nlohmann::json& Object(const nlohmann::json& dump, const std::string& path) {
  static const nlohmann::json none;
  const nlohmann::json* o = FindObject(dump, path);
  return o ? *o : none;
}

TEST(ProgressionFlow, EquipmentSkinsAndASkillReachTheBattle) {
  TempDir t;
  std::filesystem::path data = t.path / "data";
  std::filesystem::create_directories(data / "JsonData");
  // 5000 coins; armour level 1 with the 2 chips its level-up costs; two skins owned besides the
  // defaults.
  WriteFile(data / "prefs.json",
            std::string(R"({"PlayerCoin": {"t": "i", "v": 5000}, )") + kConsentPref + "}");
  StoreSignIn(data);
  WriteFile(data / "JsonData" / "EquipData.json",
            R"({"Armor1":{"Id":"Armor1","IsUse":false,"Data":{"Id":"Armor1","Icon":"Armor1",)"
            R"("Name":"护甲 Lv1","Des":"战斗开始时生命+1","Cost":2,"Type":"hp","Value":1}}})");
  WriteFile(data / "JsonData" / "EquipChipData.json", R"({"Armor":{"Id":"Armor","Num":2}})");
  WriteFile(data / "JsonData" / "SkinData.json",
            R"({"11":{"Id":"11","IsUse":true,"Type":1},"21":{"Id":"21","IsUse":true,"Type":2},)"
            R"("14":{"Id":"14","IsUse":false,"Type":1},"22":{"Id":"22","IsUse":false,"Type":2}})");
  const std::string equip = "Canvas/Pop/EquipPop(Clone)/Panel/";
  const std::string skin = "Canvas/Pop/SkinPop(Clone)/Panel/";
  const std::string skill = "Canvas/Pop/SkillPop(Clone)/Panel/";
  WriteFile(t.path / "s.txt",
            "wait 4\ntapxy 960 540\nwait 2\nexpect Canvas/OpenDlg\n"
            // Equipment: the armour (chosen first) levels up to 2 and goes on.
            "tap Canvas/OpenDlg/Equip\nwait 0.5\n"
            "tap " +
                equip +
                "Info/LvUp\nwait 0.3\n"
                "expect-text " +
                equip +
                "Info/Title 护甲 Lv2\n"
                "tap " +
                equip +
                "Info/Equip\nwait 0.3\n"
                "expect-text " +
                equip +
                "Info/Equip/Text 卸下\n"
                "tap " +
                equip +
                "Close\nwait 0.5\n"
                // Skins: ball 14, then the character tab and character 22.
                "tap Canvas/OpenDlg/Skin\nwait 0.5\n"
                "tap " +
                skin +
                "List/Content/Skin14/Card/Btn\nwait 0.3\n"
                "tap " +
                skin +
                "Tabs/Body\nwait 0.3\n"
                "tap " +
                skin +
                "List/Content/Skin22/Card/Btn\nwait 0.3\n"
                "expect-text " +
                skin +
                "List/Content/Skin22/Card/Btn/Text 使用中\n"
                "tap " +
                skin +
                "Close\nwait 0.5\n"
                // Skills: the first rung, ball damage +0.2 for 300 coins.
                "tap Canvas/OpenDlg/Skill\nwait 0.5\n"
                "tap " +
                skill +
                "List/Content/Skill1/Btn\nwait 0.3\n"
                "tap Canvas/Pop/SkillInfoPop(Clone)/Panel/Learn\nwait 1\n"
                // The rating prompt after the first skill, closed without rating.
                "tap Canvas/Pop/EvaluatePop(Clone)/Panel/Close\nwait 0.3\n"
                "tap " +
                skill +
                "Close\nwait 0.5\n"
                "expect-text Canvas/OpenDlg/CoinBar/Text 4700\n"
                "dump " +
                (t.path / "home.json").string() +
                "\n"
                "tap Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn\nwait 2\n"
                "expect Field/EnemyArea\n"
                "dump " +
                (t.path / "battle.json").string() + "\n");
  auto r = RunGame(t.path, "--headless --seed 5 --data-dir '" + data.string() + "' --script '" +
                               (t.path / "s.txt").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);

  auto home = ReadJson(t.path / "home.json");
  ASSERT_FALSE(home.is_discarded());
  EXPECT_EQ(Pref(home, "UseEquipId"), "Armor2");
  EXPECT_EQ(Pref(home, "SkillLv"), 1);
  EXPECT_EQ(Pref(home, "PlayerCoin"), 4700);
  EXPECT_EQ(home["saves"]["EquipChipData.json"]["Armor"]["Num"], 0);
  EXPECT_TRUE(home["saves"]["EquipData.json"]["Armor2"]["IsUse"].get<bool>());
  EXPECT_TRUE(home["saves"]["SkinData.json"]["14"]["IsUse"].get<bool>());
  EXPECT_FALSE(home["saves"]["SkinData.json"]["11"]["IsUse"].get<bool>());
  EXPECT_TRUE(home["saves"]["SkinData.json"]["22"]["IsUse"].get<bool>());

  auto battle = ReadJson(t.path / "battle.json");
  ASSERT_FALSE(battle.is_discarded());
  EXPECT_EQ(battle["scene"]["buildIndex"], 2);
  // The character and the ball in their new skins, the ball with its glow.
  EXPECT_EQ(Object(battle, "Player").value("animator", ""), "PlayerSkin22");
  EXPECT_EQ(Object(battle, "NewBall/Ball").value("sprite", ""), "Art/Player/14");
  EXPECT_EQ(Object(battle, "NewBall/Ball/BallEffect14").value("sprite", ""), "Art/BallEffect/14");
  // Health 2 + 1.5 from the armour: three hearts; the ball's damage 1 + 0.2 from the skill.
  int hearts = 0;
  for (const auto& o : battle["objects"])
    if (o.value("path", "") == "Canvas/Hud/Hud(Clone)/HpContent/HpSlot(Clone)") ++hearts;
  EXPECT_EQ(hearts, 3);
  std::string log = ReadFile(data / "log.txt");
  EXPECT_NE(log.find("玩家生命3.5"), std::string::npos);
  EXPECT_NE(log.find("球伤害1.2"), std::string::npos);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "game/foundation/TableCheck.h"

#include <map>
#include <set>

#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "game/foundation/CardDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/ItemDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/foundation/SkinDataManager.h"
#include "game/foundation/StringFun.h"

namespace game {

// Checks that the loaded tables agree with one another and with the identifiers listed here. Run
// reads the tables through their singletons, so they must be filled first: one not yet loaded is
// just empty, and the rows that point into it are reported. It goes from levels and their
// numbering to monster groups and monsters, then to cards, items, skills and skins. A problem is
// logged and collected without stopping the later checks.
const std::vector<std::string>& TableCheck::CardIds() {
  static const std::vector<std::string> ids = {"DamageAdd",        "ChainAdd",    "BallBigger", "FirePath",
                                               "FireBallDamageUp", "BallRebound", "BombBall",   "NewBall",
                                               "Defence",          "Laser",       "FireBullet", "HitBomb",
                                               "SmallPlayer",      "CoinDouble",  "BossWeak",   "HpAdd"};
  return ids;
}

const std::vector<std::string>& TableCheck::ItemIds() {
  static const std::vector<std::string> ids = {"Resurrection", "PowerBuff", "DailyCoin", "Coin1000",
                                               "EquipChip"};
  return ids;
}

std::vector<std::string> TableCheck::Run() {
  std::vector<std::string> errors;
  // Logs and collects in one step, so the returned list and the log hold the same lines in the
  // same order.
  auto broken = [&](const std::string& line) {
    errors.push_back(line);
    engine::Debug::LogError(line);
  };
  auto row = [](const char* table, const std::string& key) {
    return std::string("Table ") + table + ": row \"" + key + "\" ";
  };

  // Group names are gathered once, repeats collapsing in the set, so a level's group is found by
  // lookup instead of a scan of the rows.
  std::set<std::string> groups;
  for (const auto& e : MonsterGroupDataManager::Instance().MonsterGroupDataDic)
    groups.insert(e.second.MonsterGroup);
  const auto& monsters = MonsterDataManager::Instance().MonsterDataDic;
  const auto& skins = SkinDataManager::Instance().SkinDataDic;

  for (const auto& [key, lv] : GameLvDataManager::Instance().GameLvDataDic) {
    // The identifier packs the three fields: difficulty 2, layer 3, level 4 gives 2 * 1000 + 3 *
    // 100 + 4 = 2304. The tests form one chain, so a row is reported here only for the first one
    // it fails.
    if (lv.Id != lv.Difficult * 1000 + lv.Layer * 100 + lv.Lv) {
      broken(row("GameLv", key) + "is not difficulty " + std::to_string(lv.Difficult) + ", layer " +
             std::to_string(lv.Layer) + ", level " + std::to_string(lv.Lv));
    } else if (lv.Type != 1 && lv.Type != 2 && lv.Type != 3) {
      broken(row("GameLv", key) + "has type " + std::to_string(lv.Type) +
             ", not a fight (1), a card choice (2) or a boss (3)");
    } else if (lv.Type != 2 && !groups.count(lv.MonsterGroup)) {
      broken(row("GameLv", key) + "names monster group \"" + lv.MonsterGroup +
             "\", which no row of MonsterGroup has");
    }
  }
  // The walk goes from level 1 of layer 1 up through each layer's levels and the layers: every
  // difficulty's layers are numbered 1 to m and each layer's levels 1 to n, with no gap, or the walk
  // stops at the gap.
  std::map<int, std::map<int, std::set<int>>> levels;  // difficulty -> layer -> levels
  // By the identifier, which is what the walk looks up (a row whose fields disagree is reported above).
  for (const auto& [key, lv] : GameLvDataManager::Instance().GameLvDataDic)
    if (lv.Id % 1000 / 100 >= 1 && lv.Id % 100 >= 1)
      levels[lv.Id / 1000][lv.Id % 1000 / 100].insert(lv.Id % 100);
  // The map and set iterate in ascending order, which the counting below relies on to find gaps.
  for (const auto& [difficulty, layers] : levels) {
    const std::string diff = "Table GameLv: difficulty " + std::to_string(difficulty);
    int expectLayer = 1;
    for (const auto& [layer, lvs] : layers) {
      // With layers 1 and 3, expectLayer is 2 on reaching layer 3, so layer 2 is reported once. A
      // layer missing after the last one present can't be noticed this way.
      for (; expectLayer < layer; ++expectLayer)
        broken(diff + " has no layer " + std::to_string(expectLayer) + " below layer " +
               std::to_string(layer));
      ++expectLayer;
      // Numbering starts again in each layer: levels 1 and 4 report 2 and 3 as missing.
      int expectLv = 1;
      for (int lv : lvs) {
        for (; expectLv < lv; ++expectLv)
          broken(diff + ", layer " + std::to_string(layer) + " has no level " + std::to_string(expectLv) +
                 " below level " + std::to_string(lv));
        ++expectLv;
      }
    }
  }

  for (const auto& [key, g] : MonsterGroupDataManager::Instance().MonsterGroupDataDic)
    if (!monsters.ContainsKey(g.MonsterId))
      broken(row("MonsterGroup", key) + "names monster \"" + g.MonsterId +
             "\", which the Monster table does not have");
  // An empty Prefab is tested by itself, as the joined path would then name just the folder.
  for (const auto& [key, m] : monsters)
    if (m.Prefab.empty() || !engine::Prefabs::Has("Prefabs/Role/" + m.Prefab))
      broken(row("Monster", key) + "names template \"Prefabs/Role/" + m.Prefab + "\", which does not exist");

  for (const std::string& id : CardIds())
    if (!CardDataManager::Instance().CardDataList.ContainsKey(id))
      broken("Table Card: has no row \"" + id + "\", a card the game deals");
  const auto& items = ItemDataManager::Instance().ItemDataDic;
  for (const std::string& id : ItemIds())
    if (!items.ContainsKey(id)) broken("Table Item: has no row \"" + id + "\", an item the game gives");
  // The skin number comes from the digits of the item's key: a key "Skin21" looks up "21". A key
  // without digits gives 0 and looks up "0".
  for (const auto& [key, item] : items)
    if (item.ItemType == "Skin" && !skins.ContainsKey(std::to_string(StringFun::StringGetIntPart(key))))
      broken(row("Item", key) + "sells a skin the Skin table does not have");
  // Here the skin is whatever follows the four letters of "Skin" in Type, compared as text:
  // "Skin12" looks up "12", while "Skin012" would look up "012".
  for (const auto& [key, skill] : SkillDataManager::Instance().SkillDataDic)
    if (skill.Type.starts_with("Skin") && !skins.ContainsKey(skill.Type.substr(4)))
      broken(row("Skill", key) + "grants skin \"" + skill.Type.substr(4) +
             "\", which the Skin table does not have");
  for (const char* start : {"11", "21"})
    if (!skins.ContainsKey(start))
      broken(std::string("Table Skin: has no row \"") + start + "\", a starting skin");
  return errors;
}

}  // namespace game

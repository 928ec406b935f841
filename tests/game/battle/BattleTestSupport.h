// SPDX-License-Identifier: MIT
#pragma once
// A headless battle scene on the real components: the arena, the managers, the canvases, the
// pop-up manager with every template, small tables, and a frame loop with the game's phases.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/battle/BattleArena.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/MonsterCreateManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/MonsterDataManager.h"
#include "game/foundation/MonsterGroupDataManager.h"
#include "game/progress/CardContainer.h"
#include "game/progress/CardSaveManager.h"
#include "game/progress/DateTime.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipChipDataSaveManager.h"
#include "game/progress/EquipDataContainer.h"
#include "game/progress/EquipDataSaveManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/ItemDataSaveManager.h"
#include "tests/game/foundation/DataTestSupport.h"

namespace battletest {

// Levels: difficulty 0 with two fights, a card choice and a boss; difficulty 1 with a layer of
// three fights and a second layer of one; difficulty 2 with one fight. Monsters are test grunts.
inline constexpr const char* kLevels = R"([
  {"Id": 101, "Difficult": 0, "Layer": 1, "Lv": 1, "Type": 1, "MonsterGroup": "G1", "RewardGold": 50},
  {"Id": 102, "Difficult": 0, "Layer": 1, "Lv": 2, "Type": 1, "MonsterGroup": "G1", "RewardGold": 60},
  {"Id": 103, "Difficult": 0, "Layer": 1, "Lv": 3, "Type": 2, "MonsterGroup": "", "RewardGold": 70},
  {"Id": 104, "Difficult": 0, "Layer": 1, "Lv": 4, "Type": 3, "MonsterGroup": "G1", "RewardGold": 80},
  {"Id": 1101, "Difficult": 1, "Layer": 1, "Lv": 1, "Type": 1, "MonsterGroup": "G3", "RewardGold": 100},
  {"Id": 1102, "Difficult": 1, "Layer": 1, "Lv": 2, "Type": 1, "MonsterGroup": "G1", "RewardGold": 110},
  {"Id": 1103, "Difficult": 1, "Layer": 1, "Lv": 3, "Type": 1, "MonsterGroup": "G1", "RewardGold": 120},
  {"Id": 1201, "Difficult": 1, "Layer": 2, "Lv": 1, "Type": 1, "MonsterGroup": "G1", "RewardGold": 130},
  {"Id": 2101, "Difficult": 2, "Layer": 1, "Lv": 1, "Type": 1, "MonsterGroup": "G1", "RewardGold": 200}
])";
inline constexpr const char* kGroups = R"([
  {"Id": 1, "MonsterGroup": "G1", "MonsterId": "Grunt", "MonsterPosX": 3.0, "MonsterPosY": 2.0},
  {"Id": 2, "MonsterGroup": "G3", "MonsterId": "Grunt", "MonsterPosX": -5.0, "MonsterPosY": 4.0},
  {"Id": 3, "MonsterGroup": "G3", "MonsterId": "Grunt", "MonsterPosX": 5.0, "MonsterPosY": 4.0},
  {"Id": 4, "MonsterGroup": "G3", "MonsterId": "Grunt", "MonsterPosX": 0.0, "MonsterPosY": -4.5},
  {"Id": 5, "MonsterGroup": "GX", "MonsterId": "Nobody", "MonsterPosX": 0.0, "MonsterPosY": 0.0}
])";
inline constexpr const char* kMonsters = R"([
  {"Id": "Grunt", "Hp": 3, "Prefab": "TestGrunt"},
  {"Id": "EnemyFactorySoldier", "Hp": 1, "Prefab": "TestGrunt"}
])";
inline constexpr const char* kEquip = R"([
  {"Id": "Purse1", "Icon": "Purse1", "Type": "coin", "Name": "钱袋 Lv1", "Des": "", "Cost": 2, "Value": 0.2},
  {"Id": "Purse2", "Icon": "Purse2", "Type": "coin", "Name": "钱袋 Lv2", "Des": "", "Cost": 4, "Value": 0.5},
  {"Id": "Armor1", "Icon": "Armor1", "Type": "hp", "Name": "护甲 Lv1", "Des": "", "Cost": 2, "Value": 1}
])";

class BattleTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    engine::Physics2D::Reset();
    engine::EventSystem::Reset();
    engine::Screen::Reset();
    engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
    engine::PlayerPrefs::SetFloat("CoinRate", 1);

    game::GameLvDataManager::Instance().Clear();
    game::GameLvDataManager::Instance().LoadText(kLevels);
    game::MonsterGroupDataManager::Instance().Clear();
    game::MonsterGroupDataManager::Instance().LoadText(kGroups);
    game::MonsterDataManager::Instance().Clear();
    game::MonsterDataManager::Instance().LoadText(kMonsters);
    game::EquipDataManager::Instance().Clear();
    game::EquipDataManager::Instance().LoadText(kEquip);

    game::CardSaveManager::Instance().Init();
    game::ItemDataSaveManager::Instance().Init();
    game::EquipDataSaveManager::Instance().Init();
    game::EquipChipDataSaveManager::Instance().Init();

    engine::GameObject::Create("GameBaseModel").AddComponent<game::GameBaseModel>();

    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    for (const char* name : {"Dlg", "Hud", "Pop"})
      engine::GameObject::Create(name, &canvas.transform).AddComponent<engine::RectTransform>().SetStretch();

    game::UIManager::Instance().Init();
    game::UIManager::Instance().InitSimpleScene();
  }

  void TearDown() override {
    // The tables are process-wide: give the other suites the shipped ones back.
    engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
    game::GameLvDataManager::Instance().Clear();
    game::GameLvDataManager::Instance().LoadJson();
    game::MonsterGroupDataManager::Instance().Clear();
    game::MonsterGroupDataManager::Instance().LoadJson();
    game::MonsterDataManager::Instance().Clear();
    game::MonsterDataManager::Instance().LoadJson();
    game::EquipDataManager::Instance().Clear();
    game::EquipDataManager::Instance().LoadJson();
    DataTest::TearDown();
    engine::Physics2D::Reset();
    engine::EventSystem::Reset();
  }

  // The chosen difficulty as the level select leaves it, then the arena and the managers.
  void StartBattle(int difficulty) {
    ChooseDifficulty(difficulty);
    field = &battlearena::BuildField();
    battlearena::BuildCameras(nullptr);
    battlearena::BuildManagers(*field);
  }

  // A normal battle with its level walk held, for tests that drive the battle themselves:
  // started, its first frames run, and its delayed level start cancelled.
  void StartHeldBattle(int frames = 1) {
    StartBattle(1);
    for (int i = 0; i < frames; ++i) Frame();
    engine::Timers::CancelAll(State());
  }

  game::GameStateManager& State() { return game::GameStateManager::Instance(); }
  game::MonsterCreateManager& Spawner() { return *engine::FindObjectOfType<game::MonsterCreateManager>(); }

  // Frames until `seconds` of real time have gone by.
  void Run(double seconds, double dt = 1.0 / 60) {
    int n = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  // Down and up at the centre of the object's rect, as a finger would.
  void Tap(engine::GameObject& go) {
    engine::UISystem::Layout();
    auto c = engine::UISystem::CanvasCenterOf(go);
    ASSERT_TRUE(c.has_value()) << go.name;
    engine::EventSystem::PointerDown(1, *c);
    engine::EventSystem::PointerUp(1, *c);
  }
  void Tap(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    Tap(*go);
  }

  // The open copies of a pop-up under "Canvas/Pop".
  static int OpenCount(const std::string& popName) {
    engine::GameObject* pop = engine::GameObject::Find("Canvas/Pop");
    if (!pop) return 0;
    int n = 0;
    for (engine::Transform* t : pop->transform.children())
      if (t->gameObject().name == popName + "(Clone)" && t->gameObject().activeSelf()) ++n;
    return n;
  }
  static engine::GameObject* OpenPop(const std::string& popName) {
    return engine::GameObject::Find("Canvas/Pop/" + popName + "(Clone)");
  }

  static void GiveItem(const std::string& id, int num) {
    game::ItemDataSave s;
    s.Id = id;
    s.Num = num;
    game::ItemDataContainer::Instance().dataSavesDic.Set(id, s);
  }
  static int ItemCount(const std::string& id) {
    const game::ItemDataSave* s = game::ItemDataContainer::Instance().dataSavesDic.Find(id);
    return s ? s->Num : -1;
  }

  engine::GameObject* field = nullptr;
};

}  // namespace battletest

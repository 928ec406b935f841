#pragma once
// Runs the real scenes in a fresh world with the shipped tables, a temporary data folder and a
// fixed clock; taps go through the EventSystem as a finger's would.
#include <gtest/gtest.h>

#include <string>

#include "content/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/progress/CardContainer.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipDataContainer.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/SevenDaysDataContainer.h"
#include "game/progress/SkinDataContainer.h"
#include "tests/game/foundation/DataTestSupport.h"

namespace boottest {

class SceneTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Other tests in this binary put stand-ins under the game's build indices.
    content::RegisterGameScenes();
    engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
    engine::Screen::Reset();
    engine::EventSystem::Reset();
    ClearContainers();
    FixClock(game::DateTime{2024, 1, 5, 13, 4, 9});
  }
  void TearDown() override {
    engine::EventSystem::Reset();
    engine::SceneManager::Reset();
    ClearContainers();
    DataTest::TearDown();
  }

  // The process-wide containers outlive a test's world.
  static void ClearContainers() {
    game::CardContainer::Instance().DataSavesDic.clear();
    game::EquipChipDataContainer::Instance().DataSavesDic.clear();
    game::EquipDataContainer::Instance().DataSavesDic.clear();
    game::ItemDataContainer::Instance().dataSavesDic.clear();
    game::SevenDaysDataContainer::Instance().DataSavesDic.clear();
    game::SkinDataContainer::Instance().DataSavesDic.clear();
  }

  // Down and up at the centre of the object's rect, as the script's "tap" does.
  static bool Tap(engine::GameObject& go) {
    auto* rt = go.GetComponent<engine::RectTransform>();
    if (!rt) return false;
    engine::UISystem::Layout();
    engine::Vector2 c = rt->WorldRect().center();
    engine::EventSystem::PointerDown(7, c);
    engine::EventSystem::PointerUp(7, c);
    return true;
  }
  static bool TapAt(engine::Vector2 p) {
    engine::UISystem::Layout();
    engine::EventSystem::PointerDown(7, p);
    engine::EventSystem::PointerUp(7, p);
    return true;
  }

  static engine::GameObject& Required(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (!go) throw std::runtime_error("no object " + path);
    return *go;
  }

  static int ActiveBuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex; }
};

}  // namespace boottest

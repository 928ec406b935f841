// SPDX-License-Identifier: MIT
#pragma once
// Runs the real scenes in a fresh world with the shipped tables, a temporary data folder and a
// fixed clock; taps go through the EventSystem as a finger's would.
#include <gtest/gtest.h>

#include <string>

#include "content/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/foundation/GameTables.h"
#include "game/progress/CardContainer.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipDataContainer.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveFiles.h"
#include "game/progress/SevenDaysDataContainer.h"
#include "game/progress/SkinDataContainer.h"
#include "game/services/AccountService.h"
#include "game/services/LocalAccountSdk.h"
#include "game/services/NetworkClock.h"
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
    FixClock(game::DateTime{2024, 1, 5, 13, 4, 9});
    game::AccountService::Reset();
    game::NetworkClock::Reset(true);
    SignInAdult();
  }

  // Consent given and an adult's sign-in stored, as after a first start: the sign-in panel before
  // play goes by itself within two frames.
  static void SignInAdult() {
    engine::PlayerPrefs::SetInt(game::PrefKeys::SetPrivacy, 1);
    game::LocalAccountSdk::Record r;
    r.objectId = "0123456789abcdef01234567";
    r.nickname = "Tester";
    r.birth = game::DateTime{1990, 3, 7};
    r.maskedId = "110*************1X";
    game::LocalAccountSdk::Save(r);
  }
  // What the loading scene's boot leaves behind: the base model, the pop-up manager with its
  // templates, the tables, the preference defaults and the save files.
  static void Boot() {
    engine::GameObject::Create("GameBaseModel").AddComponent<game::GameBaseModel>();
    game::UIManager::Instance().Init();
    game::GameTables::LoadAll();
    game::PrefDefaults::WriteBootDefaults();
    game::SaveFiles::ReadAll();
  }
  // A fresh install: no consent, nobody signed in.
  static void SignOut() {
    engine::PlayerPrefs::DeleteKey(game::PrefKeys::SetPrivacy);
    std::error_code ec;
    std::filesystem::remove(game::LocalAccountSdk::StorePath(), ec);
  }
  void TearDown() override {
    game::AccountService::Reset();
    engine::EventSystem::Reset();
    engine::SceneManager::Reset();
    DataTest::TearDown();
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

// SPDX-License-Identifier: MIT
#pragma once
// The home scene with the shipped tables and a player's saved progress, for the progression
// windows' tests: open a window from its home button, tap its controls, read the toasts shown.
#include <string>
#include <vector>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/GameTables.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipDataContainer.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefDefaults.h"
#include "game/progress/SaveFiles.h"
#include "game/screens/OpenDlg.h"
#include "tests/game/foundation/boot/BootTestSupport.h"

namespace screenstest {

// The words on a button as the player reads them: its label child "Text".
inline std::string ButtonText(engine::Button& button) {
  engine::Text* label = content::ui::ButtonLabel(button);
  return label ? label->text : "(no label)";
}

class ProgressWindowTest : public boottest::SceneTest {
 protected:
  // Boot's data (tables, preference defaults, the six files) and then the home scene, past its fade.
  void OpenHome() {
    engine::GameObject::Create("GameBaseModel").AddComponent<game::GameBaseModel>();
    game::UIManager::Instance().Init();
    game::GameTables::LoadAll();
    game::PrefDefaults::WriteBootDefaults();
    game::SaveFiles::ReadAll();
    engine::SceneManager::LoadNow(1);
    Frames(60);
    dlg = engine::FindObjectOfType<game::OpenDlg>();
    ASSERT_NE(dlg, nullptr);
  }

  // Taps a home button and lets the window start.
  void Open(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(Tap(button->gameObject()));
    Frame();
  }
  void Press(engine::Button& b) {
    ASSERT_TRUE(Tap(b.gameObject()));
    Frame();
  }

  // The texts of the toasts on screen, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (engine::Transform* t : Required("Canvas/Pop").transform.children()) {
      if (t->gameObject().name != "Toast(Clone)" || !t->gameObject().activeSelf()) continue;
      if (auto* text = t->gameObject().GetComponentInChildren<engine::Text>()) out.push_back(text->text);
    }
    return out;
  }

  // Owned equipment: the record of `id` (a table row), in use or not.
  static void Own(const std::string& id, bool inUse = false) {
    game::EquipDataSave rec;
    rec.Id = id;
    rec.IsUse = inUse;
    rec.Data = game::EquipDataManager::Instance().EquipDataDic.at(id);
    game::EquipDataContainer::Instance().DataSavesDic.Set(id, rec);
  }
  static void Chips(const std::string& kind, int n) {
    game::EquipChipDataContainer::Instance().DataSavesDic.Set(kind, game::EquipChipDataSave{kind, n});
  }

  game::OpenDlg* dlg = nullptr;
};

}  // namespace screenstest

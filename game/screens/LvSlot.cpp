// SPDX-License-Identifier: MIT
#include "game/screens/LvSlot.h"

#include <algorithm>

#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "game/audio/AudioManager.h"
#include "game/battle/ModeRun.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/localization/LocalText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataContainer.h"
#include "game/screens/SceneFadeInOut.h"

namespace game {

// Sets up one level button and launches its battle. Init needs `difficulty` to be set already,
// since title, picture and lock depend on it, and must run once per slot because it adds a click
// listener. A click goes to GameStartItemCheck, which starts the battle or opens a prompt that is
// handed this slot and can call GameStart without a second check. GameStart leaves the choice in
// GameBaseModel and RunModeChoice before it fades to the battle scene.
std::string LvSlot::TitleOf(int d) {
  switch (d) {
    case 0:
      return Local("Lv_Tutorial", "教学");
    case 1:
      return Local("Lv_Normal", "普通");
    case 2:
      return Local("Lv_Hard", "困难");
    default:
      return {};
  }
}

std::string LvSlot::BackgroundOf(int d) {
  if (d < 0 || d > 2) return {};
  return "Art/UI/Opendlg/lv" + std::to_string(d + 1);
}

bool LvSlot::HasRepairTool() {
  const ItemDataSave* r = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
  return r && r->Num > 0;
}

void LvSlot::Init() {
  InfoShow();
  BtnState();
}

void LvSlot::InfoShow() {
  std::string title = TitleOf(difficulty);
  if (title.empty()) return;  // an unknown difficulty keeps the template's look
  if (text) text->text = title;
  if (lvBg) lvBg->sprite = engine::Resources::Load<engine::Sprite>(BackgroundOf(difficulty));
}

void LvSlot::BtnState() {
  if (!btn) return;
  engine::Ref<LvSlot> self(this);
  btn->onClick.AddListener([self] {
    if (self) self->GameStartItemCheck();
  });
  // A pad's focus starts on the level to play: the hardest one open.
  const int diffMax = GameBaseModel::Instance().DiffMax();
  // Clamped to the three slots there are: a DiffMax of 1 puts the focus on normal and locks hard,
  // and a value above 2 still focuses hard.
  btn->focusFirst = difficulty == std::clamp(diffMax, 0, 2);
  if (diffMax < difficulty) {
    btn->interactable = false;
    if (auto* img = dynamic_cast<engine::Image*>(btn->lookGraphic())) img->sprite = unlockSprite;
  }
}

void LvSlot::GameStartItemCheck() {
  if (difficulty == 0 || HasRepairTool()) {
    GameStart();
  } else {
    UIManager::Instance().ItemUseGetShow("Resurrection", *this);
  }
}

void LvSlot::GameStart() {
  _dic = GameLvDataManager::Instance().GameLvDataDic;
  OrderedMap<std::string, GameLvDataModel> rows;
  for (const auto& e : _dic)
    if (e.second.Difficult == difficulty) rows.Add(e.first, e.second);
  GameBaseModel& model = GameBaseModel::Instance();
  model.currentDiffDic = std::move(rows);
  model.currentDiff = difficulty;
  // Written on each launch because ModesPop sets the same shared choice; an endless or daily run
  // picked earlier would otherwise still stand.
  RunModeChoice::Instance().kind = RunKind::Levels;  // a level slot plays the level table
  engine::Debug::Log(std::to_string(difficulty) + "aaaa");
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(startClip);
  if (SceneFadeInOut* fader = SceneFadeInOut::Find()) {
    fader->FadeTo(kBattleScene);
  } else {
    engine::Debug::LogError("LvSlot: no SceneFadeInOut in the scene");
  }
}

}  // namespace game

// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameLvDataModel.h"
#include "game/foundation/OrderedMap.h"

namespace game {

// One difficulty on the home screen's level select: its title and picture, its lock by "DiffMax",
// the repair-tool check before a normal or hard battle, and the launch through the scene fader.
class LvSlot : public engine::Component {
 public:
  static constexpr int kBattleScene = 2;

  int difficulty = 0;  // 0 guided, 1 normal, 2 hard; set by OpenDlg right after creation
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> lvBg;
  engine::Ref<engine::Button> btn;
  std::shared_ptr<engine::Sprite> unlockSprite;  // the button's look while locked
  std::shared_ptr<engine::AudioClip> startClip;

  void Init();
  void InfoShow();
  void BtnState();
  void GameStartItemCheck();
  void GameStart();

  // The title of a difficulty ("教学", "普通", "困难"); empty outside 0..2.
  static std::string TitleOf(int difficulty);
  // The picture of a difficulty ("Art/UI/Opendlg/lv1".."lv3"); empty outside 0..2.
  static std::string BackgroundOf(int difficulty);
  // Whether the player has at least one repair tool in stock.
  static bool HasRepairTool();

 private:
  OrderedMap<std::string, GameLvDataModel> _dic;
};

}  // namespace game

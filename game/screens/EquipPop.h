// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/EquipData.h"

namespace game {

class EquipSlot;

// The equipment window ("Prefabs/Pop/EquipPop"): one slot per equipment kind, and a detail panel
// for the chosen one with its chips, the level-up (paid in chips) and the put-on / take-off
// button. At most one piece is in use; the choice reaches the battle through "UseEquipId", stored
// when the window closes.
class EquipPop : public engine::Component {
 public:
  engine::Prefab equipSlot;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> lvUpBtn;
  engine::Ref<engine::Button> equipBtn;
  engine::Ref<engine::Text> equipBtnText;
  engine::Ref<engine::Image> infoSprite;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> des;
  engine::Ref<engine::Text> sliderText;
  engine::Ref<engine::Slider> slider;
  std::shared_ptr<engine::Sprite> luckSprite;  // a kind not owned: grey, both buttons off
  std::shared_ptr<engine::Sprite> equipSprite;
  std::shared_ptr<engine::Sprite> lvUpSprite;
  std::shared_ptr<engine::AudioClip> lvUpChip;
  std::shared_ptr<engine::AudioClip> equipChip;

  std::string currentEquipId;  // in use, or empty
  std::string chooseEquipId;
  engine::Ref<EquipSlot> chooseSlot;

  void Start() override;
  void OnDestroy() override;

  void GetCurrentId();
  void CreateEquipSlot();
  void DefaultSelect();
  void ChooseSlot(const std::string& id, EquipSlot& slot);
  void EquipChipShow();
  void EquipBtnState();
  bool IsMaxLv() const;
  void LvUp();
  void Equip();
  void Close();

  const std::vector<engine::Ref<EquipSlot>>& slots() const { return _slotList; }
  int haveNum() const { return _haveNum; }
  int maxNum() const { return _maxNum; }

 private:
  void EquipLvUp();
  // The chosen row's name, picture and effect in the detail panel.
  void ShowRow(const EquipData& row);
  std::vector<engine::Ref<EquipSlot>> _slotList;
  int _haveNum = 0;
  int _maxNum = 0;
  std::string _chipId;
};

}  // namespace game

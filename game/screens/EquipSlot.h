// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class EquipPop;

// One equipment kind in the equipment window: its picture and name at its owned level (or level 1
// while not owned), the in-use marker and the chips gathered towards the next level.
class EquipSlot : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> btnText;  // the card's "Text": why it is grey
  engine::Ref<engine::Image> equipImg;
  engine::Ref<engine::Text> equipName;
  engine::Ref<engine::GameObject> use;  // the in-use marker
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> sliderText;
  std::shared_ptr<engine::Sprite> unlockImg;  // the button's picture while the kind is not owned
  std::shared_ptr<engine::Sprite> normalImg;  // an owned kind
  std::shared_ptr<engine::Sprite> chosenImg;  // the kind shown in the detail panel

  std::string equipId;
  bool isLock = false;  // true when the kind is owned (the flag means unlocked)

  // `pop` is the window the slot belongs to (it reads the piece in use from it).
  void Init(const std::string& id, bool lockState, EquipPop& pop);
  void InfoShow();
  void BtnStateInit();
  void ShowInfo();
  void EquipChipShow();
  bool IsMaxLv() const;
  // The card's look as the chosen slot of the window, or not.
  void SetChosen(bool chosen);

  int haveNum() const { return _haveNum; }
  int maxNum() const { return _maxNum; }

 private:
  engine::Ref<EquipPop> _equipPop;
  std::string _currentEquipId;
  int _haveNum = 0;
  int _maxNum = 0;
  std::string _chipId;
  bool _clickWired = false;
  bool _chosen = false;
};

}  // namespace game

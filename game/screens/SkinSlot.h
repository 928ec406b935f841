// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SkinPop;

// One skin in the skin window: its picture and name, and a button that reads "使用" (put it on),
// "使用中" (the one in use; no action) or "未解锁" (not owned; disabled).
class SkinSlot : public engine::Component {
 public:
  std::string skinId;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> btnText;  // the button's label
  engine::Ref<engine::Image> skinImg;
  engine::Ref<engine::Text> skinName;
  std::shared_ptr<engine::Sprite> unlockImg;

  // `pop` is the window the slot belongs to (it reads the skin in use from it).
  void Init(SkinPop& pop);
  void InfoShow();
  void BtnStateInit();
  // The click of an owned skin not in use: it becomes the one in use.
  void EquipSkin();
  // Flips the slot between in use and not, and the skin's record with it.
  void BtnStateChange();

  bool isSelect() const { return _isSelect; }

 private:
  void SetClick(bool on);
  engine::Ref<SkinPop> _skinPop;
  std::string _currentSkinId;
  bool _isSelect = false;
  int _listener = 0;
};

}  // namespace game

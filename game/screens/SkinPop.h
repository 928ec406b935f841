// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class SkinSlot;

// The skin window ("Prefabs/Pop/SkinPop"): two tabs, ball skins (type 1, the tab named "Head") and
// character skins (type 2), each listing every skin of its type; the previews of the two skins in
// use; and the switch of the skin in use, one per type. The choice reaches the battle through the
// skin records (in memory at once, in the file when the window closes).
class SkinPop : public engine::Component {
 public:
  engine::Prefab skinSlot;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Button> closeBtn;
  // A tab, with the label it colours and the check mark it shows when open.
  struct SkinTab {
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> checkmark;
  };
  std::vector<SkinTab> skinTogList;
  engine::Ref<engine::Image> head;             // the ball skin in use
  engine::Ref<engine::Image> body;             // the character skin in use
  std::shared_ptr<engine::AudioClip> tabClip;  // a tab switched by the player

  std::string currentSkinId;  // in use, for the open tab
  engine::Ref<SkinSlot> currentSkinSlotScript;

  void Start() override;
  void OnDestroy() override;

  void TabState();
  void GotoSkinSlot(bool value, engine::Toggle& toggle);
  void CurrentId(int type);
  void CreateSkillSlot(int type);
  void CheckCurrentSprite(SkinSlot& script);
  void SelectToggle(engine::Toggle& toggle);
  void UnSelectToggle(engine::Toggle& toggle);
  void GetCurrentId();
  void ShowImage();
  void ChangeShow(SkinSlot& script);
  void Close();

  const std::vector<engine::Ref<SkinSlot>>& slots() const { return _skinInsList; }
  const std::string& currentHeadId() const { return _currentSkinHeadId; }
  const std::string& currentBodyId() const { return _currentSkinBodyId; }

 private:
  void ToggleLook(engine::Toggle& toggle, engine::Color label, bool check);

  std::vector<engine::Ref<SkinSlot>> _skinInsList;
  std::string _currentSkinHeadId;
  std::string _currentSkinBodyId;
  bool _started = false;
};

}  // namespace game

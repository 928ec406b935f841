// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

// The settings window: music, sound effects and the side of the battle controls. Each switch takes
// effect at once; the music and effects choices last until the game closes, the side is stored
// under "BtnPos". The builder hands over the three switches (its children "AudioSet",
// "AudioClipSet" and "Change").
class SetPop : public engine::Component {
 public:
  engine::Ref<engine::Toggle> audioSet;
  engine::Ref<engine::Toggle> audioClipSet;
  engine::Ref<engine::Toggle> change;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> more;  // the second page: the player's own settings

  void Start() override;
  void SoundInit();
  void ChangeAudio(bool check);
  void ChangeAudioClip(bool check);
  void ChangeBtnPos(bool check);
  void Close();
};

}  // namespace game

// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

// The click sound of a button, played on the button's own audio source, skipped while effects are
// switched off.
class BtnAudioPlay : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> clip;

  void Start() override;
  void PlayAudio();
};

}  // namespace game

// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

// Plays one clip through the shared effects player when its effect starts, so the sound outlives a
// short-lived effect object.
class EffectSound : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> clip;
  void Start() override;
};

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/player/EffectSound.h"

#include "engine/audio/AudioClip.h"
#include "game/battle/BattleServices.h"

namespace game {

// Hands the clip to BattleServices::PlayEffect once, when the component starts.
void EffectSound::Start() {
  BattleServices::PlayEffect(clip);
}

}  // namespace game

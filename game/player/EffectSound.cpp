#include "game/player/EffectSound.h"

#include "engine/audio/AudioClip.h"
#include "game/player/BattleCalls.h"

namespace game {

void EffectSound::Start() {
  BattleCalls::PlayClip(clip);
}

}  // namespace game

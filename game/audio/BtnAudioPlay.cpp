// SPDX-License-Identifier: MIT
#include "game/audio/BtnAudioPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/ui/Button.h"
#include "game/progress/GameBaseModel.h"

namespace game {

void BtnAudioPlay::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogWarning("BtnAudioPlay: no button on " + gameObject().name);
    return;
  }
  // The listener holds a Ref instead of `this` and tests it on each click, so a click after the
  // component is gone does nothing.
  engine::Ref<BtnAudioPlay> self(this);
  button->onClick.AddListener([self] {
    if (self) self->PlayAudio();
  });
}

void BtnAudioPlay::PlayAudio() {
  // With no base model the sound counts as switched on.
  if (GameBaseModel::HasInstance() && !GameBaseModel::Instance().sound) return;
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) {
    // Added on the first click that needs it; later clicks find it through GetComponent.
    source = &gameObject().AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
  }
  if (clip) source->PlayOneShot(clip);
}

}  // namespace game

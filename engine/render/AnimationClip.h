// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Calls `function` on the animated object (GameObject::SendMessage) when frame `frame` starts
// showing. `frame` may equal the frame count: that event fires when the clip has played through
// (each wrap of a looping clip, or once at the end of a one-shot clip), which is where an effect
// that removes itself puts its call.
struct AnimationEvent {
  int frame = 0;
  std::string function;
};

// A frame animation: sprites shown for 1/fps seconds each.
struct AnimationClip {
  std::string name;
  std::vector<std::shared_ptr<Sprite>> frames;
  float fps = 12;
  bool loop = true;
  std::vector<AnimationEvent> events;

  int frameCount() const { return int(frames.size()); }
  float length() const { return fps > 0 ? frames.size() / fps : 0.f; }
  AnimationClip& AddEvent(int frame, std::string function);

  // Loads "<basePath>_0" .. "<basePath>_<count-1>" as sprites ("Art/Player/Skin21/walk" with 6 loads
  // walk_0..walk_5). A missing frame is logged (by the sprite loader) and left out.
  static std::shared_ptr<AnimationClip> FromFrames(std::string_view basePath, int count, float fps,
                                                   bool loop);
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/render/AnimationClip.h"

#include "engine/io/Debug.h"

namespace engine {

// Builds frame animations: FromFrames loads numbered sprites into a new clip, and AddEvent
// attaches named calls, checked against the frames present at that moment, so the frames must be
// filled in first.
AnimationClip& AnimationClip::AddEvent(int frame, std::string function) {
  if (frame < 0 || frame > frameCount()) {
    Debug::LogWarning("AnimationClip " + name + ": event " + function + " at frame " + std::to_string(frame) +
                      " is outside 0.." + std::to_string(frameCount()) + ", ignored");
    return *this;
  }
  events.push_back({frame, std::move(function)});
  return *this;
}

std::shared_ptr<AnimationClip> AnimationClip::FromFrames(std::string_view basePath, int count, float fps,
                                                         bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  std::string base(basePath);
  size_t slash = base.rfind('/');
  clip->name = slash == std::string::npos ? base : base.substr(slash + 1);
  clip->fps = fps;
  clip->loop = loop;
  // A frame that does not load moves the later ones down: with walk_1 missing, walk_2 becomes
  // frame 1.
  for (int i = 0; i < count; ++i)
    if (auto s = Resources::Load<Sprite>(base + "_" + std::to_string(i)))
      clip->frames.push_back(std::move(s));
  return clip;
}

}  // namespace engine

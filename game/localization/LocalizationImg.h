// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

// A picture with a Chinese (index 0) and an English (index 1) version, chosen when it starts.
class LocalizationImg : public engine::Component {
 public:
  engine::Ref<engine::Image> Img;
  engine::Ref<engine::SpriteRenderer> spr;
  std::vector<std::shared_ptr<engine::Sprite>> spriteList;
  std::string language;

  void Start() override;
};

}  // namespace game

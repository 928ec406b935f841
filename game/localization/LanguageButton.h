// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// One side of the home screen's language control: a tap chooses `language` ("chinese" or
// "english") through the scene's LocalizationManager, which saves it and reloads the home scene
// (choosing the active language does nothing). The active side is drawn highlighted.
class LanguageButton : public engine::Component {
 public:
  std::string language;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> background;
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor = engine::Color::White().WithAlpha(0.35f);

  void Start() override;
  void Choose();
  bool IsActive() const;
};

}  // namespace game

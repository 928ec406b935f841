// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The 中文 / English control before play (on the sign-in panel): a tap saves the language and
// relabels everything on the screen at once (LocalizationManager::ChangeInPlace), without a scene
// load. The side of the system's own language (its preferred locales) carries a mark; the active
// side is lit.
class LanguageSwitch : public engine::Component {
 public:
  static constexpr std::array<const char*, 2> kLanguages = {"chinese", "english"};

  std::array<engine::Ref<engine::Button>, 2> buttons;
  std::array<engine::Ref<engine::Image>, 2> backgrounds;
  std::array<engine::Ref<engine::GameObject>, 2> systemMarks;  // "system" under a side
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor = engine::Color::White().WithAlpha(0.35f);

  void Start() override;
  void Choose(const std::string& language);
  void Show();

  // "chinese" or "english" for the first of the system's preferred languages the game has, or "".
  static std::string SystemLanguage();
};

}  // namespace game

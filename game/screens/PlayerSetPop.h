// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/progress/PlayerSettings.h"

namespace game {

// One line of the credits: a library, the font or the game itself, with its licence.
struct CreditEntry {
  std::string name, licence, copyright, url;
};
// The shipped credits ("config/credits.json": {"entries": [{name, licence, copyright, url}]}); an
// entry without a name is left out, and a missing or broken file gives none (and a log line).
std::vector<CreditEntry> LoadCredits();

// The settings window's second page, opened from the settings window: volumes, text size, screen
// shake and hit-stop, the joystick's size and opacity, vibration, the keys (rebound by pressing a
// key, and reset), and the credits. Every change is stored at once in PlayerSettings.
class PlayerSetPop : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Pop/PlayerSetPop";
  static constexpr int kVolumeStep = 10, kJoystickSizeStep = 10, kJoystickOpacityStep = 10;

  // A value with a button either side.
  struct Stepper {
    engine::Ref<engine::Button> minus, plus;
    engine::Ref<engine::Text> value;
  };
  Stepper musicVolume, effectsVolume, joystickSize, joystickOpacity;
  std::array<engine::Ref<engine::Button>, 3> textSizes;  // 100, 125, 150 %
  engine::Ref<engine::Toggle> screenShake, hitStop, vibration;
  std::array<engine::Ref<engine::Button>, kKeyActionCount> keys;  // each shows its key's name
  engine::Ref<engine::Button> resetKeys;
  engine::Ref<engine::Text> keyHint;  // "press a key" while a binding waits
  engine::Ref<engine::Text> credits;
  engine::Ref<engine::Button> close;
  engine::Color activeColor = engine::Color::White();
  engine::Color inactiveColor = engine::Color::White().WithAlpha(0.45f);

  void Start() override;
  void Update() override;
  void Close();

  // Waits for the next key to bind to `action` (shown on its button); a second press of the same
  // button, or any pointer, stops waiting.
  void ListenForKey(KeyAction action);
  bool listening() const { return _listening >= 0; }

  void Show();

 private:
  void Wire(Stepper& s, int step, int (PlayerSettings::*get)() const, void (PlayerSettings::*set)(int));
  void FillCredits();

  int _listening = -1;    // the action waiting for its key, or -1
  int _listenFrame = -1;  // the frame it began: that frame's key pressed the button
  int _openedFrame = -1;
};

}  // namespace game

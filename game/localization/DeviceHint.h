// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/app/Input.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A hint that names the controls the player is using: its touch words (language row `touchId`)
// until a pad is used, then its pad words (`padId`), and back on a touch. The keyboard and the
// mouse leave it as it was.
class DeviceHint : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  std::string touchId, padId;

  void Start() override;
  void Update() override;

 private:
  void Show(bool pad);
  int _shown = -1;    // 0 touch words, 1 pad words
  std::string _text;  // what it last put on the label
};

}  // namespace game

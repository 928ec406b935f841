// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The resume countdown: shows 3, 2, 1, 0 a real second apart while the game stays frozen, then
// resumes play and closes.
class BeginStartPop : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  void Start() override;
  void Update() override;
  int countdownTime() const { return _countdownTime; }

 private:
  int _countdownTime = 3;
  float _time = 0;
  void Show();
};

}  // namespace game

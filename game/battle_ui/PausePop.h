// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The pause window: resume (through the countdown), leave (through a confirmation) or shop.
class PausePop : public engine::Component {
 public:
  // Set by the template's builder.
  engine::Ref<engine::Button> _goOn, _return, _shop;
  engine::Ref<engine::Text> lvText;
  void Awake() override;
  void Start() override;
  // Escape (Android's back key) resumes as the resume button does, when no window stands above.
  void Update() override;
  void GoOn();
  void Return();
  void Shop();

 private:
  int _openedFrame = -1;
};

}  // namespace game

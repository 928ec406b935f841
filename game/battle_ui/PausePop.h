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
  engine::Ref<engine::Text> lvText;
  void Start() override;
  void GoOn();
  void Return();
  void Shop();

 private:
  engine::Ref<engine::Button> _goOn, _return, _shop;
};

}  // namespace game

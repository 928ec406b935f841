#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// "Leave the battle?": yes fades home, no closes.
class SmallInfoPop : public engine::Component {
 public:
  void Start() override;
  void Yes();
  void No();

 private:
  engine::Ref<engine::Button> _yes, _no;
};

}  // namespace game

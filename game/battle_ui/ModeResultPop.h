// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace game {

// The result window of a mode's run (the endless arena, the boss rush, the daily challenge): what
// the run reached, the best it is measured against, the coins the mode pays, the battle's figures;
// home, or the same mode again. Opened by the death that ends the run or by the boss rush's last
// boss; restores the time scale when it goes.
class ModeResultPop : public engine::Component {
 public:
  engine::Ref<engine::Text> title, figure, best, coinText;
  engine::Ref<engine::Button> _home, _again;

  void Start() override;
  void OnDestroy() override;
  void Home();
  void Again();

 private:
  std::shared_ptr<engine::AudioClip> _clickClip;
};

}  // namespace game

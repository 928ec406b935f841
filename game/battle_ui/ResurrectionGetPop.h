// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Button;
}  // namespace engine

namespace game {

// Asked for a restart above the tutorial without a repair tool: go to the shop, start anyway, or
// close.
class ResurrectionGetPop : public engine::Component {
 public:
  engine::Ref<engine::Button> get;
  engine::Ref<engine::Button> start;
  engine::Ref<engine::Button> close;
  void Start() override;
  void Get();
  void StartGame();
  void Close();

 private:
  std::shared_ptr<engine::AudioClip> _clickClip;
};

}  // namespace game

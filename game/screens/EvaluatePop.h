// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The rating prompt, shown once after the first skill ("IsEvaluate" is set by whoever opens it):
// rating opens the store's review page through the account SDK and pays 2000 coins, whether or not
// the page opened; closing pays nothing.
class EvaluatePop : public engine::Component {
 public:
  static constexpr int kReward = 2000;

  engine::Ref<engine::Button> go;
  engine::Ref<engine::Button> close;

  void Start() override;
  void GoEvaluate();
  void Close();
};

}  // namespace game

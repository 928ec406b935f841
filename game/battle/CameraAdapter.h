// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"

namespace game {

// Widens the camera on narrow screens so at least devWidth world units stay visible across.
class CameraAdapter : public engine::Component {
 public:
  float devWidth = 5;
  void Start() override;
  // The size that shows devWidth across on a screen of that aspect, or `size` when it already does.
  static float FittedSize(float size, float screenWidth, float screenHeight, float devWidth);
};

}  // namespace game

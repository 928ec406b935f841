// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// The numbers of one ball.
struct ChainModel {
  int Num = 0;
  float BallSize = 1;  // scale factor, x1.6 per "BallBigger"
  float Damage = 0;    // per enemy contact
};

}  // namespace game

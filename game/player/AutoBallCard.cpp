// SPDX-License-Identifier: MIT
#include "game/player/AutoBallCard.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "engine/time/Time.h"

namespace game {

void AutoBallCard::FixedUpdate() {
  float dt = engine::Time::fixedDeltaTime;
  transform().Translate(transform().right() * (speed * dt));
  _rotateTime += dt;
  if (_rotateTime >= 1) {
    RotateBall();
    _rotateTime = 0;
  }
}

void AutoBallCard::RotateBall() {
  engine::Vector2 d = transform().position().Normalized();
  // Through the engine's generator, so a seeded run turns the same way every time.
  int a = engine::Random::Range(-1, 2);
  int b = engine::Random::Range(-1, 2);
  // The angle is added to the present rotation, not set as the heading. With d = (1, 0), a = 0 and
  // b = 1, atan2(-1, 1) turns it by -45 degrees.
  float angle = std::atan2(d.y - static_cast<float>(b), d.x - static_cast<float>(a)) * engine::Mathf::Rad2Deg;
  engine::Debug::Log(fmt::format("{}", angle));
  transform().localRotation += angle;
}

}  // namespace game

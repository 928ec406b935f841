// SPDX-License-Identifier: MIT
#pragma once
// The pieces the physics and enemy benchmarks share: a player circling the arena's middle at a
// fixed pace, with the chain and its ball swinging behind it.
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"

namespace benchscene {

inline constexpr float kDt = 0.02f;

inline engine::Vector2 PlayerAt(float t) {
  return {6 * std::cos(0.8f * t), 4 * std::sin(0.8f * t)};
}

struct PlayerMover : engine::Component {
  float t = 0;
  void FixedUpdate() override {
    t += kDt;
    transform().SetPosition(PlayerAt(t));
  }
};

struct PlayerWithBall {
  engine::GameObject* player = nullptr;
  engine::GameObject* ball = nullptr;
};

// "Player" on its circle, and a ball of radius 0.45 (a trigger on a dynamic body) on a rope of
// `restLength` behind it.
inline PlayerWithBall BuildPlayerWithBall(float restLength) {
  using namespace engine;
  GameObject& player = GameObject::Create("Player");
  player.transform.SetPosition(PlayerAt(0));
  player.AddComponent<PlayerMover>();
  GameObject& set = GameObject::Create("Set");
  GameObject& chain = GameObject::Create("Chain", &set.transform);
  chain.AddComponent<Rope>().restLength = restLength;
  chain.AddComponent<RopeAttachment>().SetTarget(player);
  GameObject& ball = GameObject::Create("Ball", &set.transform);
  ball.transform.SetPosition(PlayerAt(0) + Vector2{0, -1});
  auto& brb = ball.AddComponent<Rigidbody2D>();
  brb.gravityScale = 0;
  brb.linearDrag = 0.5f;
  auto& bc = ball.AddComponent<CircleCollider2D>();
  bc.radius = 0.45f;
  bc.isTrigger = true;
  auto& far = chain.AddComponent<RopeAttachment>();
  far.end = RopeAttachment::End::Far;
  far.type = RopeAttachment::Type::Dynamic;
  far.SetTarget(ball);
  return {&player, &ball};
}

}  // namespace benchscene

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace game {

// What a landed hit of the ball shows: a short hit-stop, a burst at the enemy that grows with the
// damage (a heavier one for a kill), a small shake of the camera's position and the damage as a
// number rising from the enemy. A kill that ends a layer or the battle gets none of it: the layer's
// and the win's own slow motion and zoom follow, and nothing is added to them.
class HitFeedback {
 public:
  // Real seconds the battle stands nearly still on a hit and on a kill.
  static constexpr float kStopSeconds = 0.05f;
  static constexpr float kKillStopSeconds = 0.09f;
  // The battle's speed during a hit-stop (not 0, which means "stopped" to every pause check).
  static constexpr float kStopScale = 0.02f;
  // Camera shake: world units per point of damage, at most kShakeMax, for kShakeSeconds.
  static constexpr float kShakePerDamage = 0.07f;
  static constexpr float kShakeMax = 0.2f;
  static constexpr float kShakeSeconds = 0.2f;

  // The player's settings: screen shake and hit-stop on or off (on unless switched off).
  static inline bool shakeOn = true;
  static inline bool hitStopOn = true;

  // A hit of `damage` landed at `at`; `killed` when it took the enemy's last health, `endsLayer`
  // when that kill ends the layer or the battle.
  static void Landed(engine::Vector2 at, float damage, bool killed, bool endsLayer);
  // How big the burst is drawn for a hit (1 for a hit of 1).
  static float BurstScale(float damage, bool killed);
  // The damage as the number shows it: whole numbers bare, others with one decimal ("1.3").
  static std::string DamageText(float damage);
};

// Holds the battle nearly still for a few frames of real time, then gives back the speed in force
// (the slow motion of an injury included). It never acts while the battle is stopped or covered
// (pause, death, an advert), and a new stop during one only lengthens it.
class HitStop : public engine::Component {
 public:
  static void Begin(float realSeconds);
  void Update() override;
  float left() const { return _left; }

 private:
  float _left = 0;
};

// A damage number on the HUD: rises from where the enemy was hit and fades out.
class DamageNumber : public engine::Component {
 public:
  static constexpr float kSeconds = 0.7f;
  static constexpr float kRise = 70;  // canvas units
  engine::Text* text = nullptr;
  engine::Vector2 start;  // canvas units
  void Update() override;

 private:
  float _age = 0;
};

}  // namespace game

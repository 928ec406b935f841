// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class VirtualJoystick;

// A bot that plays a first battle as a new player does, with a thumb on the joystick and nothing
// but the screen to go by (`--player MODEL`):
// - "idle": reads the hint and stands still for the first 5 s, then circles the stick;
// - "circle": circles the stick from the start, one turn in 1 to 2.5 s;
// - "chase": drags the stick towards the nearest enemy it sees, with a person's reaction time
//   (at least 250 ms) and a wobbly aim.
// None of them presses fire. A card choice gets its first card after a moment's reading. Each
// level left, each death and the battle's end go to the log ("Player bot: ..."), so a script can
// count the hearts each fight cost.
class NewPlayerBot : public engine::Component {
 public:
  enum class Model { Idle, Circle, Chase };
  static bool ParseModel(const std::string& name, Model& out);

  Model model = Model::Circle;

  // Where the thumb rests on the input panel (canvas units) and how far it pushes.
  static constexpr engine::Vector2 kThumb{320, 300};
  static constexpr float kPush = 90;
  static constexpr float kIdleFor = 5;
  static constexpr float kMinReaction = 0.25f;

  // The enemies on screen now: every active "Enemy" whose centre the main camera shows.
  static void SeeEnemies(std::vector<engine::Vector2>& out);

  void Start() override;
  void Update() override;

 private:
  struct Sight {
    double at;  // real time
    engine::Vector2 me;
    std::vector<engine::Vector2> enemies;
  };
  engine::Ref<VirtualJoystick> _stick;
  bool _fingerDown = false;
  double _clock = 0;  // real seconds since the battle started
  float _period = 1.5f;
  float _turnWay = 1;
  float _angle = 0;
  float _thumbReach = kPush;
  float _reaction = kMinReaction;
  float _aimSpread = 0.25f;  // radians
  float _aimError = 0;
  double _nextAim = 0;
  engine::Vector2 _aim;
  std::deque<Sight> _sights;
  float _popTimer = 0;
  int _level = -1;
  float _health = -1;
  bool _dead = false;

  void Press(engine::Vector2 dir);
  void Lift();
  void AnswerPops();
  void Report();
};

}  // namespace game

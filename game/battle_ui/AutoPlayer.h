// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/player/ActorController.h"

namespace game {

class VirtualJoystick;
class ChainBall;
}  // namespace game
namespace engine {
class Button;
}  // namespace engine
namespace game {

// The --autoplay bot. It plays as a thumb on the joystick and a finger on the fire button would:
// it circles the nearest enemy a little wider than the chain, which flings the ball wide, and turns
// round now and then so the ball whips back across the enemy; it sidesteps the others, missiles and walls,
// throws when a swing carries the ball straight at an enemy, recalls shortly after, picks the first offered
// card and takes the revive offer. An advert on screen it watches to the end.
class AutoPlayer : public engine::Component {
 public:
  // What the bot sees in one frame (world units).
  struct View {
    engine::Vector2 me;
    std::vector<engine::Vector2> enemies;
    // How much larger than a common enemy each one is (0 when not given): a boss is kept further
    // off, and circled wider so the ball still reaches it.
    std::vector<float> bulk;
    // Which of them stand still (a boss's guns, the gunned boss): they are not expected to close in.
    std::vector<bool> still;
    std::vector<engine::Vector2> missiles;
    // How each missile moves, as seen from one frame to the next (zero when not known yet).
    std::vector<engine::Vector2> missileVel;
    engine::Vector2 arenaHalf{ActorController::kMaxX,
                              ActorController::kMaxY};  // where the character may walk
    engine::Vector2 heading;    // the way the character walks now (zero when standing)
    bool invulnerable = false;  // just hurt: contacts cannot cost a heart for a while
    // Where a telegraphed attack will land: a capsule from a to b of `radius` (a circle when a is
    // b), or, when `half` is given, the path of a box of those half sizes whose centre sits `offset`
    // from a point going from a to b (a sprinter's body), widened by `radius`. A zone `now` is
    // dangerous all along the way (a sprint under way); the others only where the character will
    // stand when they go off (lanes, bomb circles, a sprint's aim).
    struct Zone {
      engine::Vector2 a, b;
      float radius = 0;
      bool now = false;
      engine::Vector2 half{};
      engine::Vector2 offset{};
    };
    std::vector<Zone> zones;
    // Against a target that stands still: run a small circle round `centre` beside it, so that the
    // ball, swung round and round, sweeps through it on every turn.
    struct Spin {
      engine::Vector2 centre;
      float radius = 0;
    };
    std::optional<Spin> spin;
  };

  // How far `p` is outside `z` (negative inside).
  static float ZoneDistance(const View::Zone& z, engine::Vector2 p);
  // The way out of `z` from `p`, the shortest (unit length).
  static engine::Vector2 ZoneEscape(const View::Zone& z, engine::Vector2 p);
  // The zones a player can read on the screen right now: wind-up poses and sprints, lane
  // warnings, bomb circles and bombs.
  // Into `zones` (cleared first).
  static void ReadZones(std::vector<View::Zone>& zones);
  // What the bot fights: every "Enemy", and the gunned boss once its guns are gone.
  static void ReadEnemies(View& view);

  // Circling radius around the target: a little wider than the 2.2 chain, so the character stays
  // out of reach while a whip still brings the ball across the enemy.
  static constexpr float kOrbit = 2.7f;

  // The walking direction (unit length) for a view; `side` is +1 or -1, the way it circles
  // the nearest enemy at about `orbit`.
  static engine::Vector2 ChooseSteer(const View& view, float side, float orbit = kOrbit);

  // The way closest to `wish` that keeps clear of enemies and missiles for the next moments.
  static engine::Vector2 SafestNear(const View& view, engine::Vector2 wish);
  // How close (centre to centre, less their chase) an enemy or missile comes to a run along `dir`.
  static float Clearance(const View& view, engine::Vector2 dir);

  // Where to spin against a target at `target` that stands still, keeping to the side `from` (a
  // unit vector from the target) and inside the arena.
  static View::Spin SpinBeside(engine::Vector2 target, engine::Vector2 from, float bulk,
                               engine::Vector2 arenaHalf);

  // Whether a ball at `ballPos` moving at `ballVel` should be let go now: it must be swinging fast
  // and straight at an enemy close by.
  static bool ShouldThrow(engine::Vector2 ballPos, engine::Vector2 ballVel,
                          const std::vector<engine::Vector2>& enemies);

  // Whether turning round now would swing the ball back across `enemy`: the character circles it
  // near `orbit`, and the ball flies wide, outside the character, and fast.
  static bool ShouldWhip(engine::Vector2 me, engine::Vector2 enemy, engine::Vector2 ballPos,
                         engine::Vector2 ballVel, float orbit = kOrbit);

  void Start() override;
  void Update() override;

  // The steering it chose in the last frame (zero when idle).
  engine::Vector2 lastSteer() const { return _lastSteer; }

 private:
  engine::Vector2 _lastSteer;
  bool _fingerDown = false;
  float _throwTimer = 0;
  float _thrownFor = 0;
  float _popTimer = 0;
  float _side = 1;
  float _sideTimer = 0;
  float _orbit = kOrbit;
  float _whipEvery = 1.2f;
  engine::Ref<VirtualJoystick> _stick;
  engine::Vector2 _spinTarget;  // the still target it spins against
  engine::Vector2 _spinFrom;    // the side of a still target it spins on (zero: none chosen yet)
  // Where each missile was in the last frame, by object, to see how it moves.
  std::vector<std::pair<uint64_t, engine::Vector2>> _missilesSeen, _missilesSeenNow;
  // Kept from frame to frame for their capacity: a steady frame allocates nothing.
  View _view;
  std::vector<ChainBall*> _balls;
  std::vector<engine::Button*> _choices;

  void Steer(engine::Vector2 dir);
  void Release();
  void AnswerPops();
  void Fire(const std::vector<ChainBall*>& balls);
  void PickSide(const View& view);
  void SeeMissiles(View& view);
};

}  // namespace game

// SPDX-License-Identifier: MIT
// How the flail swings for a thumb that circles the joystick: the real player (its template, its
// walking speed, its chain-and-ball set) in the real arena, steered by a thumb that turns round the
// stick's centre at full tilt, one turn in T seconds, from a standing start with the ball hanging
// where the set puts it. Printed for each pace and each way round:
//   - the ball's distance from the character, as a share of the chain's length, at the end of each
//     of the first four turns (the least over that turn's last half);
//   - the turns until the ball stays at 80 % of the chain's length or more for a whole half turn;
//   - over turns 3 to 6: the least and the mean distance, and how far round the character the ball
//     went per turn of the thumb (1.0: it orbits with the thumb; 0: it trails behind);
//   - how many of 24 still targets set round the character at 1.6 to 2.4 units the ball struck
//     during turns 3 to 6 (the sweep: each target is an enemy coming within reach).
// Plain program: `build/release/bench/OrbitBench [--csv]`. To try other values without a rebuild,
// ORBIT_DRAG (the ball's linear drag), ORBIT_LEN (the chain's length), ORBIT_GRIP and ORBIT_FROM (the
// slack chain's grip) and ORBIT_SPEED (the walking speed) override the template's.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content/battle/BattleArena.h"
#include "content/player/PlayerContent.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rope/Rope.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "game/foundation/SingletonResets.h"
#include "game/player/ActorController.h"
#include "game/player/ChainBall.h"
#include "game/player/PlayerManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kTwoPi = 6.2831853f;

struct Result {
  float endOfTurn[4] = {};
  int turnsTo80 = -1;  // half turns, -1: never within 8 turns
  float minLate = 1e9f, meanLate = 0, orbitRate = 0;
  int struck = 0;
};

float Wrap(float a) {
  while (a > 3.14159265f) a -= kTwoPi;
  while (a < -3.14159265f) a += kTwoPi;
  return a;
}

float Env(const char* name, float fallback) {
  const char* v = std::getenv(name);
  return v ? std::strtof(v, nullptr) : fallback;
}

// period 0: walk straight (along startAngle) for 1.6 s, then stand for 3 s; endOfTurn[0] and [1] are
// the ball's distance at the end of each, as a share of the chain.
Result Run(float period, float way, float startAngle) {
  World::Get().Reset();
  game::SingletonResets::ResetAll();
  SceneManager::Reset();
  Time::Reset();
  Physics2D::Reset();
  Physics2D::ResetSettings();
  Timers::Clear();
  Random::Seed(3);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt(game::PrefKeys::PlayerHp, 2);
  PlayerPrefs::SetFloat(game::PrefKeys::PlayerDamage, 1);
  auto& skins = game::SkinDataContainer::Instance().DataSavesDic;
  skins.clear();
  skins.Set("11", {std::string("11"), true, 1});
  skins.Set("21", {std::string("21"), true, 2});
  battlearena::BuildField();
  GameObject& player = playercontent::BuildPlayer();
  FrameLoop loop;
  loop.Step(kFrame);  // starts: the first chain-ball set
  auto* pm = player.GetComponent<game::PlayerManager>();
  auto* ac = player.GetComponent<game::ActorController>();
  std::vector<game::ChainBall*> balls;
  pm->Balls(balls);
  if (balls.empty()) {
    std::fprintf(stderr, "no ball\n");
    return {};
  }
  game::ChainBall* ball = balls[0];
  if (auto* rb = ball->GetComponent<Rigidbody2D>()) rb->linearDrag = Env("ORBIT_DRAG", rb->linearDrag);
  if (ball->rope) {
    ball->rope->restLength = Env("ORBIT_LEN", ball->rope->restLength);
    ball->rope->slackGrip = Env("ORBIT_GRIP", ball->rope->slackGrip);
    ball->rope->slackFrom = Env("ORBIT_FROM", ball->rope->slackFrom);
    ball->rope->slackGripSpeed = Env("ORBIT_GRIP_SPEED", ball->rope->slackGripSpeed);
  }
  ac->moveSpeed = Env("ORBIT_SPEED", ac->moveSpeed);
  const float chain = ball->rope ? ball->rope->restLength : 2.2f;

  Result r;
  if (period <= 0) {
    for (int f = 0; f < 276; ++f) {
      ac->moveDir = f < 96 ? Vector2{std::cos(startAngle), std::sin(startAngle)} : Vector2{};
      loop.Step(kFrame);
      float share = Vector2::Distance(ball->transform().position(), player.transform.position()) / chain;
      if (f == 95) r.endOfTurn[0] = share;
      if (f == 275) r.endOfTurn[1] = share;
    }
    return r;
  }
  const int perTurn = static_cast<int>(std::lround(period / kFrame));
  const int turns = 8;
  float thumb = startAngle;
  float minHalf = 1e9f;
  int halfIndex = 0;
  float lastBallAngle = 0, swept = 0;
  bool haveAngle = false;
  double sum = 0;
  int samples = 0;
  std::vector<Vector2> targets;
  std::vector<bool> hit(24, false);
  for (int f = 0; f < turns * perTurn; ++f) {
    thumb += way * kTwoPi / static_cast<float>(perTurn);
    ac->moveDir = {std::cos(thumb), std::sin(thumb)};
    loop.Step(kFrame);
    Vector2 me = player.transform.position();
    Vector2 b = ball->transform().position();
    Vector2 rel = b - me;
    float share = rel.Magnitude() / chain;
    int turn = f / perTurn;
    bool lateHalf = (f % perTurn) >= perTurn / 2;
    if (turn < 4 && lateHalf)
      r.endOfTurn[turn] = (f % perTurn == perTurn / 2) ? share : std::min(r.endOfTurn[turn], share);
    minHalf = std::min(minHalf, share);
    if ((f + 1) % (perTurn / 2) == 0) {
      ++halfIndex;
      if (r.turnsTo80 < 0 && minHalf >= 0.8f) r.turnsTo80 = halfIndex;
      minHalf = 1e9f;
    }
    float ang = std::atan2(rel.y, rel.x);
    if (turn >= 2 && turn < 6) {
      if (haveAngle) swept += way * Wrap(ang - lastBallAngle);
      r.minLate = std::min(r.minLate, share);
      sum += share;
      ++samples;
      if (targets.empty())
        for (int k = 0; k < 24; ++k) {
          float a = kTwoPi * static_cast<float>(k) / 24;
          float d = 1.6f + 0.8f * static_cast<float>(k % 3) / 2;
          targets.push_back(Vector2{std::cos(a), std::sin(a)} * d);
        }
      // Targets ride with the character (an enemy keeps pace with it), as offsets from it.
      for (int k = 0; k < 24; ++k)
        if (Vector2::Distance(b, me + targets[k]) < 0.4f + 0.4f) hit[k] = true;
    }
    lastBallAngle = ang;
    haveAngle = true;
  }
  r.meanLate = samples ? static_cast<float>(sum / samples) : 0;
  r.orbitRate = swept / (kTwoPi * 4);
  for (bool h : hit) r.struck += h;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  bool csv = argc > 1 && std::strcmp(argv[1], "--csv") == 0;
  Debug::SetQuiet(true);
  Resources::SetRoot(FLAIL_ASSETS_DIR);
  if (!csv)
    std::printf(
        "| turn | way | ball at end of turns 1-4 (share of chain) | half turns to >=80 %% | turns 3-6: "
        "least, mean | "
        "orbit per thumb turn | targets struck of 24 |\n|---|---|---|---|---|---|---|\n");
  for (float period : {1.0f, 1.5f, 2.0f, 2.5f})
    for (float way : {1.f, -1.f})
      for (float start : {0.f, 1.5708f, 3.14159f, 4.71239f}) {
        Result r = Run(period, way, start);
        if (csv) {
          std::printf("%.1f,%d,%.2f,%.2f,%.2f,%.2f,%d,%.2f,%.2f,%.2f,%d\n", period, static_cast<int>(way),
                      r.endOfTurn[0], r.endOfTurn[1], r.endOfTurn[2], r.endOfTurn[3], r.turnsTo80, r.minLate,
                      r.meanLate, r.orbitRate, r.struck);
          continue;
        }
        char to80[16];
        if (r.turnsTo80 < 0)
          std::snprintf(to80, sizeof to80, "never");
        else
          std::snprintf(to80, sizeof to80, "%d", r.turnsTo80);
        std::printf("| %.1f s | %s %.0f | %.2f %.2f %.2f %.2f | %s | %.2f, %.2f | %.2f | %d |\n", period,
                    way > 0 ? "anticlockwise" : "clockwise", start * 57.3f, r.endOfTurn[0], r.endOfTurn[1],
                    r.endOfTurn[2], r.endOfTurn[3], to80, r.minLate, r.meanLate, r.orbitRate, r.struck);
      }
  Result walk = Run(0, 1, 0);
  std::printf("%swalking straight for 1.6 s: the ball trails at %.2f of the chain; standing 3 s more: %.2f\n",
              csv ? "# " : "\n", walk.endOfTurn[0], walk.endOfTurn[1]);
  return 0;
}

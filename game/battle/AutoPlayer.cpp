#include "game/battle/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/battle_ui/HudManager.h"
#include "game/player/ActorController.h"
#include "game/player/ChainBall.h"
#include "game/player/PlayerManager.h"
#include "game/player/VirtualJoystick.h"

namespace game {

namespace {
// How far beside an enemy the bot passes, and how close it lets one come.
constexpr float kPassOffset = 2.5f;
constexpr float kTooClose = 1.7f;
// Where the bot's thumb rests on the input panel, and how far it pushes the stick.
constexpr engine::Vector2 kThumb{320, 300};
constexpr float kPush = 90;

engine::GameObject* Nearest(const std::vector<engine::GameObject*>& objs, engine::Vector2 from, float* dist) {
  engine::GameObject* best = nullptr;
  float bestD = 1e9f;
  for (engine::GameObject* o : objs) {
    if (!o->activeInHierarchy()) continue;
    float d = engine::Vector2::Distance(o->transform.position(), from);
    if (d < bestD) {
      bestD = d;
      best = o;
    }
  }
  if (dist) *dist = bestD;
  return best;
}
}  // namespace

void AutoPlayer::Update() {
  PickCard();
  if (engine::Time::timeScale == 0) {
    Release();
    return;
  }
  engine::GameObject* playerObj = engine::GameObject::Find("Player");
  if (!playerObj) return;
  auto* pm = playerObj->GetComponent<PlayerManager>();
  if (pm && !pm->isAlive) {
    Release();
    return;
  }
  engine::Vector2 me = playerObj->transform.position();

  float enemyDist = 0;
  engine::GameObject* enemy = Nearest(engine::GameObject::FindGameObjectsWithTag("Enemy"), me, &enemyDist);
  float missileDist = 0;
  engine::GameObject* missile = Nearest(engine::GameObject::FindGameObjectsWithTag("MagicMissle"), me, &missileDist);

  engine::Vector2 steer;
  if (enemy) {
    engine::Vector2 ePos = enemy->transform.position();
    engine::Vector2 toEnemy = ePos - me;
    engine::Vector2 radial = toEnemy.Normalized();
    engine::Vector2 side{-radial.y * _side, radial.x * _side};
    if ((pm && pm->isInjured()) || enemyDist < kTooClose) {
      steer = -radial + side * 0.6f;  // hurt or cornered: back off
    } else {
      // Drag the ball through the enemy: run to a point past the enemy on the line from the
      // ball through it, a little to one side so the character itself slips by.
      engine::Vector2 ball = me;
      if (pm)
        if (auto bs = pm->Balls(); !bs.empty()) ball = bs.front()->transform().position();
      engine::Vector2 line = (ePos - ball).Normalized();
      engine::Vector2 perp{-line.y, line.x};
      if (engine::Vector2::Dot(perp, me - ePos) < 0) perp = -perp;
      engine::Vector2 aim = ePos + line * kPassOffset + perp * 1.5f;
      steer = aim - me;
    }
  } else {
    // Nothing to fight: wander a slow circle so the ball keeps swinging.
    float t = static_cast<float>(engine::Time::time);
    steer = engine::Vector2{std::cos(t * 0.7f), std::sin(t * 0.7f)} - me * 0.15f;
  }
  if (missile && missileDist < 2.5f) {
    engine::Vector2 away = (me - missile->transform.position()).Normalized();
    steer += away * 2.f;
  }
  // Stay off the walls.
  if (std::fabs(me.x) > 8.5f) steer.x -= std::copysign(1.5f, me.x);
  if (std::fabs(me.y) > 5.5f) steer.y -= std::copysign(1.5f, me.y);
  Steer(steer.Normalized());

  // Throw when an enemy is near and the ball is on the chain; recall it a moment later.
  _throwTimer += engine::Time::deltaTime;
  std::vector<ChainBall*> balls = pm ? pm->Balls() : std::vector<ChainBall*>{};
  bool thrown = std::any_of(balls.begin(), balls.end(), [](ChainBall* b) { return b->isAttack(); });
  bool fire = false;
  if (!thrown && enemy && _throwTimer > 1.2f) {
    for (ChainBall* b : balls) {
      engine::Vector2 bp = b->transform().position();
      engine::Vector2 v = b->GetComponent<engine::Rigidbody2D>() ? b->GetComponent<engine::Rigidbody2D>()->velocity()
                                                                : engine::Vector2{};
      engine::Vector2 toE = enemy->transform.position() - bp;
      // Let go when the swing carries the ball straight at an enemy a few units off.
      if (v.Magnitude() > 3.f && toE.Magnitude() < 4.5f && engine::Vector2::Dot(v.Normalized(), toE.Normalized()) > 0.85f)
        fire = true;
    }
  }
  if (thrown && _throwTimer > 0.8f) fire = true;
  if (fire) {
    _throwTimer = 0;
    if (auto* hud = engine::FindObjectOfType<HudManager>())
      hud->Fire();
    else
      for (ChainBall* b : balls) b->FireControl();
  }
}

void AutoPlayer::Steer(engine::Vector2 dir) {
  _lastSteer = dir;
  if (!_stick) _stick = engine::FindObjectOfType<VirtualJoystick>();
  if (VirtualJoystick* stick = _stick.get()) {
    if (!_fingerDown) {
      stick->PointerDown(kThumb);
      _fingerDown = true;
    }
    stick->Drag(stick->bgPos() + dir * kPush);
    return;
  }
  // No HUD: the keyboard-less fallback steers the character's controller directly.
  if (engine::GameObject* p = engine::GameObject::Find("Player"))
    if (auto* ac = p->GetComponent<ActorController>()) ac->moveDir = dir;
}

void AutoPlayer::Release() {
  if (_fingerDown) {
    if (VirtualJoystick* stick = _stick.get()) stick->PointerUp();
    _fingerDown = false;
  }
  _lastSteer = {};
}

void AutoPlayer::PickCard() {
  engine::GameObject* pop = engine::GameObject::Find("Canvas/Pop/ChooseCardPop(Clone)");
  if (!pop) {
    _cardTimer = 0;
    return;
  }
  // Give the pop-up a moment to lay out its cards, as a player would look before tapping.
  _cardTimer += engine::Time::unscaledDeltaTime;
  if (_cardTimer < 0.8f) return;
  for (engine::Button* b : pop->GetComponentsInChildren<engine::Button>()) {
    if (!b->interactable) continue;
    _cardTimer = 0;
    b->onClick.Invoke();
    return;
  }
}

}  // namespace game

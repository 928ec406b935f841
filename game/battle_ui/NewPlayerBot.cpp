// SPDX-License-Identifier: MIT
#include "game/battle_ui/NewPlayerBot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/battle/GameStateManager.h"
#include "game/battle_ui/CardSlot.h"
#include "game/player/PlayerManager.h"
#include "game/player/VirtualJoystick.h"

namespace game {

namespace {
using engine::Vector2;

// Plays a battle by dragging the on-screen joystick and clicking pop-up buttons, and logs the
// player's health as levels pass. Each Update reports first, then answers pop-ups, and only then
// steers, so the first two still run while time is frozen or the player is dead. Idle and circle
// turn the stick by an angle; chase queues what it sees and acts on a sight one reaction time old.
// Press and Lift share _fingerDown, so a held thumb is not pressed twice.
constexpr float kTwoPi = 6.2831853f;
// How long a new player looks at the card choice before tapping a card.
constexpr float kCardLook = 2.0f;
// How often the chasing thumb's aim drifts to a new error.
constexpr float kAimEvery = 0.4f;

// Turns v by a radians: (1, 0) by a quarter turn gives (0, 1).
Vector2 Rotated(Vector2 v, float a) {
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// An unknown name returns false and leaves out untouched; case matters.
bool NewPlayerBot::ParseModel(const std::string& name, Model& out) {
  if (name == "idle")
    out = Model::Idle;
  else if (name == "circle")
    out = Model::Circle;
  else if (name == "chase")
    out = Model::Chase;
  else
    return false;
  return true;
}

// The results are world positions; pixels serve only for the test against the screen, whose edges
// count as inside. With no main camera the list comes back empty.
void NewPlayerBot::SeeEnemies(std::vector<Vector2>& out) {
  out.clear();
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  Vector2 screen = engine::Camera::screenSize();
  static std::vector<engine::GameObject*> tagged;
  engine::GameObject::FindGameObjectsWithTag("Enemy", tagged);
  for (engine::GameObject* o : tagged) {
    if (!o->activeInHierarchy()) continue;
    Vector2 at = o->transform.position();
    Vector2 px = cam->WorldToScreenPoint(at);
    if (px.x >= 0 && px.y >= 0 && px.x <= screen.x && px.y <= screen.y) out.push_back(at);
  }
}

void NewPlayerBot::Start() {
  // Each seed is another person: another pace, way round, reach, reaction time and steadiness.
  _period = engine::Random::Range(1.0f, 2.5f);
  _turnWay = engine::Random::Value() < 0.5f ? 1.f : -1.f;
  _angle = engine::Random::Range(0.f, kTwoPi);
  _thumbReach = engine::Random::Range(50.f, 110.f);
  _reaction = engine::Random::Range(kMinReaction, 0.45f);
  _aimSpread = engine::Random::Range(0.15f, 0.45f);
  // The order must match enum Model, whose value is the index.
  const char* names[] = {"idle", "circle", "chase"};
  engine::Debug::Log(std::string("Player bot: ") + names[static_cast<int>(model)] + ", a turn in " +
                     std::to_string(_period) + " s, reaction " + std::to_string(_reaction) + " s");
}

// The joystick is looked up on first need, and without one nothing is pressed. The pointer goes
// down once; later calls only move it, to _thumbReach from bgPos() along dir.
void NewPlayerBot::Press(Vector2 dir) {
  if (!_stick) _stick = engine::FindObjectOfType<VirtualJoystick>();
  VirtualJoystick* stick = _stick.get();
  if (!stick) return;
  if (!_fingerDown) {
    stick->PointerDown(kThumb);
    _fingerDown = true;
  }
  stick->Drag(stick->bgPos() + dir * _thumbReach);
}

void NewPlayerBot::Lift() {
  if (_fingerDown) {
    if (VirtualJoystick* stick = _stick.get()) stick->PointerUp();
    _fingerDown = false;
  }
}

void NewPlayerBot::Report() {
  auto* gsm = GameStateManager::Registered();
  engine::GameObject* playerObj = engine::GameObject::Find("Player");
  auto* pm = playerObj ? playerObj->GetComponent<PlayerManager>() : nullptr;
  if (!gsm || !gsm->lvModel || !pm || !pm->roleModel) return;
  int level = gsm->lvModel->Id();
  float health = pm->roleModel->Health;
  // The first reading only sets the baseline: starting at health 5 and leaving the level at 3 logs
  // a loss of 2.
  if (_level < 0) {
    _level = level;
    _health = health;
    engine::Debug::Log("Player bot: level " + std::to_string(level) + " with health " +
                       std::to_string(health));
  }
  if (level != _level) {
    engine::Debug::Log("Player bot: left level " + std::to_string(_level) + " with health " +
                       std::to_string(health) + " (lost " + std::to_string(_health - health) + ")");
    _level = level;
    _health = health;
  }
  if (!pm->isAlive && !_dead) {
    _dead = true;
    engine::Debug::Log("Player bot: died at level " + std::to_string(level));
  }
}

void NewPlayerBot::Update() {
  Report();
  AnswerPops();
  float dt = engine::Time::unscaledDeltaTime;
  if (engine::Time::timeScale == 0 || _dead) {
    Lift();
    return;
  }
  // Frozen or dead frames add nothing, so the idle wait and the age of sights leave them out.
  _clock += dt;
  engine::GameObject* playerObj = engine::GameObject::Find("Player");
  if (!playerObj) return;

  if (model == Model::Idle && _clock < kIdleFor) return;
  if (model != Model::Chase) {
    // With a period of 2 s, a 0.02 s frame adds about 0.063 rad, so 100 frames make a full turn.
    _angle += _turnWay * kTwoPi / _period * dt;
    Press({std::cos(_angle), std::sin(_angle)});
    return;
  }

  // What the eye took in a reaction time ago is what the thumb acts on now.
  Sight now{_clock, playerObj->transform.position(), {}};
  SeeEnemies(now.enemies);
  // After the push, the oldest sight is dropped while the next one is also old enough. At clock
  // 10.0 with reaction 0.3 the limit is 9.7: of sights at 9.6, 9.68 and 9.72 the first goes, and
  // 9.68 is used.
  _sights.push_back(std::move(now));
  while (_sights.size() > 1 && _sights[1].at <= _clock - _reaction) _sights.pop_front();
  const Sight& seen = _sights.front();
  if (seen.at > _clock - _reaction) return;  // nothing seen long enough ago yet
  if (_clock >= _nextAim) {
    // A sum of uniforms: mostly small errors, now and then a wide one.
    _aimError = _aimSpread * (engine::Random::Range(-1.f, 1.f) + engine::Random::Range(-1.f, 1.f));
    _nextAim = _clock + kAimEvery;
  }
  int best = -1;
  float bestD = 1e9f;
  for (int i = 0; i < static_cast<int>(seen.enemies.size()); ++i) {
    float d = Vector2::Distance(seen.enemies[i], seen.me);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  // No enemy was seen, or one is practically on top of the player; leaving here also keeps the
  // division below away from zero.
  if (best < 0 || bestD < 0.05f) {
    Lift();
    return;
  }
  Vector2 to = (seen.enemies[best] - seen.me) / bestD;
  Press(Rotated(to, _aimError));
}

void NewPlayerBot::AnswerPops() {
  // The card choice: the first card. The revive offer: its big button, as a player who wants to
  // see the end of the first battle takes it.
  static std::vector<CardSlot*> slots;
  static std::vector<engine::Button*> buttons;
  buttons.clear();
  if (engine::GameObject* cards = engine::GameObject::Find("Canvas/Pop/ChooseCardPop(Clone)")) {
    cards->GetComponentsInChildren<CardSlot>(slots);
    for (CardSlot* slot : slots)
      if (engine::Button* b = slot->btn.get()) buttons.push_back(b);
  } else if (engine::GameObject* revive = engine::GameObject::Find("Canvas/Pop/ItemUsePop(Clone)")) {
    revive->GetComponentsInChildren<engine::Button>(buttons);
    std::erase_if(buttons, [](engine::Button* b) { return b->gameObject().name != "UseBtn"; });
  }
  if (buttons.empty()) {
    _popTimer = 0;
    return;
  }
  _popTimer += engine::Time::unscaledDeltaTime;
  if (_popTimer < kCardLook) return;
  // If no button is interactable yet the timer stays full, so the first to become so is clicked
  // without another wait.
  for (engine::Button* b : buttons)
    if (b->interactable) {
      _popTimer = 0;
      b->onClick.Invoke();
      // A click made while dead counts as the revive; clearing _dead lets Update steer again and
      // Report log a later death.
      if (_dead) {
        _dead = false;
        engine::Debug::Log("Player bot: revived");
      }
      return;
    }
}

}  // namespace game

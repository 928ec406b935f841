// SPDX-License-Identifier: MIT
#include "game/battle/FieldManager.h"

#include "engine/io/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {

using engine::SpriteRenderer;
using engine::Vector2;

// Dims the arena's background and shakes its transform. Start saves the background colour that
// BgColorRecover puts back, so it has to run before any dimming. ShakeField starts a coroutine
// that moves the arena a little each frame.
void FieldManager::Start() {
  if (bg)
    if (auto* r = bg->GetComponent<SpriteRenderer>()) _color = r->color;
}

void FieldManager::ChangeBgColor() {
  if (bg)
    if (auto* r = bg->GetComponent<SpriteRenderer>()) r->color = {0.5f, 0.5f, 0.5f, 1};
}

void FieldManager::BgColorRecover() {
  if (bg)
    if (auto* r = bg->GetComponent<SpriteRenderer>()) r->color = _color;
}

void FieldManager::ShakeField() {
  StartCoroutine(Shake());
}

engine::Routine FieldManager::Shake() {
  engine::Transform& t = transform();
  Vector2 origin = t.localPosition;
  float elapsed = 0;
  while (elapsed < ShakeTime) {
    // A point inside the unit sphere; only its x and y move the flat arena.
    float x, y, z;
    // Points outside the unit sphere are thrown away and drawn again, which spreads the directions
    // evenly.
    do {
      x = engine::Random::Range(-1.f, 1.f);
      y = engine::Random::Range(-1.f, 1.f);
      z = engine::Random::Range(-1.f, 1.f);
    } while (x * x + y * y + z * z > 1);
    Vector2 target{origin.x + x * ShakeAmount, origin.y + y * ShakeAmount};
    // At 60 frames a second and speed 3, each frame covers 5% of the way to its target.
    t.localPosition = Vector2::Lerp(t.localPosition, target, ShakeSpeed * engine::Time::deltaTime);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
  }
  // The steps leave an offset behind, so the start position is restored outright.
  t.localPosition = origin;
}

}  // namespace game

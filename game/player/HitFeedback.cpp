// SPDX-License-Identifier: MIT
#include "game/player/HitFeedback.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/foundation/TimeScale.h"
#include "game/progress/PlayerSettings.h"

namespace game {

// Turns one landed hit into feedback: Landed starts the hit-stop, shakes the camera and puts a
// DamageNumber on the HUD, while BurstScale and DamageText turn damage into a size and a label.
// HitStop writes the engine clock directly and gives it back in Update; DamageNumber then moves,
// fades and destroys itself. Both count unscaled time, since the slowed clock would stretch them.
// The burst size is clamped before the kill factor, so damage 4 gives 1.6 and a kill with it 2.4.
float HitFeedback::BurstScale(float damage, bool killed) {
  float s = std::clamp(0.8f + 0.2f * damage, 0.8f, 1.6f);
  return killed ? s * 1.5f : s;
}

std::string HitFeedback::DamageText(float damage) {
  char buf[32];
  float whole = std::round(damage);
  // Catches values that "%.1f" would print with a bare zero: 2.96 is shown as "3", not "3.0",
  // while 1.3 keeps its decimal.
  if (std::fabs(damage - whole) < 0.05f)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(whole));
  else
    std::snprintf(buf, sizeof buf, "%.1f", damage);
  return buf;
}

void HitFeedback::Landed(engine::Vector2 at, float damage, bool killed, bool endsLayer) {
  if (endsLayer) return;
  if (hitStopOn && PlayerSettings::Instance().HitStop())
    HitStop::Begin(killed ? kKillStopSeconds : kStopSeconds);
  // A hit of 1 shakes by 0.07; a kill with 2 would give 0.224 and is held at 0.2.
  if (shakeOn && PlayerSettings::Instance().ScreenShake())
    if (engine::VirtualCamera* cam = engine::VirtualCamera::live())
      cam->Shake(std::min(kShakeMax, kShakePerDamage * damage * (killed ? 1.6f : 1.f)), kShakeSeconds);

  // The number goes on the HUD, over the point of the hit.
  engine::GameObject* hud = engine::GameObject::Find("Canvas/Hud");
  engine::Camera* cam = engine::Camera::main();
  if (!hud || !cam) return;
  engine::Vector2 px = cam->WorldToScreenPoint(at);
  engine::Vector2 screen = engine::Camera::screenSize();
  // Guards the division below against a screen without height.
  if (!(screen.y > 0)) return;
  // Pixels become canvas units by height alone: on a screen twice the reference height,
  // coordinates are halved.
  engine::Vector2 canvas = px * (engine::Screen::kReferenceHeight / screen.y);
  engine::GameObject& go = engine::GameObject::Create("DamageNumber", &hud->transform);
  auto& rt = go.AddComponent<engine::RectTransform>();
  rt.Place({0, 0}, canvas + engine::Vector2{0, 40}, {200, 80});
  auto& text = go.AddComponent<engine::Text>();
  text.text = DamageText(damage);
  text.fontSize = killed ? 58 : 46;
  text.bold = true;
  text.color = killed ? engine::Color::Hex(0xffd34d) : engine::Color::White();
  text.outlineWidth = 3;
  text.outlineColor = engine::Color::Hex(0x3a1a12);
  auto& n = go.AddComponent<DamageNumber>();
  n.text = &text;
  n.start = canvas + engine::Vector2{0, 40};
}

void HitStop::Begin(float realSeconds) {
  if (!(realSeconds > 0) || TimeScale::Stopped() || TimeScale::Covered()) return;
  engine::GameObject* go = engine::GameObject::Find("HitStop");
  if (!go) go = &engine::GameObject::Create("HitStop");
  HitStop* stop = go->GetComponent<HitStop>();
  if (!stop) stop = &go->AddComponent<HitStop>();
  // The longer stop wins: a hit of 0.05 s during a kill's remaining 0.08 s leaves 0.08 s.
  stop->_left = std::max(stop->_left, realSeconds);
  engine::Time::timeScale = HitFeedback::kStopScale;
}

void HitStop::Update() {
  if (_left <= 0) return;
  // Scaled time would run at 0.02 here and turn a stop of 0.05 s into 2.5 s.
  _left -= engine::Time::unscaledDeltaTime;
  if (_left > 0) return;
  _left = 0;
  // Only our own near-stop is undone: a pause, a death or an advert that came meanwhile keeps
  // its stop, and a slow motion asked for meanwhile is what is in force now.
  if (TimeScale::Stopped() || TimeScale::Covered()) return;
  // Exact float comparison works because Begin stored this same constant.
  if (engine::Time::timeScale == HitFeedback::kStopScale) engine::Time::timeScale = TimeScale::InForce();
}

void DamageNumber::Update() {
  _age += engine::Time::unscaledDeltaTime;
  float t = std::min(1.f, _age / kSeconds);
  // Eases out, fast first and slow at the end: halfway through its life the number has already
  // risen 52.5 of 70 units.
  if (auto* rt = GetComponent<engine::RectTransform>())
    rt->Place({0, 0}, start + engine::Vector2{0, kRise * (1 - (1 - t) * (1 - t))}, {200, 80});
  if (text) {
    // Opaque for the first 60% of its life, then linear: t = 0.8 gives alpha 0.5.
    float alpha = t < 0.6f ? 1.f : 1.f - (t - 0.6f) / 0.4f;
    text->color = text->color.WithAlpha(alpha);
    text->outlineColor = text->outlineColor.WithAlpha(alpha);
  }
  if (t >= 1) engine::Destroy(gameObject());
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Moves camera rigs each frame and lets one of them drive the main Camera. LateUpdate takes the
// last shake off the position, moves towards the target, clamps to the bounds and adds a new
// shake; the rig that live() picks then copies its position and lens to the camera. The
// constructor and destructor keep the registry that live() searches, and OnEnable hands out the
// serials that break its ties.
unsigned long g_enableCounter = 0;

float ClampAxis(float centre, float half, float lo, float size) {
  // Centring also keeps std::clamp's low limit from passing its high one. With lo 0 and size 10,
  // half 6 gives 5, while half 2 allows 2 to 8.
  if (2 * half >= size) return lo + size / 2;
  return std::clamp(centre, lo + half, lo + size - half);
}
}  // namespace

VirtualCamera::VirtualCamera() {
  Registry<VirtualCamera>::Add(this);
}

VirtualCamera::~VirtualCamera() {
  Registry<VirtualCamera>::Remove(this);
}

void VirtualCamera::OnEnable() {
  _enableSerial = ++g_enableCounter;
}

Vector2 VirtualCamera::Target() const {
  if (GameObject* f = follow.get()) return f->transform.position() + followOffset;
  return transform().position();
}

Vector2 VirtualCamera::ClampToBounds(Vector2 centre, float aspect) const {
  if (!bounds) return centre;
  float halfH = std::max(lensOrthoSize, 0.f);
  float halfW = halfH * aspect;
  return {ClampAxis(centre.x, halfW, bounds->x, bounds->width),
          ClampAxis(centre.y, halfH, bounds->y, bounds->height)};
}

void VirtualCamera::SnapToTarget() {
  transform().SetPosition(ClampToBounds(Target(), Camera::screenSize().x / Camera::screenSize().y));
}

void VirtualCamera::Shake(float amplitude, float seconds) {
  if (!(amplitude > 0) || !(seconds > 0)) return;
  // What the running shake has left: amplitude 2 with 1 of 4 seconds to go counts as 0.5.
  float now = _shakeSeconds > 0 ? _shakeAmplitude * _shakeLeft / _shakeSeconds : 0;
  if (amplitude < now) return;
  _shakeAmplitude = amplitude;
  _shakeSeconds = _shakeLeft = seconds;
}

void VirtualCamera::LateUpdate() {
  Vector2 pos = transform().position() - _shake;
  Vector2 target = follow.get() ? Target() : pos;
  if (damping > 0) {
    // When deltaTime equals damping this is 1 - e^-3, about 0.95.
    float t = 1 - std::exp(-3 * Time::deltaTime / damping);
    target = pos + (target - pos) * t;
  }
  Vector2 s = Camera::screenSize();
  _shake = {};
  if (_shakeLeft > 0) {
    _shakeLeft = std::max(0.f, _shakeLeft - Time::unscaledDeltaTime);
    float a = _shakeAmplitude * _shakeLeft / _shakeSeconds;
    auto next = [this] {
      _shakeSeed = _shakeSeed * 1664525u + 1013904223u;
      // The upper 24 bits fit a float exactly, giving -1 up to but not including 1.
      return static_cast<float>(_shakeSeed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    };
    _shake = Vector2{next(), next()} * a;
  }
  transform().SetPosition(ClampToBounds(target, s.x / s.y) + _shake);
  if (live() == this) ApplyToMain();
}

VirtualCamera* VirtualCamera::live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : Registry<VirtualCamera>::All()) {
    if (!v->isActiveAndEnabled() || v->destroyRequested()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->_enableSerial > best->_enableSerial))
      best = v;
  }
  return best;
}

bool VirtualCamera::ApplyToMain() {
  VirtualCamera* v = live();
  Camera* cam = Camera::main();
  if (!v || !cam) return false;
  cam->transform().SetPosition(v->transform().position());
  cam->orthographicSize = v->lensOrthoSize;
  return true;
}

}  // namespace engine

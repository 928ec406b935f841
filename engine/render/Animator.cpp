// SPDX-License-Identifier: MIT
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// A frame's start time computed from float seconds can land a hair early or late.
constexpr double kFrameEpsilon = 1e-4;
// One advance never enters more frames than this (a huge step on a fast clip).
constexpr long kMaxFramesPerAdvance = 4096;
}  // namespace

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a: the same id in every run
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return int(h);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  _controller = std::move(controller);
  // Bound at once on a live animator; otherwise when it is first enabled, so a template's events
  // do not fire while it is being built.
  if (isActiveAndEnabled())
    Rebind();
  else
    _bound = false;
}

void Animator::Rebind() {
  _bound = true;
  // The same controller again (an object shown once more) resets its parameters in place.
  if (_paramsOf != _controller.get()) {
    _params.clear();
    _paramsOf = _controller.get();
  } else {
    // Ids added by SetBool stay in the map but read false, as an unknown id does; declared
    // parameters get their defaults below.
    for (auto& [id, value] : _params) value = false;
  }
  _state.clear();
  _time = 0;
  _abs = 0;
  if (!_controller) return;
  for (auto& p : _controller->parameters) _params[StringToHash(p.name)] = p.defaultValue;
  std::string def = _controller->defaultState;
  if (!_controller->FindState(def) && !_controller->states.empty()) def = _controller->states.front().name;
  if (!def.empty()) Enter(def, 0);
}

void Animator::SetBool(int id, bool value) {
  _params[id] = value;
}

bool Animator::GetBool(int id) const {
  auto it = _params.find(id);
  return it != _params.end() && it->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!_controller || !_controller->FindState(state)) {
    Debug::LogWarning("Animator on " + gameObject().name + ": no state " + std::string(state));
    return;
  }
  const AnimationClip* c = _controller->FindState(state)->clip.get();
  float len = c ? c->length() : 0;
  // The fraction becomes seconds: 0.5 of a 6-frame clip at 12 fps hands Enter 0.25.
  Enter(std::string(state), std::clamp(normalizedTime, 0.f, 1.f) * len);
}

const AnimationClip* Animator::clip() const {
  if (!_controller || _state.empty()) return nullptr;
  const auto* s = _controller->FindState(_state);
  return s ? s->clip.get() : nullptr;
}

int Animator::currentFrame() const {
  const AnimationClip* c = clip();
  if (!c || c->frames.empty()) return -1;
  long n = c->frameCount();
  // _abs counts on through the loops: with 6 frames, 14 shows frame 2 of a looping clip, while a
  // one-shot clip at 6 stays on frame 5.
  return int(c->loop ? _abs % n : std::min(_abs, n - 1));
}

float Animator::normalizedTime() const {
  const AnimationClip* c = clip();
  if (!c || c->length() <= 0) return 0;
  return _time / c->length();
}

bool Animator::finished() const {
  const AnimationClip* c = clip();
  // _abs reaches the frame count only once the last frame has had its full time. A one-shot clip
  // without frames is finished at once.
  return c && !c->loop && _abs >= c->frameCount();
}

void Animator::Enter(const std::string& state, float time) {
  _state = state;
  _time = 0;
  _abs = 0;
  unsigned long serial = ++_serial;
  // A handler may enter another state or destroy this animator, so the result is tested before
  // _serial is read, and the outer entry stops if a newer one has taken over.
  if (!FireEvents(0) || serial != _serial) return;
  ShowFrame();
  // Going through Step fires the events of the frames passed on the way to the start time.
  if (time > 0) Step(time);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (auto& c : t.conditions)
    if (GetBool(StringToHash(c.parameter)) != c.value) return false;
  // atEnd comes on top of the conditions. For a looping clip it holds from the end of the first
  // pass onward, not just at each wrap.
  return !t.atEnd || finished() || (clip() && clip()->loop && normalizedTime() >= 1);
}

void Animator::EvaluateTransitions() {
  if (!_controller) return;
  // The list is walked twice, first for transitions with an empty from, then for those of the
  // current state.
  for (bool anyState : {true, false}) {
    for (auto& t : _controller->transitions) {
      if (t.from.empty() != anyState) continue;
      if (!anyState && t.from != _state) continue;
      if (anyState && t.to == _state) continue;
      if (!_controller->FindState(t.to) || !ConditionsHold(t)) continue;
      Enter(t.to, 0);
      // One transition per call, so a chain takes one advance per link. The loop must not go on
      // after Enter, whose events may have replaced the controller that owns this list.
      return;
    }
  }
}

bool Animator::FireEvents(long abs) {
  const AnimationClip* c = clip();
  if (!c || c->events.empty() || c->frames.empty()) return true;
  long n = c->frameCount();
  // Copy the names first: an event may swap the controller and free this clip. A frame rarely
  // holds more than a few events; their short names are copied without allocating.
  constexpr size_t kFew = 4;
  std::string few[kFew];
  std::vector<std::string> more;
  size_t count = 0;
  for (auto& e : c->events) {
    // In a looping clip of 4 frames, an event at 0 fires at counts 0, 4 and 8, and one at 4 fires
    // at 4 and 8 but not on entry. A one-shot clip needs an exact match.
    bool hit = c->loop ? (abs % n == e.frame % n && !(abs == 0 && e.frame == n)) : abs == e.frame;
    if (!hit) continue;
    if (count < kFew)
      few[count] = e.function;
    else
      more.push_back(e.function);
    ++count;
  }
  if (count == 0) return true;
  Ref<Animator> self(this);
  unsigned long serial = _serial;
  for (size_t i = 0; i < count; ++i) {
    const std::string& fn = i < kFew ? few[i] : more[i - kFew];
    bool received = false;
    for (auto& comp : gameObject().components()) received = received || comp->HasMethod(fn);
    if (!received) {
      Debug::LogWarning("Animation event " + fn + " on " + gameObject().name + " has no receiver");
      continue;
    }
    gameObject().SendMessage(fn);
    // self is tested first because the handler may have destroyed this animator, and members can
    // be read only after that. A new state or a disabled animator also drops the names still
    // waiting.
    if (!self || serial != _serial || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (!_bound) Rebind();
  if (!_controller || _state.empty()) return;
  EvaluateTransitions();
  // The whole dt goes to the state now current, even if it was entered just above.
  Step(dt);
}

void Animator::Step(float dt) {
  const AnimationClip* c = clip();
  if (!c || c->frames.empty() || c->fps <= 0) return;
  unsigned long serial = _serial;
  // A negative dt or speed holds the play head still; it does not run backwards.
  _time += std::max(0.f, dt * speed);
  long n = c->frameCount();
  // The epsilon lets 0.25 s at 12 fps reach frame 3 even if the product comes out as 2.99995.
  long target = long(std::floor(double(_time) * c->fps + kFrameEpsilon));
  if (!c->loop) {
    // The target may be n, one past the last frame: there the end events fire and finished() turns
    // true.
    target = std::min(target, n);
    _time = std::min(_time, c->length());
  }
  long steps = 0;
  while (_abs < target && steps++ < kMaxFramesPerAdvance) {
    ++_abs;
    if (!FireEvents(_abs) || serial != _serial) return;
  }
  // Frames beyond the cap are passed without their events: from 0 towards 5000, the first 4096 are
  // entered one by one and the counter then jumps to 5000.
  _abs = std::max(_abs, target);
  ShowFrame();
}

void Animator::ShowFrame() {
  const AnimationClip* c = clip();
  int f = currentFrame();
  if (!c || f < 0) return;
  if (auto* sr = gameObject().GetComponent<SpriteRenderer>())
    if (c->frames[f]) sr->sprite = c->frames[f];
}

void Animator::OnEnable() {
  // An animator already bound when first enabled is left as it is, since another Rebind would fire
  // the entry events of its default state twice.
  if (!_bound || (_wasEnabled && !keepStateOnDisable)) Rebind();
  _wasEnabled = true;
}

void Animator::LateUpdate() {
  Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace engine

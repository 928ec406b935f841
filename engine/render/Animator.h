// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

// Plays an AnimatorController on its object and shows the current frame on the SpriteRenderer of
// the same object. It advances after the frame's Update (in LateUpdate, as the common engines
// evaluate animation between the two), by game time or, in UnscaledTime mode, by real time.
// Each advance first takes the transitions whose conditions hold (from-any-state ones first, then
// those of the current state, the first that matches wins; none back into the current state from
// "any"), then moves the play head and fires the events of every frame it enters, in order.
// Disabling and re-enabling the animator starts it over from the default state with the
// parameters at their defaults, unless keepStateOnDisable is set; while disabled it leaves the
// sprite alone, so the game can show a pose of its own.
class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };
  UpdateMode updateMode = UpdateMode::Normal;
  float speed = 1;
  bool keepStateOnDisable = false;

  // Binds a controller (or none) and enters its default state.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& controller() const { return _controller; }

  // Parameters by name or by id (StringToHash). Setting an unknown name adds it.
  static int StringToHash(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;

  // Jumps to a state, at a fraction 0..1 of its clip. An unknown state logs a warning and changes
  // nothing.
  void Play(std::string_view state, float normalizedTime = 0);

  const std::string& currentState() const { return _state; }
  bool IsInState(std::string_view state) const { return _state == state; }
  int currentFrame() const;  // index within the clip, -1 without one
  float stateTime() const { return _time; }
  float normalizedTime() const;  // plays completed, with the fraction of the current one
  bool finished() const;         // a one-shot clip that has played through

  // Advances by `dt` seconds of the animator's own clock (the frame loop passes the frame delta).
  void Advance(float dt);

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Rebind();
  void Enter(const std::string& state, float time);
  void EvaluateTransitions();
  bool ConditionsHold(const AnimatorTransition& t) const;
  // Fires the events of frame counter value `abs`; false if the animator must stop this advance.
  bool FireEvents(long abs);
  void Step(float dt);  // moves the play head without looking at transitions
  void ShowFrame();
  const AnimationClip* clip() const;

  std::shared_ptr<AnimatorController> _controller;
  std::unordered_map<int, bool> _params;
  const AnimatorController* _paramsOf = nullptr;  // the controller whose parameters _params holds
  std::string _state;
  float _time = 0;
  long _abs = 0;              // frames entered since the state began (0 = the first frame)
  unsigned long _serial = 0;  // bumped on every state entry
  bool _bound = false;
  bool _wasEnabled = false;
};

}  // namespace engine

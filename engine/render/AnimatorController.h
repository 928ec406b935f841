// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/AnimationClip.h"

namespace engine {

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

// From state `from` ("" = from any state) to `to` when every condition holds. With `atEnd` it waits
// until the source clip has played through once (an exit time at the end of the clip).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool atEnd = false;
};

// States by name, each playing one clip, with bool parameters driving the transitions. The first
// state added is the default unless `defaultState` names another.
class AnimatorController {
 public:
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
  };
  struct Parameter {
    std::string name;
    bool defaultValue = false;
  };

  std::string name;
  std::string defaultState;
  std::vector<State> states;
  std::vector<Parameter> parameters;
  std::vector<AnimatorTransition> transitions;

  AnimatorController& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip);
  AnimatorController& AddBool(std::string paramName, bool defaultValue = false);
  AnimatorController& AddTransition(std::string from, std::string to,
                                    std::vector<AnimatorCondition> conditions, bool atEnd = false);
  const State* FindState(std::string_view stateName) const;
};

// Controllers by resource path ("Anim/PlayerSkin21"). A builder registered by a static initialiser
// runs on the first load, once the assets root is known, and its result is kept.
struct AnimatorControllers {
  using Builder = std::function<std::shared_ptr<AnimatorController>()>;
  static void Register(std::string path, std::shared_ptr<AnimatorController> controller);
  static void Register(std::string path, Builder builder);
  static bool IsRegistered(std::string_view path);
  // The controller, built if needed; null (without logging) when nothing is registered.
  static std::shared_ptr<AnimatorController> Find(std::string_view path);
  static void Unregister(std::string_view path);
  // Forgets the built controllers (builders stay), so the next load builds them again.
  static void ClearBuilt();
};

// Resources::Load<AnimatorController>: a missing path logs "Resources: missing <path>" and yields null.
template <>
struct ResourceLoader<AnimatorController> {
  static std::shared_ptr<AnimatorController> Load(std::string_view resPath);
};

}  // namespace engine

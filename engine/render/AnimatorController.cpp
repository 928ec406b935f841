// SPDX-License-Identifier: MIT
#include "engine/render/AnimatorController.h"

#include <map>

#include "engine/io/Debug.h"

namespace engine {
namespace {

// Holds the data an animator plays and a registry that finds controllers by path. The Add methods
// fill a controller and return it for chaining; states and parameters are unique by name, while
// transitions are kept in the order added. An entry is registered either ready-made or as a
// builder, which Find runs on first demand and whose result it keeps. The resource loader checks
// the path, then asks Find and logs a miss.
struct Entry {
  AnimatorControllers::Builder builder;
  std::shared_ptr<AnimatorController> built;
};

std::map<std::string, Entry, std::less<>>& Registry() {
  // Made on first use, so registration also works from the initializers of other statics.
  static std::map<std::string, Entry, std::less<>> r;
  return r;
}

}  // namespace

AnimatorController& AnimatorController::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
  // The first state added becomes the default unless one was named before.
  if (defaultState.empty() && states.empty()) defaultState = stateName;
  for (auto& s : states)
    if (s.name == stateName) {
      // Adding a known name swaps only the clip, so the state keeps its place in the list.
      s.clip = std::move(clip);
      return *this;
    }
  states.push_back({std::move(stateName), std::move(clip)});
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string paramName, bool defaultValue) {
  for (auto& p : parameters)
    if (p.name == paramName) {
      p.defaultValue = defaultValue;
      return *this;
    }
  parameters.push_back({std::move(paramName), defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions, bool atEnd) {
  transitions.push_back({std::move(from), std::move(to), std::move(conditions), atEnd});
  return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view stateName) const {
  for (auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

void AnimatorControllers::Register(std::string path, std::shared_ptr<AnimatorController> controller) {
  if (controller && controller->name.empty()) controller->name = path;
  Registry()[std::move(path)] = Entry{nullptr, std::move(controller)};
}

void AnimatorControllers::Register(std::string path, Builder builder) {
  Registry()[std::move(path)] = Entry{std::move(builder), nullptr};
}

bool AnimatorControllers::IsRegistered(std::string_view path) {
  return Registry().count(path) > 0;
}

std::shared_ptr<AnimatorController> AnimatorControllers::Find(std::string_view path) {
  auto it = Registry().find(path);
  if (it == Registry().end()) return nullptr;
  Entry& e = it->second;
  if (!e.built && e.builder) {
    // A null result is not remembered: the next Find runs the builder again.
    e.built = e.builder();
    if (e.built && e.built->name.empty()) e.built->name = it->first;
  }
  return e.built;
}

void AnimatorControllers::Unregister(std::string_view path) {
  if (auto it = Registry().find(path); it != Registry().end()) Registry().erase(it);
}

// Ready-made controllers stay, as there is no builder to make them again. Holders of a dropped one
// keep it alive, while the next Find builds a separate instance.
void AnimatorControllers::ClearBuilt() {
  for (auto& [path, e] : Registry())
    if (e.builder) e.built.reset();
}

std::shared_ptr<AnimatorController> ResourceLoader<AnimatorController>::Load(std::string_view resPath) {
  if (!Resources::IsSafePath(resPath)) {
    Debug::LogError("Resources: refused unsafe path " + std::string(resPath));
    return nullptr;
  }
  auto c = AnimatorControllers::Find(resPath);
  if (!c) Debug::LogError("Resources: missing " + std::string(resPath));
  return c;
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"

namespace engine {

// Templates are builders registered by path; Instantiate runs the builder on a fresh object named
// "<Name>(Clone)". Components added by a builder are woken (Awake, OnEnable) only after the whole
// template is built, so the builder's field values are in place when Awake runs.
class Prefabs {
 public:
  using Builder = std::function<void(GameObject& root)>;
  static void Register(std::string path, Builder builder);
  static bool Has(std::string_view path);
  static Prefab Get(std::string_view path);  // logs an error and returns null when unknown
  static GameObject& Build(const Prefab& prefab, Transform* parent);
  static std::vector<std::string> Paths();
};

template <>
struct ResourceLoader<GameObject> {
  static Prefab Load(std::string_view path) { return Prefabs::Get(path); }
};

// Registers a template at static-initialisation time: one line per template family file.
struct PrefabRegistration {
  PrefabRegistration(std::string path, Prefabs::Builder b) {
    Prefabs::Register(std::move(path), std::move(b));
  }
};

}  // namespace engine

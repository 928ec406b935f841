// SPDX-License-Identifier: MIT
#include "engine/core/Prefabs.h"

#include <map>
#include <memory>

#include "engine/core/World.h"
#include "engine/io/Debug.h"

namespace engine {

namespace {
// Keeps a path-keyed table of builder functions and turns an entry into a live object tree. Get
// hands out a Prefab holding a raw pointer to the table entry, and Build later follows that
// pointer to run the builder between the world's BeginBuild and EndBuild, so Awake and OnEnable
// wait until the outermost build ends.
struct Entry {
  std::string path;
  Prefabs::Builder build;
};
// A function-local static is created on first use, so registrations made during static
// initialisation work in any file order.
std::map<std::string, std::unique_ptr<Entry>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<Entry>, std::less<>> r;
  return r;
}
std::string BaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

void Prefabs::Register(std::string path, Builder builder) {
  auto& e = Registry()[path];
  // An existing entry is overwritten in place, so Prefabs already handed out stay valid and use
  // the new builder.
  if (!e) e = std::make_unique<Entry>();
  e->path = std::move(path);
  e->build = std::move(builder);
}

bool Prefabs::Has(std::string_view path) {
  return Registry().count(path) > 0;
}

Prefab Prefabs::Get(std::string_view path) {
  auto it = Registry().find(path);
  if (it == Registry().end()) {
    Debug::LogError("Resources: no template " + std::string(path));
    return {};
  }
  return Prefab{it->second->path, it->second.get()};
}

GameObject& Prefabs::Build(const Prefab& prefab, Transform* parent) {
  World& w = World::Get();
  w.BeginBuild();
  GameObject* go = nullptr;
  if (!prefab) {
    Debug::LogError("Instantiate: null template");
    go = &w.NewObject("Missing(Clone)", parent);
  } else {
    auto* e = static_cast<const Entry*>(prefab.builder);
    go = &w.NewObject(BaseName(e->path) + "(Clone)", parent);
    try {
      // A throwing builder leaves a partly built object, which is still returned.
      e->build(*go);
    } catch (const std::exception& ex) {
      Debug::LogError("Template " + e->path + " failed to build: " + ex.what());
    }
  }
  w.EndBuild();
  return *go;
}

std::vector<std::string> Prefabs::Paths() {
  std::vector<std::string> out;
  for (auto& [k, v] : Registry()) out.push_back(k);
  return out;
}

}  // namespace engine

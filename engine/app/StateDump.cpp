// SPDX-License-Identifier: MIT
#include "engine/app/StateDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/app/OutputFile.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Builds a JSON picture of the running game and writes it to a file. Build brings the layout up to
// date, then sends each root of the world through DumpObject, which adds one flat entry per
// object, parents before their children; the preferences and save files follow. Write refuses an
// unfit target, then stores Build's text in one atomic step. The ordered JSON type keeps keys in
// the order they were added.
std::string TypeName(const Component& c) {
  int status = 0;
  // The demangler allocates its result with malloc, so it has to be released with std::free.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                           std::free);
  std::string n = status == 0 && d ? d.get() : typeid(c).name();
  // Each occurrence is removed, also inside template arguments: `engine::Box<game::Item>` becomes
  // `Box<Item>`.
  for (const char* ns : {"engine::", "game::"}) {
    size_t p;
    while ((p = n.find(ns)) != std::string::npos) n.erase(p, std::char_traits<char>::length(ns));
  }
  return n;
}

void DumpObject(GameObject& go, const std::string& parentPath, nlohmann::ordered_json& out) {
  // A child `Play` under `Canvas` gets "Canvas/Play". Siblings with the same name share a path, so
  // it does not identify an object by itself.
  std::string path = parentPath.empty() ? go.name : parentPath + "/" + go.name;
  nlohmann::ordered_json o;
  o["path"] = path;
  o["active"] = go.activeInHierarchy();
  o["tag"] = go.tag;
  o["layer"] = go.layer;
  Vector2 p = go.transform.position();
  o["position"] = {p.x, p.y};
  // A UI element's centre in canvas units, where a tap on it lands (its position is its pivot).
  if (auto c = UISystem::CanvasCenterOf(go)) o["center"] = {c->x, c->y};
  auto comps = nlohmann::ordered_json::array();
  for (auto& c : go.components())
    if (c->IsAlive()) comps.push_back(TypeName(*c));
  o["components"] = comps;
  if (auto* t = go.GetComponent<Text>()) o["text"] = t->text;
  // What is drawn: the sprite's path, and the animator's controller.
  if (auto* r = go.GetComponent<SpriteRenderer>(); r && r->sprite) o["sprite"] = r->sprite->path;
  // Comes after the SpriteRenderer, so an object with both reports the Image's sprite.
  if (auto* i = go.GetComponent<Image>(); i && i->sprite) o["sprite"] = i->sprite->path;
  if (auto* a = go.GetComponent<Animator>(); a && a->controller()) o["animator"] = a->controller()->name;
  // `o` is moved away here, so new fields must be added above this line.
  out.push_back(std::move(o));
  for (Transform* ch : go.transform.children()) DumpObject(ch->gameObject(), path, out);
}

// The result tells four cases apart: null for a file that cannot be read, an empty string for a
// blank one, the raw text when it is not JSON, and otherwise the parsed value.
nlohmann::ordered_json FileAsJson(const std::filesystem::path& f) {
  auto text = Files::ReadAll(f);
  if (!text) return nullptr;
  if (text->find_first_not_of(" \t\r\n") == std::string::npos) return "";
  auto j = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (j.is_discarded()) return *text;  // keep what is there, even if it is not JSON
  return j;
}
}  // namespace

nlohmann::ordered_json StateDump::Build() {
  UISystem::Layout();  // headless frames do not draw, so positions could be a layout behind
  nlohmann::ordered_json d;
  Scene& s = SceneManager::GetActiveScene();
  d["scene"] = {{"name", s.name}, {"buildIndex", s.buildIndex}};
  d["clock"] = {{"time", Time::time},
                {"realtimeSinceStartup", Time::realtimeSinceStartup},
                {"frame", Time::frameCount}};
  auto objects = nlohmann::ordered_json::array();
  World::Get().ForEachRoot([&](GameObject& root) { DumpObject(root, "", objects); });
  d["objects"] = std::move(objects);
  // This parse throws on malformed text, unlike the one in FileAsJson, so the snapshot has to be
  // valid JSON.
  d["prefs"] = nlohmann::ordered_json::parse(PlayerPrefs::Snapshot());
  nlohmann::ordered_json saves = nlohmann::ordered_json::object();
  // Each name gets a key even if its file cannot be read; its value is then null.
  for (const char* f : {"CardSave.json", "EquipChipData.json", "EquipData.json", "ItemData.json",
                        "SevenDaysData.json", "SkinData.json"})
    saves[f] = FileAsJson(DataFolder::Path() / "JsonData" / f);
  d["saves"] = std::move(saves);
  return d;
}

bool StateDump::Write(const std::string& file) {
  if (std::string why = UnfitOutputFile(file); !why.empty()) {
    Debug::LogError("State dump failed: " + why);
    return false;
  }
  std::string err;
  bool ok = Files::WriteAtomic(file, JsonText(Build(), 2), &err);
  if (!ok) Debug::LogError("State dump failed: " + file + ": " + err);
  return ok;
}

}  // namespace engine

// SPDX-License-Identifier: MIT
// Icons named by the tables: every row's "Icon" gets a picture, so new rows get art
// without touching the generator. Missing or broken tables are skipped.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Output.h"
#include "Sprites.h"
#include "Style.h"

namespace art {
namespace {

// Only plain relative names: a table must not be able to write outside the asset folder.
bool safeName(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find("..") != std::string::npos) return false;
  for (char c : p)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.'))
      return false;
  return true;
}

int skinNumber(const std::string& icon) {
  std::string base = icon.substr(icon.find_last_of('/') + 1);
  if (base.rfind("Skin", 0) != 0 || base.size() <= 4) return 0;
  for (size_t i = 4; i < base.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(base[i]))) return 0;
  return std::stoi(base.substr(4));
}

Canvas iconPicture(const std::string& key, int tier) {
  const int S = 160;
  int skin = skinNumber(key.substr(0, key.find(' ')));  // key is "<icon> <id>"
  if (skin >= 11 && skin <= 17) return ballSprite(skin, S);
  if (skin >= 21 && skin <= 24) return playerFrame(skin, Pose::Idle, 0, S);
  Col accent;
  Glyph g = glyphFor(key, accent);
  Canvas lay(S, S);
  drawGlyph(lay, g, {80, 76}, 56, accent);
  std::string k;
  for (char c : key) k += char(std::tolower(static_cast<unsigned char>(c)));
  bool up = k.find("add") != std::string::npos || k.find("up") != std::string::npos ||
            k.find("bigger") != std::string::npos || k.find("double") != std::string::npos ||
            k.find("max") != std::string::npos || k.find("new") != std::string::npos;
  Canvas o = finish(lay, 4, 3, 0.35f);
  if (up) {
    Canvas b(S, S);
    drawGlyph(b, Glyph::Plus, {126, 124}, 20, pal::green);
    o.draw(finish(b, 3, 2, 0.3f), 0, 0);
  }
  if (tier > 0) {
    // equipment level: a row of small stars
    Canvas st(S, S);
    int n = std::min(tier, 5);
    for (int i = 0; i < n; ++i) st.fill(star({80 + (i - (n - 1) * 0.5f) * 22, 146}, 5, 10, 4.5f), pal::gold);
    o.draw(finish(st, 2.5f, 1, 0.25f), 0, 0);
  }
  return o;
}

// A chip of an equipment kind: the kind's picture small on a purple chip tile.
Canvas chipPicture(const std::string& key) {
  const int S = 160;
  Canvas lay(S, S);
  drawGlyph(lay, Glyph::Chip, {80, 80}, 70, pal::purple);
  Canvas tile = finish(lay, 4, 3, 0.35f);
  Col accent;
  Glyph g = glyphFor(key, accent);
  Canvas sym(S, S);
  drawGlyph(sym, g, {80, 78}, 30, accent);
  tile.draw(finish(sym, 3, 1, 0.2f), 0, 0);
  return tile;
}

// The picture of a skill not yet within reach: greyed, darker, with a small lock.
Canvas lockedPicture(Canvas c) {
  c.tint(hex(0x707888), 0.75f);
  Canvas lock(c.w(), c.h());
  drawGlyph(lock, Glyph::Lock, {c.w() * 0.74f, c.h() * 0.74f}, c.w() * 0.15f, pal::gold);
  c.draw(finish(lock, 3, 1, 0.3f), 0, 0);
  return c;
}

enum class Look { Plain, Chip, Locked };

struct Table {
  const char* file;
  const char* folder;
  bool tiers;
  Look look = Look::Plain;
  bool lockedVariant = false;  // also "<icon>Unlock", the picture of a rung out of reach
};

struct Todo {
  std::string key;
  int tier = 0;
  Look look = Look::Plain;
};

}  // namespace

void addIconJobs(std::vector<Job>& jobs, const std::filesystem::path& root) {
  const Table tables[] = {{"Card", "Art/Card/", false},  {"Item", "Art/Item/", false},
                          {"Skin", "Art/Skin/", false},  {"Skill", "Art/Skill/", false, Look::Plain, true},
                          {"Equip", "Art/Equip/", true}, {"EquipChip", "Art/EquipChip/", false, Look::Chip}};
  // The skin previews are drawn by the character family already.
  std::set<std::string> taken;
  for (int s : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24})
    taken.insert("Art/Skin/Skin" + std::to_string(s));
  std::map<std::string, Todo> todo;  // by path
  for (const Table& t : tables) {
    std::ifstream f(root / "Jsons" / (std::string(t.file) + ".json"));
    if (!f) continue;
    auto doc = nlohmann::json::parse(f, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
      std::fprintf(stderr, "assetgen: %s.json is not a table, no icons from it\n", t.file);
      continue;
    }
    for (const auto& row : doc) {
      if (!row.is_object()) continue;
      std::string id, icon;
      if (row.contains("Id")) id = row["Id"].is_string() ? row["Id"].get<std::string>() : row["Id"].dump();
      if (row.contains("Icon") && row["Icon"].is_string()) icon = row["Icon"].get<std::string>();
      if (icon.empty()) continue;
      std::string path = icon.find('/') != std::string::npos ? icon : std::string(t.folder) + icon;
      if (!safeName(path)) {
        std::fprintf(stderr, "assetgen: skipping icon name \"%s\"\n", icon.c_str());
        continue;
      }
      if (taken.count(path) || todo.count(path)) continue;
      int tier = 0;
      if (t.tiers && !id.empty() && std::isdigit(static_cast<unsigned char>(id.back())))
        tier = id.back() - '0';
      todo[path] = {icon + " " + id, tier, t.look};
      if (t.lockedVariant) todo[path + "Unlock"] = {icon + " " + id, tier, Look::Locked};
    }
  }
  for (const auto& [path, what] : todo) {
    std::string p = path;
    Todo w = what;
    jobs.push_back([p, w](Output& o) {
      if (w.look == Look::Chip)
        o.png(p, chipPicture(w.key));
      else if (w.look == Look::Locked)
        o.png(p, lockedPicture(iconPicture(w.key, w.tier)));
      else
        o.png(p, iconPicture(w.key, w.tier));
    });
  }
}

}  // namespace art

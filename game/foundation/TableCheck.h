// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace game {

// The cross-references between the loaded tables, checked once after boot has read them: a level
// names a monster group that has rows, each difficulty's layers and each layer's levels are
// numbered from 1 without a gap, each group row a monster of the monster table, each monster
// a template under "Prefabs/Role/"; the cards, items and starting skins the game's code names are
// there, and every skin an item or a skill grants. Each broken row is logged once, as an error line
// naming the table, the row and what it points at; the game goes on (a level that cannot spawn ends
// when it is reached, see MonsterCreateManager).
struct TableCheck {
  // The error lines, also logged. Empty when every reference holds.
  static std::vector<std::string> Run();

  // The identifiers the game's code names in the card and item tables.
  static const std::vector<std::string>& CardIds();
  static const std::vector<std::string>& ItemIds();
};

}  // namespace game

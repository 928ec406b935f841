// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// The static tables as a whole.
struct GameTables {
  // Boot's load of nine tables, in its order: language, skill, monster group, card, game level,
  // monster, item, skin, equipment. (The chip table is not read at boot.)
  static void LoadAll();
};

}  // namespace game

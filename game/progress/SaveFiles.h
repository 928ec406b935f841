// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// The six save files as a whole.
struct SaveFiles {
  // Boot's read of every save file into its container, in its order: items, skins, cards,
  // equipment, equipment chips, seven-day sign-in. Missing files are created empty.
  static void ReadAll();
};

}  // namespace game

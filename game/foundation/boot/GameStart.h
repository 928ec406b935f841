// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// The ordered initialisation of the game's data at boot, called by the loading screen.
class GameStart : public engine::Component {
 public:
  // The pop-up manager's templates, then Inti.
  void StartInit();
  // The static tables and the check of their cross-references, the missing preference defaults,
  // then DataCache.
  void Inti();
  // The six save files into their containers.
  void DataCache();
};

}  // namespace game

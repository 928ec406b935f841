// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "game/foundation/ListenerEvent.h"

namespace game {

// An event whose listeners receive one 32-bit signed integer (the player's health changes).
class EventInt : public ListenerEvent<int32_t> {};

}  // namespace game

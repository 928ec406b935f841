// SPDX-License-Identifier: MIT
#pragma once

#include "game/foundation/ListenerEvent.h"

namespace game {

// An event with listeners and no argument (coin changes, level advances).
class EventAction : public ListenerEvent<> {};

}  // namespace game

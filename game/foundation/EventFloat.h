// SPDX-License-Identifier: MIT
#pragma once

#include "game/foundation/ListenerEvent.h"

namespace game {

// An event whose listeners receive one float (damage taken by an enemy).
class EventFloat : public ListenerEvent<float> {};

}  // namespace game

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the skin window's object; it has no behaviour.
class SkinPopTag : public engine::Component {};

}  // namespace game

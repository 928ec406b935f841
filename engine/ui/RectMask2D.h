// SPDX-License-Identifier: MIT
#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below its object to the object's rect
// (scroll views use it on their viewport).
class RectMask2D : public Component {};

}  // namespace engine

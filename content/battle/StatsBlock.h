// SPDX-License-Identifier: MIT
#pragma once
#include "content/ui/UiKit.h"

namespace content {

// The battle's figures on a result window: six name-and-value pairs in two rows of three on an
// inset well, `size` wide and high, centred at `pos` of the window's panel. The values are written
// by the block's game::RunStatsView when the window starts.
engine::GameObject& RunStatsBlock(engine::Transform& panel, ui::Vector2 pos, ui::Vector2 size = {840, 180});

}  // namespace content

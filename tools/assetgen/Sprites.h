// SPDX-License-Identifier: MIT
// Sprites that more than one family draws (the loading and home pictures reuse the
// characters, balls and enemies).
#pragma once

#include <string>
#include <vector>

#include "Output.h"
#include "Raster.h"

namespace art {

enum class Pose { Idle, Walk, Hurt };
// The character of skin 21..24 at about `size` pixels, facing right, finished (outline+shadow).
Canvas playerFrame(int skin, Pose pose, int frame, int size);
// The heavy ball of skin 11..17, finished.
Canvas ballSprite(int id, int size);

struct EnemyLook;
// Names of every enemy kind that gets art.
const std::vector<std::string>& enemyKinds();
// One enemy frame: walk 0..3, or hit / ready with frame 0.
Canvas enemyFrame(const std::string& kind, const std::string& clip, int frame);

void addScreenJobs(std::vector<Job>& jobs);

}  // namespace art

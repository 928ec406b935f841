// SPDX-License-Identifier: MIT
#pragma once

#include "game/enemies/EnemyNormal.h"

namespace game {

// The tutorial's training dummy: the plain chaser's body under a template and art of its own.
class EnemyTest : public EnemyNormal {};

}  // namespace game

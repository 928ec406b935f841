// SPDX-License-Identifier: MIT
#include "game/battle/RunStats.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/progress/ModeRecords.h"

namespace game {

// Collects one battle's figures until Finish closes them. The static reports go through Current,
// which gives null once the found instance is finished, so late ones are dropped.
void RunStats::Update() {
  if (!_finished) seconds += engine::Time::deltaTime;
}

void RunStats::Finish() {
  if (_finished) return;
  _finished = true;
  ModeRecords::Instance().AddRun(kills, bestStreak);
}

RunStats* RunStats::Current() {
  RunStats* s = engine::FirstActive<RunStats>();
  return s && !s->_finished ? s : nullptr;
}

void RunStats::Kill() {
  if (RunStats* s = Current()) {
    ++s->kills;
    // The streak is raised before the comparison: at streak 4 and best 4, a kill makes both 5.
    s->bestStreak = std::max(s->bestStreak, ++s->streak);
  }
}

void RunStats::Damage(float amount) {
  if (RunStats* s = Current(); s && amount > 0) s->damage += amount;
}

void RunStats::HeartLost(int hearts) {
  if (RunStats* s = Current(); s && hearts > 0) {
    s->heartsLost += hearts;
    s->streak = 0;
  }
}

void RunStats::CardTaken() {
  if (RunStats* s = Current()) ++s->cards;
}

}  // namespace game

// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// The preference defaults that boot writes when the stored value is zero, near zero or empty.
struct PrefDefaults {
  // "SkillLv" 0, "PlayerHp" 2, "PlayerDamage" 1.0, "CoinRate" 1.0, "RestartTime" now in the invariant
  // form with "IsRestartTime" 1, "HangCoin" 100, "HangMaxTime" 12; each write saved at once. Values
  // already set (a non-zero integer, a float of magnitude 0.1 or more, a non-empty time) are kept.
  static void WriteBootDefaults();
};

}  // namespace game

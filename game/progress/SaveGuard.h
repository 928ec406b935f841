// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// Whether the goods a grant gives can be kept now: every file it writes was read at boot (a file
// that could not be read is never replaced in that run) and its last write landed. A grant asks
// before it takes anything (the coins, the advert, the day, the chips) and refuses with a message
// when the answer is no; the result windows, which pay as they open, do not ask: what they pay
// stays in memory and its files keep being tried.
struct SaveGuard {
  enum Goods : unsigned {
    Prefs = 1,  // coins, skills, the daily gift's day
    Items = 2,  // the repair tools
    Skins = 4,
    Equipment = 8,  // the equipment and its chips
    SignIn = 16,
  };
  static bool CanKeep(unsigned goods);
};

}  // namespace game

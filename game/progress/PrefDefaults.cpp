// SPDX-License-Identifier: MIT
#include "game/progress/PrefDefaults.h"

#include <cmath>

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/progress/DateTime.h"
#include "game/progress/PrefKeys.h"

namespace game {

namespace {
using engine::PlayerPrefs;

void DefaultInt(const char* key, int value) {
  // A stored 0 cannot be told from an unset key: a "PlayerHp" of 0 becomes 2, while 5 stays.
  if (PlayerPrefs::GetInt(key) != 0) return;
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

void DefaultFloat(const char* key, float value) {
  // The magnitude is tested, so 0.05 is replaced but -0.5 is kept.
  if (std::fabs(PlayerPrefs::GetFloat(key)) >= 0.1f) return;
  PlayerPrefs::SetFloat(key, value);
  PlayerPrefs::Save();
}
}  // namespace

void PrefDefaults::WriteBootDefaults() {
  DefaultInt(PrefKeys::SkillLv, 0);
  DefaultInt(PrefKeys::PlayerHp, 2);
  DefaultFloat(PrefKeys::PlayerDamage, 1.0f);
  DefaultFloat(PrefKeys::CoinRate, 1.0f);

  engine::Debug::Log(PlayerPrefs::GetString(PrefKeys::RestartTime));
  if (PlayerPrefs::GetString(PrefKeys::RestartTime).empty()) {
    PlayerPrefs::SetString(PrefKeys::RestartTime, DateTime::Now().ToInvariantString());
    PlayerPrefs::Save();
    engine::Debug::Log(PlayerPrefs::GetString(PrefKeys::RestartTime));
    // With today's date just stored, the day check in TimeManager sees no new day, so the first
    // gift has to be opened here.
    PlayerPrefs::SetInt(PrefKeys::IsRestartTime, 1);
    PlayerPrefs::Save();
  }

  DefaultInt(PrefKeys::HangCoin, 100);
  DefaultInt(PrefKeys::HangMaxTime, 12);
}

}  // namespace game

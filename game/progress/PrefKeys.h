// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// Every preference key the game reads or writes.
namespace PrefKeys {
inline constexpr const char* PlayerCoin = "PlayerCoin";            // int, coin balance
inline constexpr const char* DiffMax = "DiffMax";                  // int, highest difficulty unlocked
inline constexpr const char* RestartTime = "RestartTime";          // date text, last daily reset
inline constexpr const char* IsRestartTime = "IsRestartTime";      // int 0/1, daily coin gift available
inline constexpr const char* HungTime = "HungTime";                // date text, start of the idle period
inline constexpr const char* IsHangOpen = "IsHangOpen";            // int 0/1, idle reward unlocked
inline constexpr const char* HangCoin = "HangCoin";                // int, idle coins per hour
inline constexpr const char* HangMaxTime = "HangMaxTime";          // int, idle hours paid at most
inline constexpr const char* SkillLv = "SkillLv";                  // int, highest skill learned
inline constexpr const char* PlayerHp = "PlayerHp";                // int, starting health
inline constexpr const char* PlayerDamage = "PlayerDamage";        // float, ball damage
inline constexpr const char* CoinRate = "CoinRate";                // float, battle coin multiplier
inline constexpr const char* UseEquipId = "UseEquipId";            // string, equipment in use
inline constexpr const char* GameDifficultLv = "GameDifficultLv";  // int, difficulty of the battle
inline constexpr const char* GameLayer = "GameLayer";              // int, layer of the battle
inline constexpr const char* GameLv = "GameLv";                    // int, level within the layer
inline constexpr const char* GameLvId = "GameLvId";                // int, level identifier
inline constexpr const char* Language = "Language";                // string, "chinese" or "english"
inline constexpr const char* BtnPos = "BtnPos";                    // int 0/1, mirrored battle controls
inline constexpr const char* IsOpenSevenDays = "IsOpenSevenDays";  // int 0/1, sign-in started
inline constexpr const char* StartSevenTime = "StartSevenTime";    // date text (invariant), sign-in start
inline constexpr const char* IsEvaluate = "IsEvaluate";            // int 0/1, rating prompt shown
inline constexpr const char* SetPrivacy = "SetPrivacy";            // int 0/1, privacy terms accepted
// Written in the same save as "HungTime": its instant (decimal seconds since 1970 UTC), and 1 when
// that instant came from the device clock rather than the time server.
inline constexpr const char* HungTimeUtc = "HungTimeUtc";              // string, idle start instant
inline constexpr const char* HungTimeUntrusted = "HungTimeUntrusted";  // int 0/1, stamped untrusted
}  // namespace PrefKeys

}  // namespace game

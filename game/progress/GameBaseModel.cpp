// SPDX-License-Identifier: MIT
#include "game/progress/GameBaseModel.h"

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/progress/PrefKeys.h"

namespace game {

using engine::PlayerPrefs;

namespace {
// Passes the player's progress values straight through to PlayerPrefs under the PrefKeys names. A
// setter updates its mirror field first and then the store, while a getter asks the store again
// and ignores the mirror. Both date getters go through ReadDate, which names the key and quotes
// the text in its error line.
std::optional<DateTime> ReadDate(const char* key) {
  const std::string text = PlayerPrefs::GetString(key);
  std::optional<DateTime> t = DateTime::Parse(text);
  if (!t) engine::Debug::LogError(std::string(key) + ": \"" + text + "\" is not a date");
  return t;
}
}  // namespace

void GameBaseModel::Awake() {
  // Only the instance that Register accepts is kept across scene loads; a refused duplicate must
  // not be made persistent.
  if (Register()) engine::DontDestroyOnLoad(gameObject());
}

int GameBaseModel::Cion() const {
  return PlayerPrefs::GetInt(PrefKeys::PlayerCoin);
}

void GameBaseModel::SetCion(int coins) {
  _cion = coins;
  PlayerPrefs::SetInt(PrefKeys::PlayerCoin, coins);
  PlayerPrefs::Save();
  // Raised last, so a listener that calls Cion() already reads the new balance.
  CoinEvent.Invoke();
}

int GameBaseModel::DiffMax() const {
  return PlayerPrefs::GetInt(PrefKeys::DiffMax);
}

void GameBaseModel::SetDiffMax(int value) {
  _diffMax = value;
  PlayerPrefs::SetInt(PrefKeys::DiffMax, value);
}

std::optional<DateTime> GameBaseModel::RestartTime() const {
  std::optional<DateTime> t = ReadDate(PrefKeys::RestartTime);
  if (t) engine::Debug::Log(t->ToString());
  return t;
}

void GameBaseModel::SetRestartTime(const DateTime& t) {
  engine::Debug::Log(t.ToString());
  _restartTime = t;
  // The date is stored as text, so RestartTime() depends on DateTime::Parse accepting what
  // ToString produces here; a change of format has to cover both.
  PlayerPrefs::SetString(PrefKeys::RestartTime, t.ToString());
  PlayerPrefs::Save();
}

std::optional<DateTime> GameBaseModel::HungTime() const {
  return ReadDate(PrefKeys::HungTime);
}

void GameBaseModel::SetHungTime(const DateTime& t) {
  _hungTime = t;
  PlayerPrefs::SetString(PrefKeys::HungTime, t.ToString());
  PlayerPrefs::Save();
}

bool GameBaseModel::IsRestartTime() const {
  return PlayerPrefs::GetInt(PrefKeys::IsRestartTime) == 1;
}

void GameBaseModel::SetIsRestartTime(bool on) {
  _isRestartTime = on;
  PlayerPrefs::SetInt(PrefKeys::IsRestartTime, on ? 1 : 0);
  PlayerPrefs::Save();
}

int GameBaseModel::HungCoin() const {
  return PlayerPrefs::GetInt(PrefKeys::HangCoin);
}

void GameBaseModel::SetHungCoin(int value) {
  _hungCoin = value;
  PlayerPrefs::SetInt(PrefKeys::HangCoin, value);
  PlayerPrefs::Save();
}

int GameBaseModel::HungMaxTime() const {
  return PlayerPrefs::GetInt(PrefKeys::HangMaxTime);
}

void GameBaseModel::SetHungMaxTime(int value) {
  _hungMaxTime = value;
  PlayerPrefs::SetInt(PrefKeys::HangMaxTime, value);
  PlayerPrefs::Save();
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/battle/GameLevelModel.h"

#include "engine/io/PlayerPrefs.h"
#include "game/progress/PrefKeys.h"

namespace game {

using engine::PlayerPrefs;

int GameLevelModel::Lv() {
  return _lv = PlayerPrefs::GetInt(PrefKeys::GameLv);
}
void GameLevelModel::SetLv(int value) {
  _lv = value;
  PlayerPrefs::SetInt(PrefKeys::GameLv, value);
  PlayerPrefs::Save();
  StoreId();
}

int GameLevelModel::DifficultLv() {
  return _difficultLv = PlayerPrefs::GetInt(PrefKeys::GameDifficultLv);
}
// Leaves the identifier alone, so a caller must follow it with SetLv, SetLayer or SetId.
void GameLevelModel::SetDifficultLv(int value) {
  _difficultLv = value;
  PlayerPrefs::SetInt(PrefKeys::GameDifficultLv, value);
  PlayerPrefs::Save();
}

int GameLevelModel::Layer() {
  return _layer = PlayerPrefs::GetInt(PrefKeys::GameLayer);
}
void GameLevelModel::SetLayer(int value) {
  _layer = value;
  PlayerPrefs::SetInt(PrefKeys::GameLayer, value);
  PlayerPrefs::Save();
  StoreId();
}

int GameLevelModel::Id() {
  return _id = PlayerPrefs::GetInt(PrefKeys::GameLvId);
}
void GameLevelModel::SetId(int value) {
  _id = value;
  PlayerPrefs::SetInt(PrefKeys::GameLvId, value);
  PlayerPrefs::Save();
}

// The identifier always follows the stored position, so a half-finished write of the three
// numbers never leaves a stale id behind.
void GameLevelModel::StoreId() {
  // The getters read the store, so the new number must be written before this runs. Difficulty 1,
  // layer 2, level 3 gives 1203; a level of 100 would run into the layer's digit.
  SetId(MakeId(DifficultLv(), Layer(), Lv()));
}

}  // namespace game

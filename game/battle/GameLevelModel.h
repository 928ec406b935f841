// SPDX-License-Identifier: MIT
#pragma once

namespace game {

// The position of the running battle: level, difficulty, layer and the level identifier
// (DifficultLv * 1000 + Layer * 100 + Lv). Every property lives in the preference store too, so the
// keys always describe the current battle (or the last one after it ended): a read goes to the store,
// a write stores and saves it at once.
class GameLevelModel {
 public:
  int Lv();
  void SetLv(int value);  // also recomputes and stores Id
  int DifficultLv();
  void SetDifficultLv(int value);
  int Layer();
  void SetLayer(int value);  // also recomputes and stores Id
  int Id();
  void SetId(int value);

  static int MakeId(int difficultLv, int layer, int lv) { return difficultLv * 1000 + layer * 100 + lv; }

 private:
  void StoreId();
  int _lv = 0;
  int _difficultLv = 0;
  int _layer = 0;
  int _id = 0;
};

}  // namespace game

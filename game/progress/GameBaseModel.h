// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/foundation/EventAction.h"
#include "game/foundation/GameLvDataModel.h"
#include "game/foundation/OrderedMap.h"
#include "game/foundation/SelfRegistered.h"
#include "game/progress/DateTime.h"

namespace game {

// The player's scalar progress over the preference store, and the few values of the coming battle
// that are not stored. Placed in the loading scene; registers itself and keeps its object across scene
// loads, and a second one destroys itself. Every property read goes to the store; the private caches
// only mirror the last value written.
class GameBaseModel : public SelfRegistered<GameBaseModel> {
 public:
  // Raised after every write of the coin balance, also when the value does not change.
  EventAction CoinEvent;

  // The level rows of the difficulty chosen for the next battle (filled by the level select).
  OrderedMap<std::string, GameLvDataModel> currentDiffDic;
  bool voice = true;    // background music on; every start begins with it on
  bool sound = true;    // sound effects on
  int currentDiff = 0;  // 0 guided, 1 normal, 2 hard

  void Awake() override;

  int Cion() const;
  void SetCion(int coins);  // stores, saves, then raises CoinEvent

  const OrderedMap<std::string, GameLvDataModel>& CurrentDiffDic() const { return currentDiffDic; }
  void SetCurrentDiffDic(const OrderedMap<std::string, GameLvDataModel>& dic) { currentDiffDic = dic; }

  int DiffMax() const;
  void SetDiffMax(int value);  // stored without a save of its own: the next save takes it along

  // Nothing (and an error line) when the stored text is empty or not a date.
  std::optional<DateTime> RestartTime() const;
  void SetRestartTime(const DateTime& t);
  std::optional<DateTime> HungTime() const;
  void SetHungTime(const DateTime& t);

  bool IsRestartTime() const;  // true exactly when the stored integer is 1
  void SetIsRestartTime(bool on);

  int HungCoin() const;
  void SetHungCoin(int value);
  int HungMaxTime() const;
  void SetHungMaxTime(int value);

 private:
  int _cion = 0;
  int _diffMax = 0;
  std::optional<DateTime> _restartTime;
  std::optional<DateTime> _hungTime;
  bool _isRestartTime = false;
  int _hungCoin = 0;
  int _hungMaxTime = 0;
};

}  // namespace game

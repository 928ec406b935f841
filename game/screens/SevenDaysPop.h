// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/foundation/OrderedMap.h"
#include "game/progress/SevenDaysDataSave.h"
#include "game/services/WebTime.h"

namespace game {

// The seven-day sign-in: one gift a day for seven days counted from the first opening, on the
// network clock. Today's gift is free, a missed day's gift costs an advert, later days are locked.
// Nothing is clickable before the network time has arrived.
class SevenDaysPop : public WebTimePop {
 public:
  // One day's card: its button and the markers shown on it.
  struct Day {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> get;          // "Get": taken
    engine::Ref<engine::GameObject> choose;       // "Choose": today's highlight
    engine::Ref<engine::GameObject> tomorrowGet;  // "TomorrowGet": can be taken tomorrow
    engine::Ref<engine::GameObject> groupAds;     // "GroupAds": a missed day, by advert
    engine::Ref<engine::GameObject> lock;         // "Lock": a day still to come
  };
  std::vector<Day> rewardList;  // the seven days in order
  engine::Ref<engine::GameObject> noNetObj;
  engine::Ref<engine::Button> close;

  void Start() override;

  // The fetch's callback: today's index, then the days' states.
  void CalcuateTime();
  void CheckRewardOpen();
  void RewardCheck(int day);
  void GetReward(int day);
  void AdsReward(int day);
  void AddSkin(const std::string& id);
  static void Chest();
  // A day's gift and its record, once (false when the day was taken already); no window needed.
  static bool GrantDay(int day);
  // The files the gift of day `day` (0..6) writes, its mark's included (SaveGuard's goods).
  static unsigned GoodsOf(int day);
  void Close();
  engine::Routine GetWebTime();

  int numDay() const { return _numDay; }
  static constexpr int kDays = 7;

 protected:
  void NoNetworkWords(bool networkTimeOff) override;

 private:
  bool Taken(int day) const;
  void ShowTaken(int day);

  OrderedMap<std::string, SevenDaysDataSave>* _dic = nullptr;
  int _numDay = 0;
  bool _counted = false;
};

}  // namespace game

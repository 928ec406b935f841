// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/WebTime.h"

namespace game {

// The idle reward: coins per hour for the time since the last collection, up to a cap, counted
// against the network clock. While open it asks for the network time once a second and shows the
// time and coins so far; collect pays them, the advert pays them twice. Both collects stay off until
// a fetch of this opening has answered, and both restart the idle clock at the network time the
// amount was counted to, so neither a missing network nor a wrong device clock can pay wrongly.
class HangPop : public WebTimePop {
 public:
  engine::Ref<engine::Button> reward;
  engine::Ref<engine::Button> adsReward;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> timeText;      // the cap
  engine::Ref<engine::Text> coinText;      // the rate
  engine::Ref<engine::Text> hungTimeText;  // time so far
  engine::Ref<engine::Text> hungCoinText;  // coins so far
  engine::Ref<engine::GameObject> noNet;
  std::shared_ptr<engine::AudioClip> clip;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void InfoShow();
  // The fetch's callback: counts from the idle clock to the fetched time.
  void CurrentInfoShow();
  void Reward();
  void AdsReward();
  void GetReward();  // the advert's payout
  void Close();
  engine::Routine GetWebTime();

  int currentCoin() const { return _currentCoin; }

  // The shown time and the coins for `elapsedSeconds` of idling: whole hours pay the rate, whole
  // minutes a sixtieth of it each (truncated), seconds nothing; from `maxTime` hours on, the cap.
  // A negative time (a clock stamped ahead of the network's) pays nothing and shows 00:00:00.
  struct Payout {
    int coins = 0;
    std::string time;
  };
  static Payout Count(int64_t elapsedSeconds, int coinPerHour, int maxTime);

  // The labels' texts in the player's language.
  static std::string CapText(int maxTime);
  static std::string TimeText(const std::string& time);
  static std::string CoinsText(const std::string& coins);
  // Pays `coins` and restarts the idle clock at `countedToUtc`, the network instant they were
  // counted to.
  static void Collect(int coins, int64_t countedToUtc);

 protected:
  void NoNetworkWords(bool networkTimeOff) override;

 private:
  void ShowFrom(int64_t networkNowUtc);
  void Pay(int coins);
  void ButtonsState();

  int _coinPerHour = 0;
  int _maxTime = 0;
  int _currentCoin = 0;
  float _time = 0;
  std::optional<int64_t> _countedTo;  // the network instant the shown amount was counted to
};

}  // namespace game

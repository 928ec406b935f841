// SPDX-License-Identifier: MIT
#include "game/screens/HangPop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Settings.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/foundation/Saturating.h"
#include "game/localization/LocalText.h"
#include "game/localization/LocalizationText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/IdleClock.h"
#include "game/screens/OpenDlg.h"
#include "game/services/Ads.h"

namespace game {

HangPop::Payout HangPop::Count(int64_t elapsedSeconds, int coinPerHour, int maxTime) {
  Payout p;
  if (elapsedSeconds < 0) {
    p.time = "00:00:00";
    return p;
  }
  // Widened to 64 bits before the multiplication so that a large cap cannot overflow. With a cap
  // of 8, 28799 seconds show 07:59:59 and 28800 show 8:00:00, and the amount stays at 8 hours' pay
  // from there on.
  if (elapsedSeconds >= static_cast<int64_t>(maxTime) * 3600) {
    p.time = fmt::format("{0}:00:00", maxTime);
    p.coins = ClampPayout(static_cast<double>(coinPerHour) * maxTime);
    return p;
  }
  // Below the cap: total hours (the cap keeps them small), minutes and seconds of the hour.
  int64_t hours = elapsedSeconds / 3600;
  int64_t minutes = elapsedSeconds % 3600 / 60;
  int64_t seconds = elapsedSeconds % 60;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(seconds));
  p.time = buf;
  // Multiplying before dividing keeps the fraction until the end. At 125 an hour, 5430 seconds are
  // 1 hour, 30 minutes and 30 seconds: 125 + 30 * 125 / 60 = 125 + 62 = 187, the half coin and the
  // 30 seconds being dropped.
  p.coins = ClampPayout(static_cast<double>(hours * coinPerHour + minutes * coinPerHour / 60));
  return p;
}

std::string HangPop::CapText(int maxTime) {
  return LocalFormat("Hang_Cap", "最长挂机{0}H", maxTime);
}
std::string HangPop::TimeText(const std::string& time) {
  return LocalFormat("Hang_TimeNow", "当前挂机时间：{0}", time);
}
std::string HangPop::CoinsText(const std::string& coins) {
  return LocalFormat("Hang_CoinNow", "当前获得金币：{0}", coins);
}

void HangPop::Start() {
  engine::Ref<HangPop> self(this);
  // The handler runs through a weak check on the window, so a click that arrives after its
  // destruction does nothing.
  auto wire = [&](const engine::Ref<engine::Button>& b, void (HangPop::*handler)()) {
    if (b)
      b->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
      });
  };
  wire(reward, &HangPop::Reward);
  wire(adsReward, &HangPop::AdsReward);
  wire(close, &HangPop::Close);
  if (noNet) noNet->SetActive(false);
  if (fetching) fetching->SetActive(true);
  InfoShow();
  // Nothing has been counted yet, so this switches both collect buttons off until ShowFrom has
  // run.
  ButtonsState();
  StartCoroutine(GetWebTime());
}

engine::Routine HangPop::GetWebTime() {
  // The routine is this window's own: it never calls back into a closed window.
  return FetchWebTime(
      noNet, [this] { CurrentInfoShow(); }, false);
}

void HangPop::FixedUpdate() {
  _time += engine::Time::fixedDeltaTime;
  if (_time >= 1.0f) {
    // One fetch of this window at a time: a server that hangs is not asked again behind it.
    if (!_fetchPending) StartCoroutine(GetWebTime());
    _time = 0;
  }
}

void HangPop::OnDestroy() {
  if (OpenDlg* dlg = engine::FindObjectOfType<OpenDlg>()) dlg->RedPointCheck();
}

void HangPop::InfoShow() {
  GameBaseModel& model = GameBaseModel::Instance();
  _coinPerHour = model.HungCoin();
  if (coinText) coinText->text = std::to_string(_coinPerHour) + "/H";
  _maxTime = model.HungMaxTime();
  if (timeText) timeText->text = CapText(_maxTime);
}

void HangPop::ButtonsState() {
  if (reward) reward->interactable = _countedTo.has_value();
  if (adsReward) adsReward->interactable = _countedTo.has_value();
}

void HangPop::CurrentInfoShow() {
  ShowFrom(_todayUtc);
}

void HangPop::ShowFrom(int64_t networkNowUtc) {
  // Between instants: a change of time zone moves neither end. An unreadable idle clock counts as
  // just started: collecting then stamps it afresh.
  int64_t elapsed = IdleClock::Elapsed(TrustedClock::Reading{networkNowUtc, true}).value_or(0);
  Payout p = Count(elapsed, _coinPerHour, _maxTime);
  _currentCoin = p.coins;
  _countedTo = networkNowUtc;
  if (hungTimeText) hungTimeText->text = TimeText(p.time);
  if (hungCoinText) hungCoinText->text = CoinsText(std::to_string(p.coins));
  ButtonsState();
}

void HangPop::Collect(int coins, int64_t countedToUtc) {
  GameBaseModel& model = GameBaseModel::Instance();
  model.SetCion(SaturatingAdd(model.Cion(), coins));
  IdleClock::Stamp(countedToUtc, true);
  ToastManager::Instance().Show(Local("Toast_Got", "领取成功"));
}

// Callers must have checked _countedTo, which is dereferenced here. Recounting to the time just
// stamped gives 0 seconds and 0 coins, so a second tap before the next fetch adds nothing.
void HangPop::Pay(int coins) {
  Collect(coins, *_countedTo);
  _currentCoin = 0;
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(clip);
  ShowFrom(*_countedTo);
}

void HangPop::Reward() {
  if (!_countedTo) return;  // nothing counted against the network clock yet
  Pay(_currentCoin);
}

void HangPop::AdsReward() {
  if (!_countedTo) return;
  engine::Ref<HangPop> self(this);
  // Should the window be gone when the advert pays, the amount counted now is paid.
  Ads::PlayAdFor(
      *this,
      [self] {
        if (self) self->GetReward();
      },
      Ads::Scenario(engine::ServiceKeys::kAdsScenarioHangDouble),
      [coins = _currentCoin, countedTo = *_countedTo] { Collect(SaturatingAdd(coins, coins), countedTo); });
}

// Doubles the amount as it stands when the advert pays, which later fetches may have raised since
// the tap: 150 counted by then pays 300.
void HangPop::GetReward() {
  if (!_countedTo) return;
  Pay(SaturatingAdd(_currentCoin, _currentCoin));
}

void HangPop::Close() {
  engine::Destroy(gameObject());
}

void HangPop::NoNetworkWords(bool networkTimeOff) {
  if (noNet) LocalizationText::Relabel(*noNet, networkTimeOff ? "Hang_NetTimeOff" : "Hang_NoNet");
}

}  // namespace game

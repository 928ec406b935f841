// SPDX-License-Identifier: MIT
#include "game/progress/TimeManager.h"

#include <string>

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/IdleClock.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TrustedClock.h"

namespace game {

using engine::PlayerPrefs;

int64_t TimeManager::SecondsToEndOfDay(const DateTime& now) {
  DateTime endOfToday = now.AddDays(1).Date().AddSeconds(-1);
  return endOfToday.ToSeconds() - now.ToSeconds();
}

DateTime TimeManager::GiftTakenTime() {
  const DateTime now = TrustedClock::Local();
  std::optional<DateTime> stored = DateTime::Parse(PlayerPrefs::GetString(PrefKeys::RestartTime));
  return stored && *stored > now ? *stored : now;
}

void TimeManager::NewDay(const DateTime& now, bool trusted) {
  engine::Debug::Log("跨天了");
  if (!trusted)
    _provisional = Provisional{PlayerPrefs::GetString(PrefKeys::RestartTime),
                               PlayerPrefs::GetInt(PrefKeys::IsRestartTime), now.ToString()};
  else
    _provisional.reset();
  GameBaseModel& model = GameBaseModel::Instance();
  model.SetRestartTime(now);
  model.SetIsRestartTime(true);
}

void TimeManager::Init() {
  if (_answerListener == 0) {
    engine::Ref<TimeManager> self(this);
    _answerListener = TrustedClock::OnFirstAnswer([self] {
      IdleClock::Settle(TrustedClock::Now());
      if (self) self->Check();
    });
  }
  TrustedClock::Request();  // the first answer runs the check again
  Check();
}

void TimeManager::Check() {
  const TrustedClock::Reading reading = TrustedClock::Now();
  const DateTime now = TrustedClock::LocalOf(reading.utc);
  std::optional<DateTime> restart = GameBaseModel::Instance().RestartTime();
  if (reading.trusted && _provisional) {
    // A new day the device clock alone saw: it stands if the network agrees, else it is undone
    // unless the gift was taken meanwhile.
    std::optional<DateTime> before = DateTime::Parse(_provisional->restartTime);
    const bool stillOpen = PlayerPrefs::GetString(PrefKeys::RestartTime) == _provisional->written &&
                           PlayerPrefs::GetInt(PrefKeys::IsRestartTime) == 1;
    if (before && now.Date() <= before->Date() && stillOpen) {
      engine::Debug::Log("Day: the network time is still on " + before->Date().ToString() +
                         "; the new day of the device clock is undone");
      PlayerPrefs::SetString(PrefKeys::RestartTime, _provisional->restartTime);
      PlayerPrefs::SetInt(PrefKeys::IsRestartTime, _provisional->isRestartTime);
      PlayerPrefs::Save();
      restart = before;
    }
    _provisional.reset();
  }
  // An unreadable reset time cannot prove it is still the same day: count it as a new one. A day
  // earlier than the last reset (a clock set back) is not a new one.
  if (!restart || now.Date() > restart->Date()) NewDay(now, reading.trusted);
  Arm(now);
}

void TimeManager::Arm(const DateTime& now) {
  const DateTime endOfToday = now.AddDays(1).Date().AddSeconds(-1);
  engine::Debug::Log(endOfToday.ToString());
  _resetSecondTotal = SecondsToEndOfDay(now);
  timeSpan = std::chrono::duration_cast<Ticks>(std::chrono::seconds(_resetSecondTotal));
  engine::Debug::Log(std::to_string(timeSpan.count()));
  engine::Debug::Log(std::to_string(_resetSecondTotal));
  if (_timer) StopCoroutine(_timer);
  _armed = true;
  _timer = StartCoroutine(AcrossDayCheck());
}

engine::Routine TimeManager::AcrossDayCheck() {
  // To the last second of the day, one more to midnight, then 2 s past it.
  co_await engine::WaitForSecondsRealtime(static_cast<float>(_resetSecondTotal + 1));
  co_await engine::WaitForSecondsRealtime(2.0f);
  _armed = false;
  _timer.reset();
  Check();  // arms the next one
}

void TimeManager::Update() {
  TrustedClock::Poll();
}

void TimeManager::OnDestroy() {
  if (_answerListener) TrustedClock::RemoveListener(_answerListener);
  _answerListener = 0;
}

}  // namespace game

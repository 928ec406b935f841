// SPDX-License-Identifier: MIT
#include "game/progress/TimeManager.h"

#include <string>

#include "engine/io/Debug.h"
#include "game/progress/GameBaseModel.h"

namespace game {

int64_t TimeManager::SecondsToEndOfDay(const DateTime& now) {
  DateTime endOfToday = now.AddDays(1).Date().AddSeconds(-1);
  return endOfToday.ToSeconds() - now.ToSeconds();
}

void TimeManager::NewDay() {
  engine::Debug::Log("跨天了");
  GameBaseModel& model = GameBaseModel::Instance();
  model.SetRestartTime(DateTime::Now());
  model.SetIsRestartTime(true);
}

void TimeManager::Init() {
  const DateTime now = DateTime::Now();
  std::optional<DateTime> restart = GameBaseModel::Instance().RestartTime();
  // An unreadable reset time cannot prove it is still the same day: count it as a new one.
  if (!restart || restart->Date() != now.Date()) {
    NewDay();
    return;
  }
  const DateTime endOfToday = now.AddDays(1).Date().AddSeconds(-1);
  engine::Debug::Log(endOfToday.ToString());
  // Counted from now: counting from the stored reset time would fire hours after midnight.
  _resetSecondTotal = SecondsToEndOfDay(now);
  timeSpan = std::chrono::duration_cast<Ticks>(std::chrono::seconds(_resetSecondTotal));
  engine::Debug::Log(std::to_string(timeSpan.count()));
  engine::Debug::Log(std::to_string(_resetSecondTotal));
  _armed = true;
  StartCoroutine(AcrossDayCheck());
}

engine::Routine TimeManager::AcrossDayCheck() {
  co_await engine::WaitForSecondsRealtime(static_cast<float>(_resetSecondTotal));
  co_await engine::WaitForSecondsRealtime(2.0f);
  _armed = false;
  NewDay();
}

}  // namespace game

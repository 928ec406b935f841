// SPDX-License-Identifier: MIT
#include "game/battle_ui/ModeResultPop.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleServices.h"
#include "game/battle/BossRushRun.h"
#include "game/battle/ModeRun.h"
#include "game/battle_ui/RunStatsView.h"
#include "game/battle_ui/SceneFader.h"
#include "game/foundation/TimeScale.h"
#include "game/localization/LocalText.h"
#include "game/progress/ModeRecords.h"

namespace game {

// Ends the current mode's run through Conclude and turns the outcome into a sound and four labels,
// worded by the kind of run. The buttons are wired before the run is looked up, so they work even
// when there is none; the labels then keep the text they had. Home and Again both fade to a scene
// and destroy the window, and OnDestroy gives the time scale back on either way out.
void ModeResultPop::Start() {
  if (_home) _home->onClick.AddListener([this] { Home(); });
  if (_again) _again->onClick.AddListener([this] { Again(); });
  _clickClip = engine::Resources::Load<engine::AudioClip>("Music/BtnClick");
  ModeRun* mode = ModeRun::Current();
  if (!mode) return;
  const ModeRun::Outcome& o = mode->Conclude();
  BattleServices::PlayEffect(
      engine::Resources::Load<engine::AudioClip>(o.cleared ? "Music/GameWin" : "Music/GameEnd"));
  // A label that is not set is skipped.
  auto set = [](engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
  };
  ModeRecords& records = ModeRecords::Instance();
  switch (mode->kind()) {
    // A cleared rush shows its time, 65.4 s as "1:05". In a failed one o.waves is the number of
    // bosses beaten, shown against kBosses.
    case RunKind::BossRush: {
      set(title,
          o.cleared ? Local("Mode_RushCleared", "首领连战完成") : Local("Mode_RushFailed", "首领连战失败"));
      set(figure, o.cleared
                      ? LocalFormat("Mode_RushTime", "用时 {0}", RunStatsView::Clock(o.seconds))
                      : LocalFormat("Mode_RushBeaten", "击败首领 {0}/{1}", o.waves, BossRushRun::kBosses));
      // A stored time of 0 or less means no record yet, which picks the third wording. The cast
      // holds because kind() is BossRush here.
      const float b = records.bestBossRush(static_cast<BossRushRun*>(mode)->difficulty());
      set(best, o.newBest ? Local("Mode_NewBest", "新纪录！")
                : b > 0   ? LocalFormat("Mode_BestTime", "最佳用时 {0}", RunStatsView::Clock(b))
                          : Local("Mode_NoBest", "尚无纪录"));
      break;
    }
    // The last label tells whether the run counted, where the other modes compare it with a best.
    case RunKind::Daily:
      set(title, Local("Mode_Daily", "每日挑战"));
      set(figure, o.cleared ? LocalFormat("Daily_Cleared", "全部 {0} 波通过", o.waves)
                            : LocalFormat("Mode_WavesCleared", "坚持了 {0} 波", o.waves));
      set(best, o.counted ? Local("Daily_Counted", "今日成绩已记录")
                          : Local("Daily_NotCounted", "今日已挑战过，本次不计"));
      // One run a day: no second try from here.
      if (_again) _again->gameObject().SetActive(false);
      break;
    case RunKind::Endless: {
      set(title, Local("Mode_EndlessOver", "无尽竞技场结束"));
      set(figure, LocalFormat("Mode_WavesCleared", "坚持了 {0} 波", o.waves));
      const ModeRecords::Endless& b = records.bestEndless();
      set(best, o.newBest ? Local("Mode_NewBest", "新纪录！")
                          : LocalFormat("Mode_BestWaves", "最佳：{0} 波", b.waves));
      break;
    }
    // A levels run gets no wording of its own, only the sound above and the coins below.
    case RunKind::Levels:
      break;
  }
  set(coinText, LocalFormat("Pop_CoinsGot", "获得钱币：{0}", o.coins));
}

// A death froze the game; leaving this window lets time run again.
void ModeResultPop::OnDestroy() {
  TimeScale::GiveBack();
}

void ModeResultPop::Home() {
  BattleServices::PlayEffect(_clickClip);
  SceneFader::FadeToScene(1);
  engine::Destroy(gameObject());
}

// The same mode again: the choice made at home still stands.
void ModeResultPop::Again() {
  BattleServices::PlayEffect(_clickClip);
  SceneFader::FadeToScene(2);
  engine::Destroy(gameObject());
}

}  // namespace game

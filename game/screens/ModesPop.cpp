// SPDX-License-Identifier: MIT
#include "game/screens/ModesPop.h"

#include <fmt/format.h>

#include <string>

#include "engine/io/Debug.h"
#include "game/audio/AudioManager.h"
#include "game/battle/BossRushRun.h"
#include "game/battle/DailyRun.h"
#include "game/battle/ModeRun.h"
#include "game/battle_ui/RunStatsView.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/GameLvDataManager.h"
#include "game/localization/LocalText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ModeRecords.h"
#include "game/screens/LvSlot.h"
#include "game/screens/OpenDlg.h"
#include "game/screens/SceneFadeInOut.h"

namespace game {

namespace {

// Runs the window of the extra modes and the button that opens it. Start wires the buttons, fills
// both pages from ModeRecords and then asks for the network time; until that answers, `_day` is
// empty and the daily button stays off. DayKnown sets the day and decides whether its challenge is
// still open. The start buttons end in StartMode, which stores the choice for the battle scene and
// fades over to it. A best time of 0 stands for no record and shows as a dash.
std::string BestTime(float seconds) {
  return seconds > 0 ? RunStatsView::Clock(seconds) : std::string("—");
}

}  // namespace

void ModesPop::Start() {
  engine::Ref<ModesPop> self(this);
  // The actions take the window as a parameter and are called only after `self` is checked, so
  // none of them holds a pointer of its own.
  auto wire = [self](engine::Ref<engine::Button>& b, auto action) {
    if (b)
      b->onClick.AddListener([self, action] {
        if (self) action(*self);
      });
  };
  wire(close, [](ModesPop& p) { p.Close(); });
  wire(modesTab, [](ModesPop& p) { p.ShowPage(false); });
  wire(recordsTab, [](ModesPop& p) { p.ShowPage(true); });
  wire(endlessStart, [](ModesPop& p) { p.StartMode(RunKind::Endless, 1); });
  wire(rushNormal, [](ModesPop& p) { p.StartMode(RunKind::BossRush, 1); });
  wire(rushHard, [](ModesPop& p) { p.StartMode(RunKind::BossRush, 2); });
  wire(dailyStart, [](ModesPop& p) {
    // Checked again at the click: the day must be known and have no record yet, whatever the
    // button's state.
    if (!p._day.empty() && !ModeRecords::Instance().DailyOf(p._day)) p.StartMode(RunKind::Daily, 1);
  });
  // Must run before the fetch starts: it turns the daily button off and clears its text, which
  // would wipe out what DayKnown writes.
  FillModes();
  ShowPage(false);
  StartCoroutine(FetchWebTime(
      dailyNoNet,
      [self] {
        if (self) self->DayKnown();
      },
      false));
}

void ModesPop::OnDestroy() {
  OpenDlg::RefreshAfterWindow();
}

void ModesPop::FillModes() {
  ModeRecords& r = ModeRecords::Instance();
  const ModeRecords::Endless& e = r.bestEndless();
  if (endlessBest)
    endlessBest->text = e.waves > 0 ? LocalFormat("Mode_BestWaves", "最佳：{0} 波", e.waves)
                                    : Local("Mode_NoBest", "尚无纪录");
  if (rushBest)
    rushBest->text = LocalFormat("Mode_RushBests", "普通 {0} · 困难 {1}", BestTime(r.bestBossRush(1)),
                                 BestTime(r.bestBossRush(2)));
  // Hard is unlocked as the hard slot is.
  if (rushHard) rushHard->interactable = GameBaseModel::Instance().DiffMax() >= 2;
  // The daily challenge waits for the network's day.
  if (dailyStart) dailyStart->interactable = false;
  if (dailyInfo) dailyInfo->text.clear();  // the fetching notice stands there meanwhile
  const std::vector<std::string> lines = RecordLines();
  // Labels and lines may differ in number: spare labels are emptied and spare lines are dropped.
  for (size_t i = 0; i < recordLines.size(); ++i)
    if (engine::Text* t = recordLines[i].get()) t->text = i < lines.size() ? lines[i] : std::string();
}

// The order here is the order of the labels on the page. The last line, the recent days, is left
// out when there is no history, so it has to stay at the end.
std::vector<std::string> ModesPop::RecordLines() {
  ModeRecords& r = ModeRecords::Instance();
  const ModeRecords::Endless& e = r.bestEndless();
  std::vector<std::string> lines;
  lines.push_back(LocalFormat("Rec_Runs", "战斗次数：{0}", r.runs()));
  lines.push_back(LocalFormat("Rec_Kills", "总击杀：{0}", r.kills()));
  lines.push_back(LocalFormat("Rec_BestStreak", "最佳连杀：{0}", r.bestStreak()));
  lines.push_back(e.waves > 0 ? LocalFormat("Rec_Endless", "无尽竞技场：{0} 波，{1}，{2} 击杀", e.waves,
                                            RunStatsView::Clock(e.seconds), e.kills)
                              : LocalFormat("Rec_EndlessNone", "无尽竞技场：{0}", "—"));
  lines.push_back(LocalFormat("Rec_Rush", "首领连战：普通 {0}，困难 {1}", BestTime(r.bestBossRush(1)),
                              BestTime(r.bestBossRush(2))));
  const std::vector<ModeRecords::Daily>& days = r.dailyHistory();
  int finished = 0;
  for (const ModeRecords::Daily& d : days) finished += d.finished ? 1 : 0;
  lines.push_back(LocalFormat("Rec_Daily", "每日挑战（近 30 天）：参加 {0} 天，全部通过 {1} 天",
                              static_cast<int>(days.size()), finished));
  std::string recent;
  // Takes the first five entries in the order the history gives them.
  for (size_t i = 0; i < days.size() && i < 5; ++i) {
    const ModeRecords::Daily& d = days[i];
    if (!recent.empty()) recent += "  ";
    // Cuts off the year and its dash, so 2025-03-07 shows as 03-07. The date must have at least
    // five characters, or substr throws.
    recent += d.date.substr(5) + " " +
              (d.finished ? Local("Rec_DayCleared", "通过") : LocalFormat("Rec_DayWaves", "{0} 波", d.waves));
  }
  if (!recent.empty()) lines.push_back(recent);
  return lines;
}

// Padded with zeros to a fixed layout: 7 March 2025 gives 2025-03-07. The key is used to look up
// the day's record, so a change of format would no longer match the days already stored.
std::string ModesPop::DayKey(const DateTime& d) {
  return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

// Runs when the fetch has answered and reads the time from `_today`. For example, 17:00 UTC on 1
// March becomes 01:00 on 2 March with the eight hours added, so the key is that of 2 March.
void ModesPop::DayKnown() {
  // One day for every player: the network time's day in Beijing, whatever the device's zone.
  _day = DayKey(DateTime::FromSeconds(WebTime::UnixFromLocal(_today) + 8 * 3600));
  const ModeRecords::Daily* done = ModeRecords::Instance().DailyOf(_day);
  // One record closes the day, whether or not that run was finished.
  if (dailyStart) dailyStart->interactable = !done;
  if (!dailyInfo) return;
  if (done)
    dailyInfo->text = done->finished ? Local("Daily_DoneCleared", "今日已完成：全部通过")
                                     : LocalFormat("Daily_Done", "今日已完成：{0} 波", done->waves);
  else
    dailyInfo->text =
        LocalFormat("Daily_Today", "今日：{0}", DailyRun::ModifierText(DailyRun::ModifierOf(_day)));
}

void ModesPop::ShowPage(bool records) {
  if (modesPage) modesPage->SetActive(!records);
  if (recordsPage) recordsPage->SetActive(records);
  // The tab of the page on show is turned off, so only the other one can be pressed.
  if (modesTab) modesTab->interactable = records;
  if (recordsTab) recordsTab->interactable = !records;
}

// Everything the battle needs is stored before the fade begins. The difficulty goes to both
// RunModeChoice and GameBaseModel, and the level rows are filtered by the same number, so the
// three agree.
void ModesPop::StartMode(RunKind kind, int difficulty) {
  RunModeChoice& choice = RunModeChoice::Instance();
  choice.kind = kind;
  choice.difficulty = difficulty;
  // Emptied for the other modes, so that no date from an earlier daily choice remains.
  choice.dailyDate = kind == RunKind::Daily ? _day : std::string();
  // The battle scene builds its level record from the chosen difficulty, as for a level slot.
  OrderedMap<std::string, GameLvDataModel> rows;
  for (const auto& e : GameLvDataManager::Instance().GameLvDataDic)
    if (e.second.Difficult == difficulty) rows.Add(e.first, e.second);
  GameBaseModel& model = GameBaseModel::Instance();
  model.currentDiffDic = std::move(rows);
  model.currentDiff = difficulty;
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(startClip);
  if (SceneFadeInOut* fader = SceneFadeInOut::Find())
    fader->FadeTo(LvSlot::kBattleScene);
  else
    engine::Debug::LogError("ModesPop: no SceneFadeInOut in the scene");
}

void ModesPop::Close() {
  engine::Destroy(gameObject());
}

// Shared by the entry's look and its click, so both follow the same limit.
bool ModesEntry::Unlocked() {
  return GameBaseModel::Instance().DiffMax() >= kUnlockDiffMax;
}

void ModesEntry::Start() {
  const bool open = Unlocked();
  if (lockBadge) lockBadge->SetActive(!open);
  if (!button) return;
  button->interactable = open;
  // Captures nothing and asks Unlocked afresh, so a click does not depend on the entry or on the
  // state found at Start.
  button->onClick.AddListener([] {
    if (Unlocked()) UIManager::Instance().LoadPopOnCanvas0("ModesPop");
  });
}

}  // namespace game

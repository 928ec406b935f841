#include "game/screens/ModesPop.h"

#include <string>

#include "engine/io/Debug.h"
#include "game/audio/AudioManager.h"
#include "game/battle/BossRushRun.h"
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

std::string BestTime(float seconds) {
  return seconds > 0 ? RunStatsView::Clock(seconds) : std::string("—");
}

}  // namespace

void ModesPop::Start() {
  engine::Ref<ModesPop> self(this);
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
  FillModes();
  ShowPage(false);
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
  // The daily challenge needs the network's day, which the game does not have yet.
  if (dailyStart) dailyStart->interactable = false;
  if (dailyInfo) dailyInfo->text = Local("Mode_DailySoon", "即将开放");
  const std::vector<std::string> lines = RecordLines();
  for (size_t i = 0; i < recordLines.size(); ++i)
    if (engine::Text* t = recordLines[i].get()) t->text = i < lines.size() ? lines[i] : std::string();
}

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
  return lines;
}

void ModesPop::ShowPage(bool records) {
  if (modesPage) modesPage->SetActive(!records);
  if (recordsPage) recordsPage->SetActive(records);
  if (modesTab) modesTab->interactable = records;
  if (recordsTab) recordsTab->interactable = !records;
}

void ModesPop::StartMode(RunKind kind, int difficulty) {
  RunModeChoice& choice = RunModeChoice::Instance();
  choice.kind = kind;
  choice.difficulty = difficulty;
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

bool ModesEntry::Unlocked() {
  return GameBaseModel::Instance().DiffMax() >= kUnlockDiffMax;
}

void ModesEntry::Start() {
  const bool open = Unlocked();
  if (lockBadge) lockBadge->SetActive(!open);
  if (!button) return;
  button->interactable = open;
  button->onClick.AddListener([] {
    if (Unlocked()) UIManager::Instance().LoadPopOnCanvas0("ModesPop");
  });
}

}  // namespace game

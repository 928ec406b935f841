// SPDX-License-Identifier: MIT
#include "game/screens/OpenDlg.h"

#include <string>

#include "engine/app/Input.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/foundation/SkillDataManager.h"
#include "game/foundation/StringFun.h"
#include "game/player/EquipManager.h"
#include "game/progress/EquipChipDataContainer.h"
#include "game/progress/EquipDataContainer.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/IdleClock.h"
#include "game/progress/PrefKeys.h"
#include "game/screens/LvSlot.h"
#include "game/services/HouseAdView.h"

namespace game {

namespace {
// Runs the home panel: Start wires the buttons to the window openers, fills in the coin text,
// level slots and red points, and stores the panel in the static _open. Two routes keep the
// display current afterwards: the model's CoinEvent calls CoinShow, and RefreshAfterWindow reaches
// the live panel through _open and calls Refresh. The equipment and skill rules read only shared
// data, so they need no panel. OnDestroy undoes the coin subscription and the static reference.
template <class F>
void Wire(const engine::Ref<engine::Button>& button, engine::Ref<OpenDlg> self, F handler) {
  if (!button) return;
  // The handler holds a Ref instead of a bare pointer and tests it before the call, so a click
  // that comes after the panel is gone does nothing.
  button->onClick.AddListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
}
}  // namespace

void OpenDlg::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || HouseAdView::OnScreen()) return;
  // Only with no window open over the home screen: back from a window is that window's business.
  engine::GameObject* pop = UIManager::Instance().canvasPop0();
  engine::GameObject* dlg = UIManager::Instance().canvasDlg0();
  // Any child under either canvas counts as an open window, whichever one it is; a canvas that is
  // null counts as having none.
  if ((pop && pop->transform.childCount() > 0) || (dlg && dlg->transform.childCount() > 0)) return;
  UIManager::Instance().QuitPopShow();
}

void OpenDlg::Start() {
  engine::Ref<OpenDlg> self(this);
  Wire(shop, self, &OpenDlg::Shop);
  Wire(set, self, &OpenDlg::Set);
  Wire(skill, self, &OpenDlg::Skill);
  Wire(skin, self, &OpenDlg::Skin);
  Wire(hanging, self, &OpenDlg::Hung);
  Wire(equip, self, &OpenDlg::Equip);
  Wire(sevenDay, self, &OpenDlg::SevenDay);
  UIManager::Instance().InitOpenScene();
  Init();
  CoinShow();
  CreateLvSlot();
  HangCheck();
  _open = this;
  Refresh();
}

void OpenDlg::Refresh() {
  CoinShow();
  if (hanging && hanging->gameObject().activeSelf()) RedPointCheck();
  if (equipRedPoint) equipRedPoint->SetActive(EquipLevelUpReady());
  if (skillRedPoint) skillRedPoint->SetActive(NextSkillAffordable());
}

void OpenDlg::RefreshAfterWindow() {
  if (OpenDlg* dlg = _open.get()) dlg->Refresh();
}

bool OpenDlg::EquipLevelUpReady() {
  const auto& table = EquipDataManager::Instance().EquipDataDic;
  const auto& chips = EquipChipDataContainer::Instance().DataSavesDic;
  for (const auto& e : EquipDataContainer::Instance().DataSavesDic) {
    const EquipData* row = table.Find(e.first);
    if (!row || EquipManager::IsMaxLevel(e.first)) continue;
    // Chips are looked up by the string part of the piece's id, not the full id, so pieces sharing
    // that part draw on one stock. Holding exactly the cost is enough: 20 chips against a Cost of
    // 20 returns true.
    const EquipChipDataSave* chip = chips.Find(StringFun::StringGetStringPart(e.first));
    if (chip && chip->Num >= row->Cost) return true;
  }
  return false;
}

bool OpenDlg::NextSkillAffordable() {
  int next = engine::PlayerPrefs::GetInt(PrefKeys::SkillLv) + 1;
  // With a stored level of 4 this looks up row "5". When the table has no such row the answer is
  // false, so a finished ladder shows no point.
  const SkillData* row = SkillDataManager::Instance().SkillDataDic.Find(std::to_string(next));
  return row && GameBaseModel::Instance().Cion() >= row->Cost;
}

void OpenDlg::OnDestroy() {
  // Another panel may have put itself in _open already; clearing only our own entry keeps that one
  // reachable.
  if (_open.get() == this) _open.reset();
  if (_coinListener && GameBaseModel::HasInstance())
    GameBaseModel::Instance().CoinEvent.RemoveListener(_coinListener);
  _coinListener = 0;
}

void OpenDlg::Init() {
  engine::Ref<OpenDlg> self(this);
  _coinListener = GameBaseModel::Instance().CoinEvent.AddListener([self] {
    if (self) self->CoinShow();
  });
}

void OpenDlg::CoinShow() {
  if (coinText) coinText->text = std::to_string(GameBaseModel::Instance().Cion());
}

void OpenDlg::CreateLvSlot() {
  if (!lvSlot || !content) {
    engine::Debug::LogError("OpenDlg: no level-slot template or container");
    return;
  }
  for (int d = 0; d < 3; ++d) {
    engine::GameObject& go = engine::Instantiate(lvSlot, &content->transform);
    LvSlot* slot = go.GetComponent<LvSlot>();
    if (!slot) {
      engine::Debug::LogError("OpenDlg: the level-slot template carries no LvSlot");
      return;
    }
    slot->difficulty = d;
    slot->InfoShow();
    slot->BtnState();
  }
}

void OpenDlg::HangCheck() {
  if (engine::PlayerPrefs::GetInt(PrefKeys::IsHangOpen) != 1) return;
  if (hanging) hanging->gameObject().SetActive(true);
  RedPointCheck();
}

bool OpenDlg::RedPointShown(int64_t elapsed) {
  // 28799 seconds give 7 hours and no point, 28800 give 8 and show it; 100000 seconds leave 13600
  // once the day is dropped, which is 3 hours, so the point is hidden again. A negative time gives
  // zero or less and shows nothing.
  int64_t hours = (elapsed % 86400) / 3600;  // truncates toward zero, as a time span's hours do
  return hours > 7;
}

void OpenDlg::RedPointCheck() {
  if (!hangPoint) return;
  // Counted as the idle window counts, between instants on the trusted clock. An unreadable time
  // shows no dot rather than stopping the home screen.
  std::optional<int64_t> elapsed = IdleClock::Elapsed(TrustedClock::Now());
  hangPoint->SetActive(elapsed && RedPointShown(*elapsed));
}

void OpenDlg::Shop() {
  UIManager::Instance().ShopPopShow();
}
void OpenDlg::Set() {
  UIManager::Instance().SetPopShow();
}
void OpenDlg::Skill() {
  UIManager::Instance().SkillPopShow();
}
void OpenDlg::Skin() {
  UIManager::Instance().SkinPopShow();
}
void OpenDlg::Hung() {
  UIManager::Instance().HangPopShow();
}
void OpenDlg::Equip() {
  UIManager::Instance().LoadPopOnCanvas0("EquipPop");
}
void OpenDlg::SevenDay() {
  UIManager::Instance().LoadPopOnCanvas0("SevenDayPop");
}

}  // namespace game

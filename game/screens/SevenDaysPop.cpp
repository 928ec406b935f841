// SPDX-License-Identifier: MIT
#include "game/screens/SevenDaysPop.h"

#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Settings.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/Saturating.h"
#include "game/localization/LocalText.h"
#include "game/localization/LocalizationText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SevenDaysDataContainer.h"
#include "game/progress/SevenDaysDataSaveManager.h"
#include "game/progress/SkinDataSaveManager.h"
#include "game/screens/GrantGuard.h"
#include "game/services/Ads.h"

namespace game {

using engine::Debug;
using engine::PlayerPrefs;

namespace {
void SetOn(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Enable(const engine::Ref<engine::Button>& b, bool on) {
  if (b) b->interactable = on;
}
}  // namespace

void SevenDaysPop::Start() {
  engine::Ref<SevenDaysPop> self(this);
  if (close)
    close->onClick.AddListener([self] {
      if (self) self->Close();
    });
  // Nothing is clickable until the network time has come.
  for (Day& d : rewardList) Enable(d.button, false);
  SetOn(noNetObj, false);
  SetOn(fetching, true);

  // The programme starts when the network date is known (CalcuateTime), never on the device's.
  Debug::Log(DateTime::Now().Date().ToString());
  // The days taken are known before the network time: a time already at hand counts them at once.
  _dic = &SevenDaysDataContainer::Instance().DataSavesDic;
  StartCoroutine(GetWebTime());
}

engine::Routine SevenDaysPop::GetWebTime() {
  // The routine is this window's own: it never calls back into a closed window.
  return FetchWebTime(
      noNetObj, [this] { CalcuateTime(); }, true);
}

void SevenDaysPop::CalcuateTime() {
  const DateTime to = _today.Date();
  if (PlayerPrefs::GetInt(PrefKeys::IsOpenSevenDays) == 0) {
    PlayerPrefs::SetInt(PrefKeys::IsOpenSevenDays, 1);
    PlayerPrefs::SetString(PrefKeys::StartSevenTime, to.ToInvariantString());
    Debug::Log(to.ToInvariantString());
    PlayerPrefs::Save();
  }
  std::optional<DateTime> start = DateTime::Parse(PlayerPrefs::GetString(PrefKeys::StartSevenTime));
  if (!start) {
    Debug::LogError("SevenDaysPop: unreadable StartSevenTime \"" +
                    PlayerPrefs::GetString(PrefKeys::StartSevenTime) + "\"");
    return;  // no day can be counted: none becomes clickable
  }
  if (start->Date() > to) {
    // Stamped ahead of the network (a device clock set forward at the first opening): counted
    // from today rather than locked until that date comes.
    Debug::LogWarning("SevenDaysPop: the sign-in starts on " + start->Date().ToString() +
                      ", after the network date; it starts today");
    PlayerPrefs::SetString(PrefKeys::StartSevenTime, to.ToInvariantString());
    PlayerPrefs::Save();
    start = to;
  }
  const DateTime from = start->Date();
  _numDay = static_cast<int>((to.ToSeconds() - from.ToSeconds()) / 86400);
  Debug::Log(from.ToString() + " -> " + to.ToString() + ": " + std::to_string(_numDay));
  _counted = true;
  CheckRewardOpen();
}

// Days are keyed by their zero-based number as text, the same key GrantDay writes.
bool SevenDaysPop::Taken(int day) const {
  return _dic && _dic->ContainsKey(std::to_string(day));
}

void SevenDaysPop::CheckRewardOpen() {
  engine::Ref<SevenDaysPop> self(this);
  for (int i = 0; i < static_cast<int>(rewardList.size()); ++i) {
    Day& d = rewardList[i];
    if (d.button) {
      // Old listeners go first, so laying the cards out again does not make one click count twice.
      d.button->onClick.RemoveAllListeners();
      d.button->onClick.AddListener([self, i] {
        if (self) self->RewardCheck(i);
      });
    }
    // With _numDay 2, card 2 is free, cards 0 and 1 can be made up by advert unless taken, and
    // those from 3 on are locked. Once _numDay is past the last card, none is free and the untaken
    // ones are open by advert only.
    if (i == _numDay) {
      if (Taken(i)) {
        ShowTaken(i);
      } else {
        SetOn(d.choose, true);
        Enable(d.button, true);
      }
    } else if (i < _numDay) {
      if (Taken(i)) {
        ShowTaken(i);
      } else {
        SetOn(d.groupAds, true);
        Enable(d.button, true);
      }
    } else {
      Enable(d.button, false);
      SetOn(d.lock, true);
    }
  }
}

void SevenDaysPop::RewardCheck(int day) {
  if (!_counted || day > _numDay || Taken(day)) return;
  // Refused before the day is taken or its advert plays.
  if (!GrantGuard::Allow(GoodsOf(day), "a sign-in day")) return;
  if (day == _numDay)
    GetReward(day);
  else
    AdsReward(day);
}

// The first callback goes through the window, so that the card is updated too. The last one
// captures just the day number and can pay without a window.
void SevenDaysPop::AdsReward(int day) {
  engine::Ref<SevenDaysPop> self(this);
  // A make-up advert watched to the end counts even if the window was closed meanwhile.
  Ads::PlayAdFor(
      *this,
      [self, day] {
        if (self) self->GetReward(day);
      },
      Ads::Scenario(engine::ServiceKeys::kAdsScenarioSevenDays), [day] { GrantDay(day); });
}

unsigned SevenDaysPop::GoodsOf(int day) {
  unsigned goods = SaveGuard::SignIn;
  switch (day) {
    case 0:
    case 5:
      return goods | SaveGuard::Items;
    case 1:
    case 6:
      return goods | SaveGuard::Skins;
    case 3:
      return goods | SaveGuard::Equipment;
    default:
      return goods | SaveGuard::Prefs;
  }
}

bool SevenDaysPop::GrantDay(int day) {
  auto& saves = SevenDaysDataContainer::Instance().DataSavesDic;
  if (day < 0 || day >= kDays || saves.ContainsKey(std::to_string(day))) return false;  // once a day
  Debug::Log(std::to_string(day));
  auto addRepairTools = [](int amount) {
    auto& items = ItemDataContainer::Instance().dataSavesDic;
    if (ItemDataSave* held = items.Find("Resurrection"))
      held->Num = SaturatingAdd(held->Num, amount);
    else
      items.Set("Resurrection", ItemDataSave{std::string("Resurrection"), amount});
    ItemDataSaveManager::Instance().SaveDataJson();
  };
  GameBaseModel& model = GameBaseModel::Instance();
  switch (day) {
    case 0:
      addRepairTools(3);
      break;
    case 1:
      SkinDataSaveManager::Instance().AddSkin("Skin16");
      break;
    case 2:
      model.SetCion(SaturatingAdd(model.Cion(), 3000));
      break;
    case 3:
      Chest();
      break;
    case 4:
      model.SetCion(SaturatingAdd(model.Cion(), 5000));
      break;
    case 5:
      addRepairTools(5);
      break;
    case 6:
      SkinDataSaveManager::Instance().AddSkin("Skin17");
      break;
  }
  saves.Set(std::to_string(day), SevenDaysDataSave{day, true});
  // The chest grants its chips when it starts, a frame later: the day's mark is written with them
  // (EquipChipChest), so a game ended in between finds neither and the day still open.
  if (day != 3) SevenDaysDataSaveManager::Instance().SaveDataJson();
  ToastManager::Instance().Show(Local("Toast_GotDay", "领取成功！"));
  return true;
}

void SevenDaysPop::GetReward(int day) {
  // The card changes only if the day was really paid out.
  if (GrantDay(day)) ShowTaken(day);
}

// A taken day: its marker on, its button off; taken today, tomorrow's card gets the highlight and
// its "tomorrow" mark (still locked).
void SevenDaysPop::ShowTaken(int day) {
  if (day < 0 || day >= static_cast<int>(rewardList.size())) return;
  Day& d = rewardList[day];
  SetOn(d.get, true);
  SetOn(d.groupAds, false);
  Enable(d.button, false);
  // A made-up earlier day ends here; the highlight moves on only when today's gift is taken.
  if (day != _numDay) return;
  SetOn(d.choose, false);
  // Taking day 2 today highlights card 3; day 6 is the last and has no card after it.
  if (day <= 5 && day + 1 < static_cast<int>(rewardList.size())) {
    SetOn(rewardList[day + 1].choose, true);
    SetOn(rewardList[day + 1].tomorrowGet, true);
  }
}

void SevenDaysPop::AddSkin(const std::string& id) {
  SkinDataSaveManager::Instance().AddSkin(id);
}

void SevenDaysPop::Chest() {
  UIManager::Instance().ChestPopShow(0);
}

void SevenDaysPop::Close() {
  engine::Destroy(gameObject());
}

void SevenDaysPop::NoNetworkWords(bool networkTimeOff) {
  if (noNetObj) LocalizationText::Relabel(*noNetObj, networkTimeOff ? "Day_NetTimeOff" : "Day_NoNet");
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/battle/DailyRun.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Timers.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameStateManager.h"
#include "game/battle/RunStats.h"
#include "game/foundation/CardDataManager.h"
#include "game/foundation/Saturating.h"
#include "game/localization/LocalText.h"
#include "game/player/CardEffects.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoleModel.h"
#include "game/progress/CardSaveManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ModeRecords.h"
#include "game/progress/PrefKeys.h"

namespace game {

namespace {

// Derives the day's waves, modifier and cards from a hash of the date, and lays them over the
// endless wave loop. Start seeds the base generator before calling the base Start, which fills in
// a random seed only when none is set. StartLevel applies the modifier once, LevelEnded takes over
// from the base at the last wave, and Settle pays only if the record accepts the attempt. The
// modifier and the start card each combine their own constant with the date hash, so one choice
// does not dictate the other.
uint64_t Mix(uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

uint64_t DailyRun::SeedOf(const std::string& date) {
  uint64_t h = 0xcbf29ce484222325ULL;
  // Unsigned bytes keep the hash independent of whether the platform's char is signed.
  for (unsigned char c : date) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  // Zero means "not seeded" to EndlessRun::Start, which would replace it with a random seed and
  // break the shared waves.
  return h == 0 ? 1 : h;
}

DailyRun::Modifier DailyRun::ModifierOf(const std::string& date) {
  // The remainder is cast straight to the enum, so kModifiers has to match its values, which run
  // from 0 without gaps.
  return static_cast<Modifier>(Mix(SeedOf(date) ^ 0x6d6f646966ULL) % kModifiers);
}

uint64_t DailyRun::CardSeed(const std::string& date, int cardLevel, int draw) {
  // The multiplier keeps level and draw apart: level 1, draw 1 gives 1000004, while level 2, draw
  // 0 gives 2000006.
  return Mix(SeedOf(date) ^ Mix(static_cast<uint64_t>(cardLevel) * 1000003ULL + static_cast<uint64_t>(draw)));
}

std::string DailyRun::StartCardOf(const std::string& date) {
  // Any card but the health one, which the one-heart day would undo.
  std::vector<std::string> ids;
  // The pick is an index into this list, so adding, removing or reordering cards in the table can
  // change a given day's card.
  for (const auto& e : CardDataManager::Instance().CardDataList)
    if (e.first != "HpAdd") ids.push_back(e.first);
  if (ids.empty()) return {};
  return ids[static_cast<size_t>(Mix(SeedOf(date) ^ 0x63617264ULL) % ids.size())];
}

std::string DailyRun::ModifierText(Modifier m) {
  switch (m) {
    case Modifier::FastEnemies:
      return Local("Daily_FastEnemies", "敌人速度提升");
    case Modifier::OneHeart:
      return Local("Daily_OneHeart", "只有一颗红心");
    case Modifier::StartCard:
      return Local("Daily_StartCard", "开局获得一张卡牌");
    case Modifier::MoreEnemies:
      return Local("Daily_MoreEnemies", "每波敌人更多");
  }
  return {};
}

void DailyRun::Start() {
  _date = RunModeChoice::Instance().dailyDate;
  _modifier = ModifierOf(_date);
  Seed(SeedOf(_date));
  EndlessRun::Start();
}

float DailyRun::EnemySpeedRate() const {
  return _modifier == Modifier::FastEnemies ? kFastRate : 1.f;
}

int DailyRun::Size(int wave) const {
  // The extra enemies come on top of the base cap, so a late crowded wave can reach 9 + 2 = 11.
  return WaveSize(wave) + (_modifier == Modifier::MoreEnemies ? kMoreEnemies : 0);
}

void DailyRun::ApplyStartModifier() {
  auto* player = engine::FindObjectOfType<PlayerManager>();
  if (!player) return;
  // Health 3 loses 2 and keeps one heart; at 1 or below nothing is taken.
  if (_modifier == Modifier::OneHeart && player->roleModel && player->roleModel->Health > 1) {
    // Through the health record, so the HUD takes the hearts away as for an injury.
    player->roleModel->DecreaseHealth(static_cast<int>(std::ceil(player->roleModel->Health)) - 1);
  } else if (_modifier == Modifier::StartCard) {
    const std::string id = StartCardOf(_date);
    if (id.empty()) return;
    CardEffects::Apply(id, *player);
    OrderedMap<std::string, CardSave> one;
    one.Add(id, CardSave{id});
    CardSaveManager::Instance().SaveDataJson(one);
  }
}

void DailyRun::StartLevel() {
  // StartLevel runs for each wave and each card choice, so without the flag the modifier would be
  // applied again every time.
  if (!_started) {
    _started = true;
    ApplyStartModifier();
  }
  EndlessRun::StartLevel();
}

void DailyRun::LevelEnded() {
  // The base LevelEnded is skipped on this path, so the cleared wave has to be counted here, and
  // no further level is requested.
  if (!_card && _wave >= kWaves) {
    // The tenth wave is down: the challenge is finished.
    _wavesCleared = _wave;
    _cleared = true;
    GameStateManager::Instance().lvChangeEvent.Invoke();
    if (GameManager::HasInstance()) {
      GameManager& gm = GameManager::Instance();
      if (gm.state == GameManager::kStopped) return;
      gm.state = GameManager::kStopped;
    }
    engine::Timers::After(*this, 1, [] { BattleServices::LoadPop("ModeResultPop"); });
    return;
  }
  EndlessRun::LevelEnded();
  // The base has just set _card for the coming level: waves 3, 6 and 9 open card levels 1, 2 and
  // 3. When a choice ends, the base clears it and the number stays.
  if (_card) {
    ++_cardLevel;
    _draws = 0;
  }
}

std::optional<uint64_t> DailyRun::NextCardSeed() {
  // The counter moves after use, so the first deal takes draw 0 and a re-deal takes draw 1 with a
  // different seed.
  return CardSeed(_date, _cardLevel, _draws++);
}

std::string DailyRun::Caption() const {
  // _wave is still 0 before the first level, which would read as wave 0.
  return LocalFormat("Daily_Caption", "每日挑战 第{0}/{1}波", std::max(1, std::min(_wave, kWaves)), kWaves);
}

void DailyRun::Settle(Outcome& outcome) {
  outcome.waves = _wavesCleared;
  if (RunStats* stats = engine::FirstActive<RunStats>()) {
    outcome.seconds = stats->seconds;
    outcome.kills = stats->kills;
  }
  const float rate = engine::PlayerPrefs::GetFloat(PrefKeys::CoinRate);
  // At rate 1, six cleared waves pay 36, while finishing pays the flat 300 instead of 60.
  const int base = outcome.cleared ? kReward : kCoinsPerWave * _wavesCleared;
  const int coins = std::max(0, ClampPayout(std::trunc(rate * static_cast<float>(base))));
  // The record decides before any coins are paid, so an attempt it turns down earns nothing.
  outcome.counted = ModeRecords::Instance().OfferDaily(
      {_date, outcome.waves, outcome.seconds, outcome.kills, outcome.cleared, coins});
  outcome.coins = outcome.counted ? coins : 0;
  if (outcome.coins > 0) {
    GameBaseModel& model = GameBaseModel::Instance();
    model.SetCion(SaturatingAdd(model.Cion(), outcome.coins));
  }
}

}  // namespace game

// SPDX-License-Identifier: MIT
#include "game/battle_ui/HudManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/Input.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameStateManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/TimeScale.h"
#include "game/localization/LocalText.h"
#include "game/player/ChainBall.h"
#include "game/player/PlayerManager.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PlayerSettings.h"
#include "game/progress/PrefKeys.h"

namespace game {

using engine::Debug;
using engine::GameObject;
using engine::Ref;

// Keeps the battle overlay in step with the game through events from the player's health, the
// level state and the bosses. Start subscribes to the level advance at once, but leaves the rest
// to StartUp, which may have to wait for the player's health record. The event listeners hold a
// Ref to the HUD and test it, so an event that comes after the HUD is gone does nothing. The boss
// bar keeps its own running total, lowered by each damage event, and does not read the enemies'
// health again.
void HudManager::Awake() {
  // The platform tells every component when the game goes to the background.
  RegisterMethod("OnApplicationPause", [this] { PauseForBackground(); });
}

// A phone call or a switch to another app must not cost the player a life: a running battle stops
// behind the pause window. A battle already stopped (pause, countdown, death, revive offer) or won
// stays as it is.
void HudManager::PauseForBackground() {
  if (engine::Time::timeScale <= 0) return;
  // These paths have to match the names of the open windows; renaming one would drop it from this
  // guard.
  for (const char* open :
       {"Canvas/Pop/PausePop(Clone)", "Canvas/Pop/BeginStartPop(Clone)", "Canvas/Pop/WinPop(Clone)"})
    if (GameObject::Find(open)) return;
  Pause();
}

void HudManager::Update() {
  // Only a running battle: the same guard as leaving the foreground.
  // The pause binding, and the back key (Esc, a pad's B or Start) unless the player gave Esc's
  // place to another action.
  using engine::Input;
  const PlayerSettings& keys = PlayerSettings::Instance();
  const std::optional<KeyAction> atEsc = keys.ActionOf(Input::ScanCodeOf(engine::KeyCode::Escape));
  const bool back = Input::GetPadKeyDown(engine::KeyCode::Escape) ||
                    (Input::GetKeyDown(engine::KeyCode::Escape) && (!atEsc || *atEsc == KeyAction::Pause));
  // With Esc bound to pause both tests are true in the same frame; the "or" makes that a single
  // pause.
  if (back || Input::GetScanKeyDown(keys.Key(KeyAction::Pause))) PauseForBackground();
}

void HudManager::Start() {
  _playerManager = engine::FindObjectOfType<PlayerManager>();
  Debug::Log(_playerManager ? "找到玩家: " + _playerManager->gameObject().name : std::string("没找到玩家"));
  _hpList.clear();
  // Before the wait below, so no level advance is missed while the player starts.
  if (GameStateManager::HasInstance()) {
    Ref<HudManager> self(this);
    _nextLvListener = GameStateManager::Instance().nextLvEvent.AddListener([self] {
      if (self) self->NextLvShow();
    });
  }
  // The hearts need the player's health record, made when the player starts.
  if (_playerManager && !_playerManager->roleModel)
    StartCoroutine(StartWhenPlayerReady());
  else
    StartUp();
}

// The wait also ends if the player is gone; StartUp then adds no health listener and draws no
// hearts.
engine::Routine HudManager::StartWhenPlayerReady() {
  Ref<PlayerManager> player = _playerManager;
  co_await engine::WaitUntil([player] { return !player || player->roleModel != nullptr; });
  StartUp();
}

void HudManager::StartUp() {
  if (fireBtn) fireBtn->onClick.AddListener([this] { Fire(); });
  if (pauseBtn) pauseBtn->onClick.AddListener([this] { Pause(); });

  Ref<HudManager> self(this);
  if (_playerManager && _playerManager->roleModel)
    _hpListener = _playerManager->roleModel->PlayerHpEvent.AddListener([self](int n) {
      if (self) self->HpChangeShow(n);
    });
  if (GameStateManager::HasInstance())
    _lvListener = GameStateManager::Instance().lvChangeEvent.AddListener([self] {
      if (self) self->LvChangeShow();
    });

  HpShow();
  LvChangeShow();
  if (nextLvInfo) nextLvInfo->SetActive(false);
  GuideCheck();
  BtnPosSet();
}

// An id of 0 means the listener was not added, as when the HUD goes while it is still waiting for
// the player.
void HudManager::OnDestroy() {
  if (_hpListener && _playerManager && _playerManager->roleModel)
    _playerManager->roleModel->PlayerHpEvent.RemoveListener(_hpListener);
  if (GameStateManager::HasInstance()) {
    if (_lvListener) GameStateManager::Instance().lvChangeEvent.RemoveListener(_lvListener);
    if (_nextLvListener) GameStateManager::Instance().nextLvEvent.RemoveListener(_nextLvListener);
  }
  _hpListener = _lvListener = _nextLvListener = 0;
}

void HudManager::CreateHeart() {
  if (!hpSlot || !hpContent) return;
  GameObject& heart = engine::Instantiate(hpSlot, &hpContent->transform);
  _hpList.emplace_back(&heart);
}

// 3.7 gives 3, 0.3 gives 1 and 0 gives 0. A health of -2 gives -2, for which HpShow's loop draws
// nothing.
int HudManager::HeartsFor(float health) {
  if (health > 0 && health < 1) return 1;
  return static_cast<int>(health);
}

// Adds hearts without clearing the row, so it fits only the first drawing; a second call would
// double them. Later changes go through HpChangeShow.
void HudManager::HpShow() {
  float health = (_playerManager && _playerManager->roleModel) ? _playerManager->roleModel->Health : 0;
  int n = HeartsFor(health);
  Debug::Log(std::to_string(n) + "生命值！！");
  for (int i = 0; i < n; ++i) CreateHeart();
}

// A positive num adds that many hearts; zero or less takes one away.
void HudManager::HpChangeShow(int num) {
  if (num <= 0) {
    // One heart per event whatever the amount: every hit costs exactly one.
    if (_hpList.empty()) {
      Debug::Log("玩家已经死了才对");
      return;
    }
    float health = (_playerManager && _playerManager->roleModel) ? _playerManager->roleModel->Health : 0;
    // With one heart shown and 0.3 health left, HeartsFor gives 1 and the heart stays; at 0 it
    // gives 0 and the heart goes. This needs Health to be lowered before the event is sent: an old
    // value of 1 would keep the heart of a dead player.
    if (_hpList.size() <= 1 && HeartsFor(health) == 1) return;  // the last fraction of a heart
    if (GameObject* last = _hpList.back().get()) engine::Destroy(*last);
    _hpList.pop_back();
    return;
  }
  for (int i = 0; i < num; ++i) CreateHeart();
}

void HudManager::LvChangeShow() {
  if (!lvText || !GameStateManager::HasInstance() || !GameStateManager::Instance().lvModel) return;
  // A mode's own caption takes the place of the layer and level numbers.
  if (ModeRun* mode = GameStateManager::Instance().mode.get()) {
    lvText->text = mode->Caption();
    return;
  }
  GameLevelModel& lv = *GameStateManager::Instance().lvModel;
  if (GameBaseModel::Instance().currentDiff != 0)
    lvText->text = LocalFormat("Hud_LayerLv", "第{0}层{1}关", lv.Layer(), lv.Lv());
  else
    lvText->text = LocalFormat("Hud_Lv", "第{0}关", lv.Lv());
}

void HudManager::NextLvShow() {
  if (nextLvInfo) nextLvInfo->SetActive(true);
  // The guide is checked again only when the banner goes, so a change of hint appears after it and
  // not beneath it.
  engine::Timers::After(*this, 1.5f, [this] { HideNextLv(); });
}

void HudManager::HideNextLv() {
  if (nextLvInfo) nextLvInfo->SetActive(false);
  GuideCheck();
}

// Acts only while currentDiff is 0. The hints change sides at level 2 exactly; at other levels
// they stay as they were, so a battle that moves on from level 2 keeps the right one.
void HudManager::GuideCheck() {
  if (GameBaseModel::Instance().currentDiff != 0 || !guideObj) return;
  guideObj->SetActive(true);
  if (!GameStateManager::HasInstance() || !GameStateManager::Instance().lvModel) return;
  if (GameStateManager::Instance().lvModel->Lv() == 2) {
    if (guideLeft) guideLeft->SetActive(false);
    if (guideRight) guideRight->SetActive(true);
  }
}

void HudManager::BtnPosSet() {
  // Only a stored 1 swaps the controls; with another value the template's layout stays.
  if (engine::PlayerPrefs::GetInt(PrefKeys::BtnPos) != 1) return;
  if (fireBtn)
    if (auto* rt = fireBtn->GetComponent<engine::RectTransform>()) {
      rt->SetAnchors({0, 0}, {0, 0});
      fireBtn->transform().SetPosition({kSwappedFireX, kSwappedFireY});
    }
  if (inputPanel) {
    if (auto* rt = inputPanel->GetComponent<engine::RectTransform>()) {
      // The anchors go first, because the anchored position is measured from them. {1, 0} is the
      // bottom right corner, so the panel's -480, 400 means 480 to the left of it and 400 up.
      rt->SetAnchors({1, 0}, {1, 0});
      rt->SetAnchoredPosition({kSwappedPanelX, kSwappedPanelY});
    }
    if (inputPanelBg) {
      inputPanelBg->SetAnchors({1, 0}, {1, 0});
      inputPanelBg->SetAnchoredPosition({kSwappedBgX, kSwappedBgY});
    }
  }
}

void HudManager::Fire() {
  std::vector<ChainBall*> balls = engine::FindObjectsOfType<ChainBall>();
  Debug::Log("球的数量" + std::to_string(balls.size()));
  // Refs and not bare pointers: if one ball's FireControl destroys another, that one's ref tests
  // false and it is skipped.
  std::vector<Ref<ChainBall>> refs(balls.begin(), balls.end());
  for (auto& b : refs)
    if (b) b->FireControl();
}

// Has no guard of its own: the pause button comes straight here, while the keys and the background
// go through the checks in PauseForBackground.
void HudManager::Pause() {
  TimeScale::Stop();
  BattleServices::LoadPop("PausePop");
}

engine::Slider* HudManager::BossSlider() const {
  return bossSlider.get();
}

void HudManager::BossHpShow(EnemyManager& manager) {
  if (bossHp) bossHp->SetActive(true);
  _enemyManager = &manager;
  // The bar's full length is the boss's health at this moment, so the enemy's model has to be
  // filled in before the call; without a model it is 0.
  _bossMaxHp = manager.enemyModel ? manager.enemyModel->Health : 0;
  if (auto* s = BossSlider()) {
    s->maxValue = _bossMaxHp;
    s->SetValue(_bossMaxHp);
  }
  _bossCurrentHp = _bossMaxHp;
  Ref<HudManager> self(this);
  _bossListener = manager.BossHpEvent.AddListener([self](float d) {
    if (self) self->BossHpChange(d);
  });
}

void HudManager::BossHpChange(float damage) {
  _bossCurrentHp -= damage;
  if (auto* s = BossSlider()) s->SetValue(_bossCurrentHp);
  // Subtracting many float amounts may end slightly above 0, so anything under 0.1 counts as
  // empty. The bar then closes and stops listening.
  if (_bossCurrentHp < 0.1f) {
    if (_enemyManager) _enemyManager->BossHpEvent.RemoveListener(_bossListener);
    _bossListener = 0;
    if (bossHp) bossHp->SetActive(false);
  }
}

// The order of the arguments fixes the part numbers: m1 is part 0, m2 part 1 and m3 part 2. The
// three share one bar whose length is the sum of their health, so 100, 20 and 20 make a bar of
// 140.
void HudManager::BossStrongHpShow(EnemyManager& m1, EnemyManager& m2, EnemyManager& m3) {
  if (bossHp) bossHp->SetActive(true);
  _enemyManager1 = &m1;
  _enemyManager2 = &m2;
  _enemyManager3 = &m3;
  auto health = [](EnemyManager& m) { return m.enemyModel ? m.enemyModel->Health : 0.f; };
  _partHp[0] = health(m1);
  _partHp[1] = health(m2);
  _partHp[2] = health(m3);
  _bossMaxHp = _partHp[0] + _partHp[1] + _partHp[2];
  if (auto* s = BossSlider()) {
    s->maxValue = _bossMaxHp;
    s->SetValue(_bossMaxHp);
  }
  _bossCurrentHp = _bossMaxHp;
  Ref<HudManager> self(this);
  // The event carries only the damage, so each listener is made with the number of its part.
  auto listener = [self](int part) {
    return [self, part](float d) {
      if (self) self->BossStrongHpChange(part, d);
    };
  };
  _bossListener1 = m1.BossHpEvent.AddListener(listener(0));
  _bossListener2 = m2.BossHpEvent.AddListener(listener(1));
  _bossListener3 = m3.BossHpEvent.AddListener(listener(2));
}

void HudManager::BossStrongHpChange(int part, float damage) {
  float& left = _partHp[part];
  // With 20 left on a gun, a hit of 50 counts as 20: a bar at 140 drops to 120, and later hits on
  // that gun count 0. Negative damage counts 0 too. The inner max keeps the upper bound from
  // falling below the lower one, which std::clamp does not allow.
  const float counted = std::clamp(damage, 0.f, std::max(left, 0.f));
  left -= counted;
  _bossCurrentHp -= counted;
  if (auto* s = BossSlider()) s->SetValue(_bossCurrentHp);
  // The total gets this low only when all three parts are all but used up, so the bar outlasts the
  // loss of any single part. The small margin absorbs float rounding.
  if (_bossCurrentHp <= 0.05f) {
    if (bossHp) bossHp->SetActive(false);
    if (_enemyManager1) _enemyManager1->BossHpEvent.RemoveListener(_bossListener1);
    if (_enemyManager2) _enemyManager2->BossHpEvent.RemoveListener(_bossListener2);
    if (_enemyManager3) _enemyManager3->BossHpEvent.RemoveListener(_bossListener3);
    _bossListener1 = _bossListener2 = _bossListener3 = 0;
  }
}

}  // namespace game

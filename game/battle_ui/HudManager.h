// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/BossBar.h"
#include "game/foundation/ListenerEvent.h"

namespace engine {
class Button;
class Text;
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class PlayerManager;
class EnemyManager;

// The battle overlay: hearts, level caption, the between-levels banner, the tutorial hints, the boss
// bar, the fire and pause buttons and the joystick's panel. Lives on the root of "Prefabs/Hud/Hud".
class HudManager : public engine::Component, public BossBar {
 public:
  engine::Ref<engine::GameObject> hpContent;
  engine::Prefab hpSlot;
  engine::Ref<engine::Button> fireBtn;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::GameObject> nextLvInfo;
  engine::Ref<engine::GameObject> guideObj;
  engine::Ref<engine::GameObject> guideLeft;   // guideObj's "Left" hint (the stick)
  engine::Ref<engine::GameObject> guideRight;  // guideObj's "Right" hint (the fire button)
  engine::Ref<engine::Button> pauseBtn;
  engine::Ref<engine::GameObject> bossHp;
  engine::Ref<engine::Slider> bossSlider;  // bossHp's "Slider"
  engine::Ref<engine::GameObject> inputPanel;
  engine::Ref<engine::RectTransform> inputPanelBg;  // inputPanel's "BG", where the stick waits

  void Awake() override;
  void Start() override;
  void Update() override;  // Escape (and Android's back key) pauses like the pause button
  void OnDestroy() override;

  void HpShow();
  // Whole hearts of `health`, truncated, but one while 0 < health < 1: a player still alive on a
  // fraction of a heart (equipment adds 0.3, 1.5 ...) must see that a heart is left.
  static int HeartsFor(float health);
  void HpChangeShow(int num);
  void LvChangeShow();
  void NextLvShow();
  void HideNextLv();
  void GuideCheck();
  void BtnPosSet();
  void Fire();
  void Pause();
  // Going to the background pauses a running battle.
  void PauseForBackground();
  void BossHpShow(EnemyManager& manager) override;
  void BossHpChange(float damage);
  void BossStrongHpShow(EnemyManager& m1, EnemyManager& m2, EnemyManager& m3) override;
  // `part`: 0 the boss, 1 the upper gun, 2 the lower gun. A part's damage counts at most the health
  // it has left, so an overkill on a gun takes no bar away from the boss.
  void BossStrongHpChange(int part, float damage);

  const std::vector<engine::Ref<engine::GameObject>>& hpList() const { return _hpList; }
  float bossMaxHp() const { return _bossMaxHp; }
  float bossCurrentHp() const { return _bossCurrentHp; }
  engine::Slider* BossSlider() const;

  // Where the swapped layout puts the controls.
  static constexpr float kSwappedFireX = 240, kSwappedFireY = 220;
  static constexpr float kSwappedPanelX = -480, kSwappedPanelY = 400;
  static constexpr float kSwappedBgX = -340, kSwappedBgY = 200;

 private:
  engine::Ref<PlayerManager> _playerManager;
  std::vector<engine::Ref<engine::GameObject>> _hpList;
  float _bossMaxHp = 0;
  float _bossCurrentHp = 0;
  float _partHp[3] = {0, 0, 0};  // what each of the three-part bar's parts has left
  engine::Ref<EnemyManager> _enemyManager;
  engine::Ref<EnemyManager> _enemyManager1, _enemyManager2, _enemyManager3;

  ListenerEvent<>::ListenerId _hpListener = 0, _lvListener = 0, _nextLvListener = 0;
  ListenerEvent<>::ListenerId _bossListener = 0;
  ListenerEvent<>::ListenerId _bossListener1 = 0, _bossListener2 = 0, _bossListener3 = 0;
  void CreateHeart();
  void StartUp();
  engine::Routine StartWhenPlayerReady();
};

}  // namespace game

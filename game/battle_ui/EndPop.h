// SPDX-License-Identifier: MIT
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/EquipRateTarget.h"

namespace engine {
class AudioClip;
class Button;
class Text;
}  // namespace engine

namespace game {

// The defeat window: pays the battle's coins and chips, opens the idle reward after the first
// defeat, and leads home, into a new battle or to the shop. Restores the time scale when it goes.
class EndPop : public engine::Component, public EquipRateTarget {
 public:
  // Set by the template's builder.
  engine::Ref<engine::Button> _next, _restart, _shop;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> lvInfoText;
  float equipRate = 0;
  void SetEquipRate(float rate) override { equipRate = rate; }
  engine::Ref<engine::GameObject> chipGroup;
  engine::Prefab chipIns;

  void Start() override;
  void OnDestroy() override;

  void GetGoldReward();
  void LevelInfo();
  void GetChipReward();
  void HungOpen();
  void Next();
  void GameStartItemCheck();
  void Restart();
  void Shop();

  int coinsPaid() const { return _coinsPaid; }
  static constexpr int kDefaultReward = 100;

 private:
  std::shared_ptr<engine::AudioClip> _endClip, _clickClip;
  int _coinsPaid = 0;
};

}  // namespace game

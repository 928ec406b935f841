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

// The victory window: pays the battle's coins and chips, names the difficulty it unlocked, and
// leads home or to the shop.
class WinPop : public engine::Component, public EquipRateTarget {
 public:
  // Set by the template's builder.
  engine::Ref<engine::Button> _home, _shop;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> unlockInfoText;
  float equipRate = 0;
  void SetEquipRate(float rate) override { equipRate = rate; }
  engine::Ref<engine::GameObject> chipGroup;
  engine::Prefab chipIns;

  void Start() override;

  void GetGoldReward();
  void UnlockInfo();
  void GetChipReward();
  void Home();
  void Shop();

  int coinsPaid() const { return _coinsPaid; }
  static constexpr int kDefaultReward = 500;

 private:
  std::shared_ptr<engine::AudioClip> _winClip, _clickClip;
  int _coinsPaid = 0;
};

}  // namespace game

// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/OrderedMap.h"
#include "game/player/ChainModel.h"

namespace engine {
class AudioClip;
class Rope;
class RopeCursor;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The ball of one chain-ball set (the child "Ball"): throws and recalls, hits enemies, turns or ends
// missiles, and carries the card effects applied to it.
class ChainBall : public engine::Component {
 public:
  ChainModel model;
  engine::Ref<engine::RopeCursor> cursor;
  engine::Ref<engine::Rope> rope;
  engine::Prefab firePathEffect;
  bool isHaveCardChainBallDamageUp = false;
  engine::Prefab attackEffect;
  std::shared_ptr<engine::AudioClip> attackClip;
  std::shared_ptr<engine::AudioClip> throwClip;
  bool isRebound = false;
  bool isBombBall = false;
  engine::Prefab ballBomb;
  OrderedMap<std::string, bool> cardStateDic;

  // The ball's creation: skin, model from "PlayerDamage", empty card map.
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void SkinSet();
  void FireControl();  // throw, or recall when thrown
  void ReturnBall();   // recall only
  engine::Routine BallReturn();

  // Card operations (each records its card id) and the equipment bonus (records none).
  void ChainBallDamageUp();
  void EquipDamageUp();
  void ChainAdd();
  void ChangeBallSize();
  void FirePath();
  engine::Routine IeFirePath();
  void CardFireBallDamageUp();
  void BallRebound();
  void BombBall();
  void AddCardState(const std::string& id);

  bool isAttack() const { return _isAttack; }
  bool isCardFireDamageUp() const { return _isCardFireDamageUp; }
  float addDamage() const { return _addDamage; }

 private:
  bool _isAttack = false;
  float _addDamage = 0;
  bool _isCardFireDamageUp = false;

  engine::Rigidbody2D* Body() const;
  void SetFarAttachment(bool on);
};

}  // namespace game

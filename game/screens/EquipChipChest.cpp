// SPDX-License-Identifier: MIT
#include "game/screens/EquipChipChest.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "engine/time/Time.h"
#include "game/battle_ui/BattleReward.h"
#include "game/progress/SevenDaysDataSaveManager.h"

namespace game {

int EquipChipChest::ChipCount(int roll) {
  int sum = 0, n = 0;
  // Adds weights until the sum reaches the roll: with example weights 5, 3 and 2, a roll of 6
  // passes 5, stops at 8 and gives 2. A roll above the total gives the number of weights.
  for (int w : kWeights) {
    sum += w;
    ++n;
    engine::Debug::Log(std::to_string(sum));
    if (sum >= roll) break;
  }
  return n;
}

void EquipChipChest::Start() {
  engine::Ref<EquipChipChest> self(this);
  if (mask)
    mask->onClick.AddListener([self] {
      if (self) self->Close();
    });
  GetChip();
  StartCoroutine(Open());
}

void EquipChipChest::GetChip() {
  int roll = engine::Random::Range(1, 11);
  engine::Debug::Log(std::to_string(roll));
  int count = ChipCount(roll);
  engine::Debug::Log(std::to_string(count));
  _granted = BattleReward::GrantChips(count, chipIns, chipGroup.get());
  // A chest that a sign-in day gives lands in one batch with that day's mark (nothing is written
  // when the sign-in has not changed).
  SevenDaysDataSaveManager::Instance().SaveDataJson();
  if (!chipGroup) return;
  for (engine::Transform* t : chipGroup->transform.children()) {
    t->localScale = {0, 0};  // popped out by the opening
    _icons.emplace_back(&t->gameObject());
  }
}

engine::Routine EquipChipChest::Open() {
  // A short shake, the lid opens, then each chip grows in with a little overshoot.
  constexpr float kShake = 0.6f, kPop = 0.25f;
  // (The UI draws axis-aligned, so the shake is sideways, not a wobble.)
  engine::Transform* box = chest ? &chest->transform() : nullptr;
  const engine::Vector2 rest = box ? box->localPosition : engine::Vector2{};
  for (float t = 0; t < kShake; t += engine::Time::unscaledDeltaTime) {
    if (box) box->localPosition = rest + engine::Vector2{14.f * std::sin(t * 45.f) * (1 - t / kShake), 0};
    co_await engine::NextFrame();
  }
  if (box) box->localPosition = rest;
  if (chest && openSprite) chest->sprite = openSprite;
  for (auto& icon : _icons) {
    for (float t = 0; t < kPop; t += engine::Time::unscaledDeltaTime) {
      float k = std::min(1.f, t / kPop);
      // Grows to 1.15 at 70% of the time, then shrinks back towards 1: k 0.35 gives 0.575, k 0.85
      // gives 1.075.
      float s = k < 0.7f ? k / 0.7f * 1.15f : 1.15f - (k - 0.7f) / 0.3f * 0.15f;
      if (icon) icon->transform.localScale = {s, s};
      co_await engine::NextFrame();
    }
    // The loop can end before k reaches 1, so the exact size is set here.
    if (icon) icon->transform.localScale = {1, 1};
  }
}

void EquipChipChest::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game

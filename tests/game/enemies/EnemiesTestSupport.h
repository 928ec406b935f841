// SPDX-License-Identifier: MIT
#pragma once
// The enemy tests' corner of a battle: a still player stand-in and a count of tagged objects.
#include "tests/game/player/PlayerTestSupport.h"

namespace playertest {

class EnemyCornerTest : public BattleCornerTest {
 protected:
  // A player stand-in that stays put and takes no part in contacts.
  engine::GameObject& Target(engine::Vector2 at) {
    engine::GameObject& go = engine::GameObject::Create("Player");
    go.transform.SetPosition(at);
    return go;
  }
  static int Count(const char* tag) {
    int n = 0;
    for (auto* go : engine::GameObject::FindGameObjectsWithTag(tag)) n += go->activeInHierarchy();
    return n;
  }
};

}  // namespace playertest

// SPDX-License-Identifier: MIT
#pragma once
// A headless battle corner for the player's and the enemies' tests: the real templates on a fresh
// world, data folder and preferences, stepped frame by frame the way the application does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/core/Prefabs.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/rope/Rope.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyManager.h"
#include "game/foundation/EquipDataManager.h"
#include "game/player/ActorController.h"
#include "game/player/ChainBall.h"
#include "game/player/HitFeedback.h"
#include "game/player/PlayerManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"
#include "tests/game/foundation/DataTestSupport.h"

namespace playertest {

class BattleCornerTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // These tests count frames from contact to contact; the hit-stop's few near-still frames have
    // tests of their own (HitFeedbackTest).
    game::HitFeedback::hitStopOn = false;
    engine::Physics2D::Reset();
    engine::Physics2D::ResetSettings();
    engine::Resources::SetRoot(FLAIL_ASSETS_DIR);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(game::PrefKeys::PlayerHp, 2);
    engine::PlayerPrefs::SetFloat(game::PrefKeys::PlayerDamage, 1);
    game::EquipDataManager::Instance().LoadText(
        R"([{"Id":"Armor1","Type":"hp","Value":1},{"Id":"Armor2","Type":"hp","Value":0.3},)"
        R"({"Id":"Purse1","Type":"coin","Value":0.5},{"Id":"Spike1","Type":"damage","Value":0.3}])");
    auto& skins = game::SkinDataContainer::Instance().DataSavesDic;
    skins.clear();
    skins.Set("11", {std::string("11"), true, 1});
    skins.Set("21", {std::string("21"), true, 2});
  }
  void TearDown() override {
    game::HitFeedback::hitStopOn = true;
    DataTest::TearDown();
    engine::Physics2D::Reset();
    engine::Physics2D::ResetSettings();
    game::SkinDataContainer::Instance().DataSavesDic.clear();
    game::EquipDataManager::Instance().Clear();
  }

  // Frames until `pred` holds, at most `max`; the count run.
  template <class F>
  int FramesUntil(F pred, int max = 2000) {
    int n = 0;
    while (!pred() && n < max) {
      Frame();
      ++n;
    }
    return n;
  }

  // "Field" with its disabled bounds box "EnemyArea" (x +-10, y +-7) and a virtual camera at rest.
  engine::GameObject& Arena() {
    using namespace engine;
    GameObject& field = GameObject::Create("Field");
    GameObject& area = GameObject::Create("EnemyArea", &field.transform);
    auto& box = area.AddComponent<BoxCollider2D>();
    box.size = {20, 14};
    box.isTrigger = true;
    box.SetEnabled(false);
    camera = &GameObject::Create("VCam").AddComponent<VirtualCamera>();
    camera->lensOrthoSize = 5;
    return field;
  }

  game::PlayerManager& Player(engine::Vector2 at = {0, 0}) {
    engine::GameObject& go = playercontent::BuildPlayer();
    go.transform.SetPosition(at);
    Frame();  // starts: skin, health, first ball
    return *go.GetComponent<game::PlayerManager>();
  }

  // An enemy from its template under "Field", with `hp` health.
  game::EnemyManager& Enemy(const std::string& kind, engine::Vector2 at, float hp) {
    engine::GameObject* field = engine::GameObject::Find("Field");
    engine::GameObject& go = engine::Instantiate(engine::Prefabs::Get("Prefabs/Role/" + kind), at,
                                                 field ? &field->transform : nullptr);
    auto* e = go.GetComponent<game::EnemyManager>();
    e->enemyModel = std::make_shared<game::EnemyModel>();
    e->enemyModel->Health = hp;
    e->enemyModel->Id = kind;
    return *e;
  }

  // A kinematic trigger circle with `tag` (a bullet, a fire patch, a bomb blast).
  engine::GameObject& Hazard(const std::string& name, const std::string& tag, engine::Vector2 at,
                             bool kinematic = true, float radius = 0.3f) {
    using namespace engine;
    GameObject& go = GameObject::Create(name);
    go.tag = tag;
    go.transform.SetPosition(at);
    if (kinematic) {
      auto& rb = go.AddComponent<Rigidbody2D>();
      rb.bodyType = RigidbodyType2D::Kinematic;
      rb.gravityScale = 0;
    }
    auto& c = go.AddComponent<CircleCollider2D>();
    c.isTrigger = true;
    c.radius = radius;
    return go;
  }

  engine::VirtualCamera* camera = nullptr;
};

}  // namespace playertest

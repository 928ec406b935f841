// SPDX-License-Identifier: MIT
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/app/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/battle/BattleServices.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/HudManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/player/ChainBall.h"
#include "game/player/PlayerManager.h"
#include "game/player/VirtualJoystick.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using namespace battletest;
using engine::GameObject;
using game::HudManager;

class HudTest : public BattleTest {
 protected:
  // A player whose health record exists before the HUD starts, as after the player's start-up.
  // Its component stays disabled: the HUD only reads the record.
  game::RoleModel& MakePlayer(float health) {
    GameObject& p = GameObject::Create("Player");
    auto& pm = p.AddComponent<game::PlayerManager>();
    pm.SetEnabled(false);
    pm.roleModel = std::make_shared<game::RoleModel>();
    pm.roleModel->Health = health;
    return *pm.roleModel;
  }
  void Begin(int difficulty, float health = 2) {
    role = &MakePlayer(health);
    StartBattle(difficulty);
    Frame();
    Frame();
    engine::Timers::CancelAll(State());
    hud = engine::FindObjectOfType<HudManager>();
    ASSERT_NE(hud, nullptr);
  }
  int Hearts() {
    engine::UISystem::Layout();
    int n = 0;
    for (engine::Transform* t : hud->hpContent->transform.children())
      if (t->gameObject().activeSelf()) ++n;
    return n;
  }
  game::EnemyManager& Boss(float health) {
    GameObject& b = GameObject::Create("Boss", &field->transform);
    auto& em = b.AddComponent<game::EnemyManager>();
    em.SetEnabled(false);
    em.enemyModel = std::make_shared<game::EnemyModel>();
    em.enemyModel->Health = health;
    return em;
  }
  game::RoleModel* role = nullptr;
  HudManager* hud = nullptr;
};

struct HeartCase {
  float health;
  int hearts;
};
class HudHearts : public HudTest, public ::testing::WithParamInterface<HeartCase> {};

// The whole part of the health, but one heart while a fraction of one is left (the player is alive
// down to 0.1).
TEST_P(HudHearts, StartShowsTheWholePartOrOneForAFraction) {
  Begin(1, GetParam().health);
  EXPECT_EQ(hud->hpList().size(), static_cast<size_t>(GetParam().hearts));
  EXPECT_EQ(Hearts(), GetParam().hearts);
}
INSTANTIATE_TEST_SUITE_P(Health, HudHearts,
                         ::testing::Values(HeartCase{2.7f, 2}, HeartCase{0.3f, 1}, HeartCase{1.f, 1},
                                           HeartCase{3.5f, 3}));

TEST_F(HudTest, TheLastHeartStaysWhileAFractionIsLeft) {
  Begin(1, 2.3f);
  role->DecreaseHealth(1);  // 1.3
  Frame();
  EXPECT_EQ(Hearts(), 1);
  role->DecreaseHealth(1);  // 0.3: alive
  Frame();
  EXPECT_EQ(Hearts(), 1);
  role->DecreaseHealth(1);  // gone
  Frame();
  EXPECT_EQ(Hearts(), 0);
}

TEST_F(HudTest, HeartsFollowHitsCardsAndRevival) {
  Begin(1, 3);
  role->DecreaseHealth(1);
  Frame();
  EXPECT_EQ(Hearts(), 2);
  role->HealthChange(1);  // the "HpAdd" card
  Frame();
  EXPECT_EQ(Hearts(), 3);
  role->HealthChange(2);  // revival
  Frame();
  EXPECT_EQ(Hearts(), 5);
}

TEST_F(HudTest, MoreHitsThanHeartsLeaveTheRowEmptyAndSayTheyShouldNot) {
  Begin(1, 1);
  engine::Debug::Capture log;
  role->DecreaseHealth(1);
  role->DecreaseHealth(1);
  Frame();
  EXPECT_EQ(Hearts(), 0);
  EXPECT_TRUE(log.Contains("玩家已经死了才对"));
}

TEST_F(HudTest, DestroyedHudStopsListening) {
  Begin(1, 2);
  engine::Destroy(hud->gameObject());
  Frame();
  EXPECT_EQ(role->PlayerHpEvent.ListenerCount(), 0u);
  EXPECT_EQ(State().lvChangeEvent.ListenerCount(), 0u);
  role->DecreaseHealth(1);  // reaches nobody
}

// Caption and hints by difficulty, layer and level.
struct CaptionCase {
  int difficulty, layer, lv;
  std::string caption;
  bool guide, left, right;
};
class CaptionTest : public HudTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, CaptionAndHintsFollowTheLevel) {
  CaptionCase c = GetParam();
  Begin(c.difficulty);
  State().lvModel->SetLayer(c.layer);
  State().lvModel->SetLv(c.lv);
  State().lvChangeEvent.Invoke();
  hud->GuideCheck();
  EXPECT_EQ(hud->lvText->text, c.caption);
  GameObject& guide = *hud->guideObj;
  EXPECT_EQ(guide.activeSelf(), c.guide);
  EXPECT_EQ(guide.transform.Find("Left")->gameObject().activeSelf(), c.left);
  EXPECT_EQ(guide.transform.Find("Right")->gameObject().activeSelf(), c.right);
}

INSTANTIATE_TEST_SUITE_P(Levels, CaptionTest,
                         ::testing::Values(CaptionCase{0, 1, 1, "第1关", true, true, false},
                                           CaptionCase{0, 1, 2, "第2关", true, false, true},
                                           CaptionCase{1, 3, 4, "第3层4关", false, true, false},
                                           CaptionCase{2, 1, 2, "第1层2关", false, true, false}));

TEST_F(HudTest, NextLevelBannerShowsForOneAndAHalfSecondsOfGameTime) {
  Begin(0);
  EXPECT_FALSE(hud->nextLvInfo->activeSelf());
  hud->NextLvShow();
  EXPECT_TRUE(hud->nextLvInfo->activeSelf());
  engine::Time::timeScale = 0;
  Run(3);
  EXPECT_TRUE(hud->nextLvInfo->activeSelf());
  engine::Time::timeScale = 1;
  Run(1.4);
  EXPECT_TRUE(hud->nextLvInfo->activeSelf());
  Run(0.15);
  EXPECT_FALSE(hud->nextLvInfo->activeSelf());
}

struct LayoutCase {
  int btnPos;
  bool fireOnLeft;
};
class BtnPosTest : public HudTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BtnPosTest, SwappedLayoutPutsFireLeftAndTheStickRight) {
  engine::PlayerPrefs::SetInt("BtnPos", GetParam().btnPos);
  Begin(1);
  engine::UISystem::Layout();
  float w = engine::Screen::width();
  engine::Rect fire = hud->fireBtn->GetComponent<engine::RectTransform>()->WorldRect();
  engine::Rect panel = hud->inputPanel->GetComponent<engine::RectTransform>()->WorldRect();
  if (GetParam().fireOnLeft) {
    EXPECT_NEAR(fire.center().x, HudManager::kSwappedFireX, 0.5f);
    EXPECT_NEAR(fire.center().y, HudManager::kSwappedFireY, 0.5f);
    EXPECT_NEAR(panel.center().x, w + HudManager::kSwappedPanelX, 0.5f);
    EXPECT_NEAR(panel.center().y, HudManager::kSwappedPanelY, 0.5f);
    engine::Rect bg = hud->inputPanel->transform.Find("BG")
                          ->gameObject()
                          .GetComponent<engine::RectTransform>()
                          ->WorldRect();
    EXPECT_GT(bg.center().x, w / 2);
    // Where the layout puts the stick's disc, not where the stick's own start-up left it.
    EXPECT_NEAR(bg.center().x, w + HudManager::kSwappedBgX, 0.5f);
    EXPECT_NEAR(bg.center().y, HudManager::kSwappedBgY, 0.5f);
  } else {
    EXPECT_GT(fire.center().x, w / 2);
    EXPECT_LT(panel.center().x, w / 2);
  }
  EXPECT_LT(fire.center().y, 540);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BtnPosTest, ::testing::Values(LayoutCase{0, false}, LayoutCase{1, true}));

TEST_F(HudTest, PauseButtonFreezesTheGameAndOpensThePauseWindow) {
  Begin(1);
  Tap(hud->pauseBtn->gameObject());
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  Frame();
  EXPECT_EQ(OpenCount("PausePop"), 1);
}

TEST_F(HudTest, SingleBossBarFollowsTheDamageAndClosesBelowATenth) {
  Begin(1);
  game::EnemyManager& boss = Boss(10);
  hud->BossHpShow(boss);
  EXPECT_TRUE(hud->bossHp->activeSelf());
  EXPECT_FLOAT_EQ(hud->BossSlider()->maxValue, 10);
  EXPECT_FLOAT_EQ(hud->BossSlider()->value(), 10);
  boss.BossHpEvent.Invoke(2.5f);  // a weakened boss: a quarter at once
  EXPECT_FLOAT_EQ(hud->BossSlider()->value(), 7.5f);
  boss.BossHpEvent.Invoke(7.45f);  // 0.05 left
  EXPECT_FALSE(hud->bossHp->activeSelf());
  EXPECT_EQ(boss.BossHpEvent.ListenerCount(), 0u);
}

TEST_F(HudTest, ThreePartBossBarSumsThePartsAndClosesAtFiveHundredths) {
  Begin(1);
  game::EnemyManager &a = Boss(10), &b = Boss(12), &c = Boss(8);
  hud->BossStrongHpShow(a, b, c);
  EXPECT_FLOAT_EQ(hud->bossMaxHp(), 30);
  a.BossHpEvent.Invoke(10);
  b.BossHpEvent.Invoke(12);
  c.BossHpEvent.Invoke(7.9f);
  EXPECT_TRUE(hud->bossHp->activeSelf());  // 0.1 left
  c.BossHpEvent.Invoke(0.06f);             // 29.96 in all
  EXPECT_FALSE(hud->bossHp->activeSelf());
  EXPECT_EQ(a.BossHpEvent.ListenerCount() + b.BossHpEvent.ListenerCount() + c.BossHpEvent.ListenerCount(),
            0u);
}

}  // namespace

namespace {

using namespace battletest;

class BackgroundTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartHeldBattle(2);
    hud = engine::FindObjectOfType<game::HudManager>();
    ASSERT_NE(hud, nullptr);
  }
  // What the platform does when the app loses the foreground.
  void GoToBackground() {
    engine::World::Get().ForEachComponent([](engine::Component& c) {
      if (c.HasMethod("OnApplicationPause")) c.CallMethod("OnApplicationPause");
    });
    Frame();
  }
  game::HudManager* hud = nullptr;
};

TEST_F(BackgroundTest, RunningBattlePausesBehindThePauseWindowOnce) {
  GoToBackground();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  EXPECT_EQ(OpenCount("PausePop"), 1);
  GoToBackground();
  EXPECT_EQ(OpenCount("PausePop"), 1);
}

// Escape pauses a running battle; on the pause window it resumes through the countdown, as the
// resume button does; during the countdown, or with the leave question over the pause window, it
// does nothing.
TEST_F(BackgroundTest, EscapePausesAndResumesThroughTheCountdown) {
  auto escape = [this] { PressKey(engine::KeyCode::Escape); };
  escape();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  EXPECT_EQ(OpenCount("PausePop"), 1);
  EXPECT_EQ(OpenCount("BeginStartPop"), 0);

  Tap("Canvas/Pop/PausePop(Clone)/Panel/Return");
  Frame();
  ASSERT_EQ(OpenCount("SmallInfoPop"), 1);
  escape();  // the question is on top: the pause window stays
  EXPECT_EQ(OpenCount("PausePop"), 1);
  Tap("Canvas/Pop/SmallInfoPop(Clone)/Panel/No");
  Frame();

  escape();
  EXPECT_EQ(OpenCount("PausePop"), 0);
  EXPECT_EQ(OpenCount("BeginStartPop"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);  // the countdown still holds the game
  escape();
  EXPECT_EQ(OpenCount("BeginStartPop"), 1);
  EXPECT_EQ(OpenCount("PausePop"), 0);
}

TEST_F(BackgroundTest, SlowMotionCountsAsRunning) {
  engine::Time::timeScale = 0.2f;
  GoToBackground();
  EXPECT_EQ(OpenCount("PausePop"), 1);
}

TEST_F(BackgroundTest, StoppedOrWonBattlesStayAsTheyAre) {
  engine::Time::timeScale = 0;  // a death or a revive offer
  GoToBackground();
  EXPECT_EQ(OpenCount("PausePop"), 0);
  engine::Time::timeScale = 1;
  game::BattleServices::LoadPop("WinPop");
  Frame();
  GoToBackground();
  EXPECT_EQ(OpenCount("PausePop"), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

// Ball damage 1.5 on a gun with 0.5 left: the gun's part of the bar loses 0.5, not 1.5, so the bar
// empties with the boss's own health and not before.
TEST_F(HudTest, ThreePartBossBarCountsEachPartAtMostItsOwnHealth) {
  Begin(1);
  game::EnemyManager &boss = Boss(10), &upper = Boss(4), &lower = Boss(4);
  hud->BossStrongHpShow(boss, upper, lower);
  upper.BossHpEvent.Invoke(3.5f);
  upper.BossHpEvent.Invoke(1.5f);  // overkill: 0.5 was left
  lower.BossHpEvent.Invoke(6);     // one blow past its 4
  EXPECT_FLOAT_EQ(hud->bossCurrentHp(), 10);
  boss.BossHpEvent.Invoke(9.9f);
  EXPECT_TRUE(hud->bossHp->activeSelf()) << "the boss still stands with 0.1";
  boss.BossHpEvent.Invoke(1.5f);
  EXPECT_FALSE(hud->bossHp->activeSelf());
}

}  // namespace

// The HUD and the death windows with the real character and its chain-ball sets.
namespace {

using namespace battletest;
using engine::GameObject;

class HudPlayerTest : public BattleTest {
 protected:
  void Begin() {
    GameObject& p = playercontent::BuildPlayer();
    StartHeldBattle(2);
    player = p.GetComponent<game::PlayerManager>();
    hud = engine::FindObjectOfType<game::HudManager>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(hud, nullptr);
  }
  // One hit per injury, as the contacts give them: the second one after the first one's
  // invulnerability, then its zoom and slow motion run out.
  void Die() {
    player->TakeDamage(1);
    Run(6);
    ASSERT_TRUE(player->isAlive);
    player->TakeDamage(1);
    for (int i = 0; i < 600 && engine::Time::timeScale != 0; ++i) Frame();
    Frame();
  }
  game::PlayerManager* player = nullptr;
  game::HudManager* hud = nullptr;
};

// Pauses the battle in the frame the injury's zoom reaches its close-up, before the injury's
// routine resumes and asks for its slow motion: the tap and the routine's end in one frame.
class PauseAtCloseUp : public engine::Component {
 public:
  engine::Ref<game::HudManager> hud;
  bool paused = false;
  void Update() override {
    auto* cam = engine::FindObjectOfType<engine::VirtualCamera>();
    if (paused || !cam || cam->lensOrthoSize > 4 || !hud) return;
    hud->Pause();
    paused = true;
  }
};

TEST_F(HudPlayerTest, AnInjuryEndingUnderThePauseWindowLeavesTheBattleStopped) {
  Begin();
  Run(0.5);
  auto& pauser = GameObject::Create("Pauser").AddComponent<PauseAtCloseUp>();
  pauser.hud = hud;
  player->TakeDamage(1);
  for (int i = 0; i < 300 && !pauser.paused; ++i) Frame();
  ASSERT_TRUE(pauser.paused);
  ASSERT_EQ(OpenCount("PausePop"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0) << "the slow motion undid the pause";
  Run(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  EXPECT_EQ(OpenCount("PausePop"), 1);

  // The countdown gives time back at the slow motion the injury asked for; it then ends as usual.
  Tap("Canvas/Pop/PausePop(Clone)/Panel/GoOn");
  for (int i = 0; i < 400 && OpenCount("BeginStartPop") > 0; ++i) {
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    Frame();
  }
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);
  Run(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(HudPlayerTest, FireThrowsEveryBallAndRecallsThemTogether) {
  Begin();
  player->CreateNewBall();
  Frame();
  auto balls = player->Balls();
  ASSERT_EQ(balls.size(), 2u);
  Run(0.5);  // let the chains settle
  Tap(hud->fireBtn->gameObject());
  EXPECT_TRUE(balls[0]->isAttack());
  EXPECT_TRUE(balls[1]->isAttack());
  Run(0.3);
  Tap(hud->fireBtn->gameObject());
  Run(2);
  EXPECT_FALSE(player->Balls()[0]->isAttack());
  EXPECT_FALSE(player->Balls()[1]->isAttack());
}

// Two thumbs at once, through the same pointer routing a touch screen gives: the left one steers
// with the floating stick while the right one taps fire, and neither interrupts the other.
TEST_F(HudPlayerTest, OneThumbSteersWhileTheOtherFires) {
  Begin();
  Run(0.5);
  auto* stick = engine::FindObjectOfType<game::VirtualJoystick>();
  ASSERT_NE(stick, nullptr);
  engine::UISystem::Layout();
  const engine::Vector2 thumb{300, 300};
  engine::EventSystem::PointerDown(1, thumb);
  engine::EventSystem::PointerMove(1, thumb + engine::Vector2{40, 0});
  engine::EventSystem::PointerMove(1, thumb + engine::Vector2{100, 0});  // push right
  Run(0.3);
  const engine::Vector2 before = player->transform().position();

  auto c = engine::UISystem::CanvasCenterOf(hud->fireBtn->gameObject());
  ASSERT_TRUE(c.has_value());
  engine::EventSystem::PointerDown(2, *c);
  engine::EventSystem::PointerUp(2, *c);
  EXPECT_TRUE(player->Balls()[0]->isAttack());
  EXPECT_TRUE(engine::EventSystem::IsPointerDown(1));  // the steering thumb is still held

  Run(0.5);
  EXPECT_GT(player->transform().position().x, before.x + 1.f);  // and still steering right
  engine::EventSystem::PointerUp(1, thumb + engine::Vector2{100, 0});
  Run(0.3);
  const engine::Vector2 stopped = player->transform().position();
  Run(0.3);
  EXPECT_NEAR(player->transform().position().x, stopped.x, 0.05f);  // lifting stops the walk
}

// Two fingers lifting in one frame on the revive window: one action runs, once.
TEST_F(HudPlayerTest, TwoTapsInOneFrameOnTheReviveOfferRunOneAction) {
  struct Taps {
    const char* first;
    const char* second;
    bool revived;
  };
  for (const Taps& taps :
       {Taps{"UseBtn", "UseBtn", true}, Taps{"UseBtn", "EndBtn", true}, Taps{"EndBtn", "UseBtn", false}}) {
    SCOPED_TRACE(std::string(taps.first) + " then " + taps.second);
    TearDown();
    SetUp();
    GiveItem("Resurrection", 3);
    Begin();
    Die();
    ASSERT_EQ(OpenCount("ItemUsePop"), 1);
    GameObject* pop = OpenPop("ItemUsePop");
    ASSERT_NE(pop, nullptr);
    engine::UISystem::Layout();
    const std::string base = "Canvas/Pop/ItemUsePop(Clone)/Panel/";
    auto a = engine::UISystem::CanvasCenterOf(*GameObject::Find(base + taps.first));
    auto b = engine::UISystem::CanvasCenterOf(*GameObject::Find(base + taps.second));
    ASSERT_TRUE(a && b);
    engine::EventSystem::PointerDown(1, *a);
    engine::EventSystem::PointerDown(2, *b);
    engine::EventSystem::PointerUp(1, *a);
    engine::EventSystem::PointerUp(2, *b);
    Frame();
    EXPECT_EQ(player->isAlive, taps.revived);
    EXPECT_EQ(ItemCount("Resurrection"), taps.revived ? 2 : 3);
    if (taps.revived) {
      EXPECT_FLOAT_EQ(player->roleModel->Health, 2) << "one revive's health, not two";
      EXPECT_EQ(OpenCount("EndPop"), 0) << "no defeat window under a revived player";
      EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    } else {
      EXPECT_EQ(OpenCount("EndPop"), 1);
    }
  }
}

TEST_F(HudPlayerTest, DeathReviveAndSecondDeathWithTheRealCharacter) {
  GiveItem("Resurrection", 2);
  Begin();
  EXPECT_EQ(hud->hpList().size(), 2u);
  Die();
  EXPECT_FALSE(player->isAlive);
  ASSERT_EQ(OpenCount("ItemUsePop"), 1);
  EXPECT_TRUE(hud->hpList().empty());

  Tap("Canvas/Pop/ItemUsePop(Clone)/Panel/UseBtn");
  Frame();
  EXPECT_TRUE(player->isAlive);
  EXPECT_FLOAT_EQ(player->roleModel->Health, 2);
  EXPECT_EQ(hud->hpList().size(), 2u);  // two hearts back
  EXPECT_EQ(ItemCount("Resurrection"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);

  Run(3.2);  // the revival's invulnerability
  Die();
  EXPECT_EQ(OpenCount("ItemUsePop"), 0);
  EXPECT_EQ(OpenCount("EndPop"), 1);
  EXPECT_EQ(ItemCount("Resurrection"), 1);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <set>
#include <string>
#include <vector>

#include "content/player/PlayerContent.h"
#include "engine/io/Debug.h"
#include "engine/io/Random.h"
#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/CardSlot.h"
#include "game/battle_ui/ChooseCardPop.h"
#include "game/foundation/CardDataManager.h"
#include "game/player/ChainBall.h"
#include "game/player/PlayerManager.h"
#include "game/services/Ads.h"
#include "tests/game/battle/BattleTestSupport.h"
#include "tests/game/services/ScriptedAdSdk.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;
using game::Ads;
using game::CardSlot;
using game::ChooseCardPop;

// The tutorial's card level (103) of the test levels, with the shipped cards, a real player and a
// scripted advert SDK.
class CardPopTest : public BattleTest {
 protected:
  // The scripted SDK is put in place before the Ads component is added, and the battle's timers
  // are cancelled after its first frame so that nothing scheduled at start-up fires in the middle
  // of a test.
  void SetUp() override {
    BattleTest::SetUp();
    engine::Settings::Reload();
    game::CardDataManager::Instance().Clear();
    game::CardDataManager::Instance().LoadJson();
    Ads::ResetInstance();
    sdk = std::make_shared<adstest::ScriptedAdSdk>();
    Ads::UseSdk(sdk);
    GameObject::Create("Ads").AddComponent<Ads>();
    StartBattle(0);
    Frame();
    engine::Timers::CancelAll(State());
    player = playercontent::BuildPlayer(&field->transform).GetComponent<game::PlayerManager>();
    Frame();
    // Every test starts from level 3, so one completed choice shows as level 4.
    State().lvModel->SetLv(3);
  }
  // The world goes first, taking the Ads component with it, and only then is the Ads instance
  // reset.
  void TearDown() override {
    engine::World::Get().Reset();
    Ads::ResetInstance();
    BattleTest::TearDown();
  }
  // Saves a map holding just this one card. Tests call it several times and count on the cards
  // adding up, so a save must not replace what earlier ones recorded.
  void Take(const std::string& id) {
    game::OrderedMap<std::string, game::CardSave> one;
    one.Add(id, game::CardSave{id});
    game::CardSaveManager::Instance().SaveDataJson(one);
  }
  // Opens the card choice as the level walk does and lets its slots start.
  ChooseCardPop* Open() {
    State().CheckType();
    Frames(2);
    // With every card taken no pop-up stays open and the result is null, so callers assert on it
    // before reading slots.
    GameObject* pop = OpenPop("ChooseCardPop");
    return pop ? pop->GetComponent<ChooseCardPop>() : nullptr;
  }
  // Collected anew on each call. After a re-deal, call it again instead of keeping slot pointers
  // from before.
  static std::vector<CardSlot*> Slots(ChooseCardPop& pop) {
    return pop.gameObject().GetComponentsInChildren<CardSlot>();
  }
  static std::vector<std::string> Offered(ChooseCardPop& pop) {
    std::vector<std::string> ids;
    for (CardSlot* s : Slots(pop)) ids.push_back(s->cardDataModel.Id);
    return ids;
  }
  // Texts of the toasts still showing, in child order, so back() is the last one under the pop-up
  // root. Inactive toasts are skipped, and a missing root gives an empty list.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (GameObject* p = GameObject::Find("Canvas/Pop"))
      for (engine::Transform* t : p->transform.children())
        if (t->gameObject().name == "Toast(Clone)" && t->gameObject().activeSelf())
          out.push_back(t->Find("Text")->gameObject().GetComponent<engine::Text>()->text);
    return out;
  }

  // The same object is handed to Ads in SetUp, so a test can count the calls Ads made and decide
  // here how the advert ends.
  std::shared_ptr<adstest::ScriptedAdSdk> sdk;
  game::PlayerManager* player = nullptr;
};

TEST_F(CardPopTest, OffersThreeDistinctCardsThatAreNotTakenWithTheirPicturesAndTexts) {
  Take("DamageAdd");
  Take("NewBall");
  // The deal is random, so one round proves little: three cards drawn evenly from 16 would miss
  // both taken ones in 364 of 560 deals, about 65%. Over twelve rounds that falls below 1%.
  for (int round = 0; round < 12; ++round) {
    engine::Debug::Capture log;
    ChooseCardPop* pop = Open();
    ASSERT_NE(pop, nullptr);
    // Both counts must be logged in each round, since the capture is new each time: 16 cards in
    // all, and 14 once the two taken ones are left out.
    EXPECT_TRUE(log.Contains("可选择的卡牌数量16"));
    EXPECT_TRUE(log.Contains("可选择的卡牌数量14"));
    std::vector<std::string> ids = Offered(*pop);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
    for (const auto& id : ids) EXPECT_TRUE(id != "DamageAdd" && id != "NewBall") << id;
    for (CardSlot* s : Slots(*pop)) {
      auto* img = s->image->GetComponent<engine::Image>();
      EXPECT_EQ(img->sprite, engine::Resources::Load<engine::Sprite>("Art/Card/" + s->cardDataModel.Icon));
      EXPECT_EQ(s->des->text, s->cardDataModel.Des);
    }
    // Removed without a choice, so nothing is recorded, the level stays at 3 and the next round
    // deals from the same 14 cards.
    engine::Destroy(pop->gameObject());
    Frame();
  }
}

TEST_F(CardPopTest, FewerThanThreeLeftAreAllOffered) {
  for (const auto& e : game::CardDataManager::Instance().CardDataList)
    if (e.first != "Laser" && e.first != "HpAdd") Take(e.first);
  ChooseCardPop* pop = Open();
  ASSERT_NE(pop, nullptr);
  std::vector<std::string> ids = Offered(*pop);
  // Compared as sets because the order of the deal is random.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"Laser", "HpAdd"}));
}

TEST_F(CardPopTest, WithNoCardLeftTheLevelGoesOnAtOnceWithAToast) {
  for (const auto& e : game::CardDataManager::Instance().CardDataList) Take(e.first);
  // The returned pointer is ignored on purpose: no pop-up is expected to be there.
  Open();
  EXPECT_EQ(OpenCount("ChooseCardPop"), 0);
  EXPECT_EQ(State().lvModel->Lv(), 4) << "the walk moved on";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"没有可选的卡牌了"});
}

TEST_F(CardPopTest, ChoosingAppliesAndRecordsTheCardClosesThePopUpAndStartsTheNextLevel) {
  ChooseCardPop* pop = Open();
  ASSERT_NE(pop, nullptr);
  CardSlot& slot = *Slots(*pop).at(0);
  // The dealt card is random, so the slot is given a known one. Choosing must read the slot's
  // model at the time of the tap, not a copy from the deal.
  slot.cardDataModel = {"BallBigger", "BallBigger", "巨锤", "流星锤变大为1.6倍"};
  Tap(slot.btn->gameObject());
  EXPECT_FLOAT_EQ(player->Balls().at(0)->model.BallSize, 1.6f);
  EXPECT_TRUE(game::CardContainer::Instance().DataSavesDic.ContainsKey("BallBigger"));
  EXPECT_EQ(State().lvModel->Lv(), 4);
  Frame();  // gone at the end of the step
  EXPECT_EQ(OpenCount("ChooseCardPop"), 0);
  EXPECT_TRUE(State().LevelStartPending()) << "the next level starts 1.5 s later";
}

TEST_F(CardPopTest, HealthIsNeverRecordedAndComesAgain) {
  for (int i = 0; i < 2; ++i) {
    // Each choice moves the level on to 4, so it is set back before the second pop-up.
    State().lvModel->SetLv(3);
    ChooseCardPop* pop = Open();
    ASSERT_NE(pop, nullptr);
    CardSlot& slot = *Slots(*pop).at(0);
    slot.cardDataModel = {"HpAdd", "HpAdd", "回复", "生命+1"};
    slot.Choose();
    Frame();
  }
  EXPECT_FLOAT_EQ(player->roleModel->Health, 4);  // 2 + 1 + 1
  // Recorded cards drop out of later deals, so leaving health unrecorded is what lets it come
  // again.
  EXPECT_FALSE(game::CardContainer::Instance().DataSavesDic.ContainsKey("HpAdd"));
}

TEST_F(CardPopTest, TwoCardsTappedInOneFrameTakeOneCardAndOneLevel) {
  ChooseCardPop* pop = Open();
  ASSERT_NE(pop, nullptr);
  std::vector<CardSlot*> slots = Slots(*pop);
  // Read before choosing, because a health card dealt to the first slot leaves the record empty
  // instead of holding one entry.
  const bool firstIsHealth = slots[0]->cardDataModel.Id == "HpAdd";
  slots[0]->Choose();
  // No frame runs between the two choices, so the second arrives before the pop-up is removed. It
  // must neither record a card nor raise the level to 5.
  slots[1]->Choose();
  Frame();
  EXPECT_EQ(State().lvModel->Lv(), 4);
  EXPECT_EQ(game::CardContainer::Instance().DataSavesDic.size(), firstIsHealth ? 0u : 1u);
}

TEST_F(CardPopTest, TheAdvertRedealsOnceAndAnUnwatchedAdvertChangesNothing) {
  ChooseCardPop* pop = Open();
  ASSERT_NE(pop, nullptr);
  GameObject& again = pop->btn->gameObject();
  const std::string scenario = Ads::Scenario(engine::ServiceKeys::kAdsScenarioCardChange);
  std::vector<std::string> first = Offered(*pop);

  Tap(again);
  EXPECT_EQ(sdk->Count("ShowAd(" + engine::Settings::Get(engine::ServiceKeys::kAdsPlacementId) +
                       ",Scenario=" + scenario + ")"),
            1);
  sdk->FireClosedEarly();
  Frames(2);
  // Same cards in the same order, and the button stays, so an unfinished advert does not use up
  // the re-deal.
  EXPECT_EQ(Offered(*pop), first);
  EXPECT_TRUE(again.activeSelf());

  // Moves the real-time clock directly, without running frames, so the second request comes ten
  // seconds after the first.
  engine::Time::realtimeSinceStartup += 10;
  Tap(again);
  sdk->FireWatchedToTheEnd();
  Frames(2);
  // Only the number is checked, since a random re-deal may bring back some of the first cards.
  EXPECT_EQ(Slots(*pop).size(), 3u) << "a fresh set of three";
  EXPECT_FALSE(again.activeSelf()) << "one re-deal per pop-up";
  EXPECT_EQ(Toasts().back(), "更换成功");

  // The next card level's pop-up offers the re-deal again.
  Slots(*pop).at(0)->Choose();
  Frame();
  State().lvModel->SetLv(3);
  ChooseCardPop* next = Open();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->btn->gameObject().activeSelf());
}

TEST_F(CardPopTest, ARedealArrivingAfterThePopUpClosedIsDropped) {
  ChooseCardPop* pop = Open();
  ASSERT_NE(pop, nullptr);
  Tap(pop->btn->gameObject());
  Slots(*pop).at(0)->Choose();
  Frame();  // the pop-up is gone
  // Capturing starts after the pop-up has closed, so the message can only come from the late
  // reward.
  engine::Debug::Capture log;
  sdk->FireWatchedToTheEnd();
  Frames(2);
  EXPECT_TRUE(log.Contains("奖励作废"));
  EXPECT_EQ(OpenCount("ChooseCardPop"), 0);
}

TEST(RandomValues, DrawsDistinctEntriesInTheOrderDrawnAndRepeatsUnderASeed) {
  game::OrderedMap<std::string, int> map;
  for (int i = 0; i < 10; ++i) map.Add("k" + std::to_string(i), i);
  engine::Random::Seed(7);
  auto a = ChooseCardPop::RandomValues(map, 3);
  // The same seed again must give the same keys in the same order, which is why lists and not sets
  // are compared.
  engine::Random::Seed(7);
  auto b = ChooseCardPop::RandomValues(map, 3);
  ASSERT_EQ(a.size(), 3u);
  std::vector<std::string> ka, kb;
  for (const auto& e : a) ka.push_back(e.first);
  for (const auto& e : b) kb.push_back(e.first);
  EXPECT_EQ(ka, kb);
  for (const auto& e : a) EXPECT_EQ(e.second, map.at(e.first));
  // Asking for more than there is gives each entry once, here 10 for 20, and an empty map gives an
  // empty result.
  EXPECT_EQ(ChooseCardPop::RandomValues(map, 20).size(), 10u);
  EXPECT_EQ(ChooseCardPop::RandomValues(game::OrderedMap<std::string, int>{}, 3).size(), 0u);
}

}  // namespace

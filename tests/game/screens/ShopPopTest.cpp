// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/io/DataFolder.h"
#include "engine/io/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/ItemDataManager.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SkinDataContainer.h"
#include "game/screens/ItemSlot.h"
#include "game/screens/ShopPop.h"
#include "tests/game/screens/RewardWindowTestSupport.h"

using engine::PlayerPrefs;
using game::GameBaseModel;
using game::ItemSlot;
using game::ShopPop;

namespace {

// Opens the shop on the home scene, and once in battle, and follows a press on a slot through to
// the balance, the containers, the labels, the toasts and the saved JSON files. Coin slots settle
// at once; advert slots wait until the test plays the advert's end with WatchAdvert or
// FireClosedEarly. Whatever the player already owns has to be set before the shop opens, because
// the slots take their look from it then. The write-failure tests hook the file layer and use
// SaveBatch scopes to stand for frames.
class ShopTest : public progresstest::HomePopTest {
 protected:
  // The home screen, then the given balance (and daily-gift state), then the shop.
  ShopPop& OpenShop(int coins, bool giftOpen = true) {
    OpenHome();
    // Balance and gift flag go in before the shop exists; with giftOpen false the DailyCoin slot
    // comes up greyed.
    GameBaseModel::Instance().SetCion(coins);
    GameBaseModel::Instance().SetIsRestartTime(giftOpen);
    game::UIManager::Instance().ShopPopShow();
    Frame();
    ShopPop* shop = Find<ShopPop>();
    // ASSERT macros need a function returning void, so a missing shop is thrown instead, which
    // gtest reports as a failure.
    if (!shop) throw std::runtime_error("no ShopPop");
    return *shop;
  }
  ItemSlot& Slot(ShopPop& shop, const std::string& id) {
    for (auto& s : shop.itemSlotList)
      if (s && s->itemId == id) return *s;
    throw std::runtime_error("no slot " + id);
  }
  // Scrolls the row until the slot is in view, then taps its button as a finger would.
  bool Press(ShopPop& shop, ItemSlot& slot) {
    // The rectangles below are only right after a layout pass.
    engine::UISystem::Layout();
    auto* scroll = shop.content->transform.parent()->gameObject().GetComponent<engine::ScrollRect>();
    auto* content = shop.content->GetComponent<engine::RectTransform>();
    auto* view = shop.content->transform.parent()->gameObject().GetComponent<engine::RectTransform>();
    // The distance that brings the slot to the middle of the view: a slot centred at 1500 in a
    // view centred at 960 gives -540, which moves the row left.
    float shift =
        view->WorldRect().center().x - slot.GetComponent<engine::RectTransform>()->WorldRect().center().x;
    content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2{shift, 0});
    // Centring a slot near either end would pull the row past its edge, so the position is clamped
    // before the tap.
    scroll->ClampContent();
    // True means only that the tap landed. It is also true for a disabled button, so callers must
    // check the balance or the save to know whether anything was bought.
    return Tap(slot.btn->gameObject());
  }
  static bool On(const engine::Ref<engine::Text>& t) { return t && t->gameObject().activeSelf(); }
  int Coins() { return GameBaseModel::Instance().Cion(); }
  std::string SavedItems() { return ReadFile(dir / "data/JsonData/ItemData.json"); }
  std::string SavedSkins() { return ReadFile(dir / "data/JsonData/SkinData.json"); }
};

TEST_F(ShopTest, OneSlotPerItemRowInTableOrderWithItsRowShown) {
  ShopPop& shop = OpenShop(0);
  const auto& table = game::ItemDataManager::Instance().ItemDataDic;
  // Fatal on a mismatch, because the loop indexes the slots by the table's rows.
  ASSERT_EQ(shop.itemSlotList.size(), table.size());
  size_t i = 0;
  for (const auto& [id, row] : table) {
    SCOPED_TRACE(id);
    ItemSlot& slot = *shop.itemSlotList[i++];
    EXPECT_EQ(slot.itemId, id);
    EXPECT_EQ(slot.title->text, row.Name);
    EXPECT_EQ(slot.des->text, row.Des);
    ASSERT_TRUE(slot.itemIcon->sprite);
    EXPECT_EQ(slot.itemIcon->sprite->path, "Art/Item/" + row.Icon);
    EXPECT_EQ(slot.transform().parent(), &shop.content->transform);
    // Advert items show the advert price, coin items their price in coins.
    if (row.Type == 1) {
      // Only the coin price is checked for these rows, since an advert row need not show an advert
      // price: PowerBuff shows neither.
      EXPECT_FALSE(slot.coinGroup->activeSelf());
    } else {
      EXPECT_TRUE(slot.coinGroup->activeSelf());
      EXPECT_FALSE(slot.adsGroup->activeSelf());
      EXPECT_EQ(slot.valueText->text, std::to_string(row.Sale));
    }
  }
  EXPECT_EQ(shop.coinText->text, "0");
  // The balance follows every coin change while the shop is open.
  GameBaseModel::Instance().SetCion(777);
  EXPECT_EQ(shop.coinText->text, "777");
}

TEST_F(ShopTest, BuyingASkinWithExactlyItsPriceLeavesNothingAndMarksItOwned) {
  ShopPop& shop = OpenShop(5000);
  ItemSlot& slot = Slot(shop, "Skin14");  // 5000 coins
  ASSERT_TRUE(slot.btn->interactable);
  ASSERT_TRUE(Press(shop, slot));
  // A price equal to the balance is accepted: 5000 - 5000 = 0.
  EXPECT_EQ(Coins(), 0);
  const game::SkinDataSave* skin = game::SkinDataContainer::Instance().DataSavesDic.Find("14");
  ASSERT_NE(skin, nullptr);
  EXPECT_FALSE(skin->IsUse);
  EXPECT_EQ(skin->Type, 1);
  EXPECT_NE(SavedSkins().find("\"14\""), std::string::npos);
  // The open slot changes in place, without the shop being reopened.
  EXPECT_TRUE(On(slot.haveText));
  EXPECT_FALSE(slot.btn->interactable);
  EXPECT_FALSE(slot.coinGroup->activeSelf());
  std::vector<std::string> toasts = AllToasts();
  // Guards the size() - 2 below, which would wrap round with fewer than two toasts.
  ASSERT_GE(toasts.size(), 2u);
  EXPECT_EQ(toasts[toasts.size() - 2], "购买成功");
  EXPECT_EQ(toasts.back(), "领取成功");
  // A press on the disabled button buys nothing more.
  ASSERT_TRUE(Press(shop, slot));
  EXPECT_EQ(Coins(), 0);
}

// The skin file's rename fails in the frame a skin is bought (an I/O error): nothing says it was
// saved, the failure is logged, and the next batch writes the skin, so the next start finds both
// the coins paid and the skin owned.
TEST_F(ShopTest, ASkinWhoseWriteFailsIsNotReportedSavedAndLandsWithTheNextBatch) {
  ShopPop& shop = OpenShop(5000);
  ItemSlot& slot = Slot(shop, "Skin14");
  std::atomic<int> skinRenames{0};
  engine::Files::SetFaultHook([&](engine::Files::WriteStep step, const std::filesystem::path& p) {
    // The counter moves only on a rename of SkinData.json, as the conditions before it stop the
    // evaluation otherwise. The first such rename sees 0 and fails with EIO; the second sees 1 and
    // goes through.
    return step == engine::Files::WriteStep::Rename && p.filename() == "SkinData.json" && skinRenames++ == 0
               ? EIO
               : 0;
  });
  engine::Debug::Capture cap;
  {
    // The batch gathers the saves made by the press and hands them over when the scope ends, as a
    // frame does.
    engine::Files::SaveBatch frame;
    ASSERT_TRUE(Press(shop, slot));
  }
  // The file may be read only after the flush, when the write has been tried.
  engine::Files::SaveBatch::Flush();
  EXPECT_EQ(SavedSkins().find("\"14\""), std::string::npos);
  EXPECT_FALSE(cap.Contains("保存成功"));
  EXPECT_TRUE(cap.Contains("tried again with the next save"));
  {
    engine::Files::SaveBatch next;  // the next frame that saves anything
    // Saves the preferences only. Nothing asks for the skin to be saved again, so its arrival on
    // disk shows that the failed write was carried over.
    PlayerPrefs::Save();
  }
  engine::Files::SaveBatch::Flush();
  // The hook holds references to this test's locals and must be gone before they are.
  engine::Files::SetFaultHook({});
  EXPECT_NE(SavedSkins().find("\"14\""), std::string::npos);
  EXPECT_TRUE(cap.Contains("保存成功"));
  // The payment reached the disk too, not just the balance in memory.
  const auto prefs = nlohmann::json::parse(ReadFile(engine::DataFolder::Path() / "prefs.json"));
  EXPECT_EQ(prefs["PlayerCoin"]["v"], 0);
}

// While the skin file cannot be written, a skin is not sold: the coins stay and the player is told;
// once a write of the file lands again, it is sold as usual.
TEST_F(ShopTest, ASkinIsNotSoldWhileItsFileCannotBeWritten) {
  ShopPop& shop = OpenShop(20000);
  std::atomic<bool> failing{true};
  engine::Files::SetFaultHook([&](engine::Files::WriteStep step, const std::filesystem::path& p) {
    // Matching the start of the name also catches a temporary file named after SkinData.json with
    // a suffix.
    return failing && step == engine::Files::WriteStep::Create &&
                   p.filename().string().starts_with("SkinData.json")
               ? ENOSPC
               : 0;
  });
  {
    engine::Files::SaveBatch frame;
    ASSERT_TRUE(Press(shop, Slot(shop, "Skin12")));  // sold: nothing had failed yet
  }
  engine::Files::SaveBatch::Flush();  // its write fails, and with it the coins' (one batch)
  // 20000 - 3000 for Skin12.
  EXPECT_EQ(Coins(), 17000);          // in memory
  ItemSlot& next = Slot(shop, "Skin14");
  ASSERT_TRUE(Press(shop, next));
  // The refusal comes before any coins are taken, so there is nothing to pay back.
  EXPECT_EQ(Coins(), 17000);
  EXPECT_EQ(game::SkinDataContainer::Instance().DataSavesDic.Find("14"), nullptr);
  EXPECT_EQ(AllToasts().back(), "存档无法写入，暂时不能领取或购买");
  // The order matters: writes are allowed again, the flush retries the file, and only then is the
  // next purchase tried.
  failing = false;
  engine::Files::SaveBatch::Flush();  // the retry lands
  engine::Files::SetFaultHook({});
  ASSERT_TRUE(Press(shop, next));
  // 17000 - 5000 for Skin14; the file then holds both skins.
  EXPECT_EQ(Coins(), 12000);
  EXPECT_NE(SavedSkins().find("\"14\""), std::string::npos);
  EXPECT_NE(SavedSkins().find("\"12\""), std::string::npos);
}

TEST_F(ShopTest, TooFewCoinsIsRefusedAndChangesNothing) {
  // One coin short of the price, the closest balance that must be refused.
  ShopPop& shop = OpenShop(2999);
  ItemSlot& slot = Slot(shop, "Skin12");  // 3000 coins
  ASSERT_TRUE(Press(shop, slot));
  EXPECT_EQ(Coins(), 2999);
  EXPECT_EQ(AllToasts().back(), "金币不足");
  EXPECT_EQ(game::SkinDataContainer::Instance().DataSavesDic.Find("12"), nullptr);
  // The button stays usable, so the player can try again with more coins.
  EXPECT_TRUE(slot.btn->interactable);
}

TEST_F(ShopTest, OwnedSkinsAreDisabledWhenTheShopOpens) {
  // The container's key is the bare number, while the shop's slot id is Skin22.
  game::SkinDataContainer::Instance().DataSavesDic.Set("22", game::SkinDataSave{std::string("22"), false, 2});
  ShopPop& shop = OpenShop(100000);
  ItemSlot& owned = Slot(shop, "Skin22");
  EXPECT_TRUE(On(owned.haveText));
  EXPECT_FALSE(owned.btn->interactable);
  EXPECT_FALSE(owned.coinGroup->activeSelf());
  // A skin that is not owned keeps its button, so owning one disables that slot alone.
  EXPECT_TRUE(Slot(shop, "Skin24").btn->interactable);
  ASSERT_TRUE(Press(shop, owned));
  EXPECT_EQ(Coins(), 100000);
}

TEST_F(ShopTest, ThePotionNothingGrantsShowsAsComingSoon) {
  ShopPop& shop = OpenShop(0);
  ItemSlot& potion = Slot(shop, "PowerBuff");
  EXPECT_TRUE(On(potion.soonText));
  EXPECT_FALSE(potion.btn->interactable);
  EXPECT_FALSE(potion.adsGroup->activeSelf());
  EXPECT_FALSE(potion.coinGroup->activeSelf());
}

TEST_F(ShopTest, TheRepairToolCountShowsWhatIsHeld) {
  game::ItemDataContainer::Instance().dataSavesDic.Set("Resurrection",
                                                       game::ItemDataSave{std::string("Resurrection"), 2});
  ShopPop& shop = OpenShop(0);
  ItemSlot& tools = Slot(shop, "Resurrection");
  EXPECT_TRUE(On(tools.haveNumText));
  EXPECT_EQ(tools.haveNumText->text, "拥有：2");
  // The count belongs to the repair tools; an item paid out in coins shows none.
  EXPECT_FALSE(On(Slot(shop, "Coin1000").haveNumText));
}

TEST_F(ShopTest, ADailyGiftTakenTodayIsGreyedAtOnce) {
  ShopPop& shop = OpenShop(0, false);
  ItemSlot& gift = Slot(shop, "DailyCoin");
  EXPECT_TRUE(On(gift.collectText));
  EXPECT_FALSE(gift.btn->interactable);
  EXPECT_FALSE(gift.adsGroup->activeSelf());
  ASSERT_TRUE(gift.fx_bg && gift.fx_star);
  EXPECT_TRUE(gift.fx_bg->activeSelf());
  // The frame is the image on the slot's own object, and its sprite is swapped when the gift is
  // greyed.
  auto* frame = gift.GetComponent<engine::Image>();
  ASSERT_TRUE(frame && frame->sprite);
  EXPECT_EQ(frame->sprite->path, "Art/UI/Shop/shop_frame_large_purple");
}

TEST_F(ShopTest, ClosingRemovesTheShopAndItsCoinListener) {
  ShopPop& shop = OpenShop(10);
  ASSERT_TRUE(Tap(shop.close->gameObject()));
  Frame();
  EXPECT_EQ(Find<ShopPop>(), nullptr);
  GameBaseModel::Instance().SetCion(20);  // no listener left behind to call a dead shop
  EXPECT_EQ(Coins(), 20);
}

// One starting count of repair tools and the count expected after a single advert.
struct ToolCase {
  int held;  // -1: no record
  int after;
};

class ShopRepairTool : public ShopTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ShopRepairTool, AWatchedAdvertAddsOneToolToTheSaveAndTheLabel) {
  if (GetParam().held >= 0)
    game::ItemDataContainer::Instance().dataSavesDic.Set(
        "Resurrection", game::ItemDataSave{std::string("Resurrection"), GetParam().held});
  ShopPop& shop = OpenShop(0);
  ItemSlot& tools = Slot(shop, "Resurrection");
  ASSERT_TRUE(Press(shop, tools));
  const std::string scenario = engine::Settings::Get(engine::ServiceKeys::kAdsScenarioShopResurrection);
  // One press must lead to exactly one advert, asked for with the repair tool's own scenario.
  EXPECT_EQ(sdk->Count("ShowAd(" + engine::Settings::Get(engine::ServiceKeys::kAdsPlacementId) +
                       ",Scenario=" + scenario + ")"),
            1);
  // A record exists at this point only if the test put it there; neither opening the shop nor
  // pressing the button may create one.
  EXPECT_EQ(game::ItemDataContainer::Instance().dataSavesDic.Find("Resurrection") != nullptr,
            GetParam().held >= 0)
      << "nothing before the advert has paid";
  WatchAdvert();
  EXPECT_EQ(tools.haveNumText->text, "拥有：" + std::to_string(GetParam().after));
  EXPECT_NE(SavedItems().find("\"Num\":" + std::to_string(GetParam().after)), std::string::npos)
      << SavedItems();
  EXPECT_EQ(AllToasts().back(), "领取成功");
}

// With 2 held the record goes to 3; with no record one is made holding 1.
INSTANTIATE_TEST_SUITE_P(Counts, ShopRepairTool, ::testing::Values(ToolCase{2, 3}, ToolCase{-1, 1}));

TEST_F(ShopTest, AnAdvertClosedBeforeItsEndGrantsNothing) {
  ShopPop& shop = OpenShop(0);
  ASSERT_TRUE(Press(shop, Slot(shop, "Coin1000")));
  sdk->FireClosedEarly();
  // A paid reward runs within one frame, so two are enough to show that none is coming.
  Frames(2);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopTest, TheCoinBagPaysAThousand) {
  ShopPop& shop = OpenShop(5);
  ASSERT_TRUE(Press(shop, Slot(shop, "Coin1000")));
  WatchAdvert();
  // Added to the balance, not put in its place: 5 + 1000.
  EXPECT_EQ(Coins(), 1005);
  EXPECT_EQ(shop.coinText->text, "1005");
}

TEST_F(ShopTest, TheDailyGiftPaysOnceAndStaysGreyedTheSameDay) {
  ShopPop& shop = OpenShop(0);
  ItemSlot& gift = Slot(shop, "DailyCoin");
  ASSERT_TRUE(gift.btn->interactable);
  ASSERT_TRUE(Press(shop, gift));
  WatchAdvert();
  EXPECT_EQ(Coins(), 3000);
  EXPECT_FALSE(GameBaseModel::Instance().IsRestartTime());
  // The payout stores the moment it was taken, which is the fixture's current time.
  EXPECT_EQ(GameBaseModel::Instance().RestartTime(), now);
  EXPECT_TRUE(On(gift.collectText));
  EXPECT_FALSE(gift.btn->interactable);
  // Without this wait the cool-down alone could hold back a second advert, and the check would say
  // nothing about the greyed button.
  AfterCoolDown();
  ASSERT_TRUE(Press(shop, gift));
  EXPECT_EQ(sdk->shows.load(), 1) << "a greyed gift asks for no advert";

  // Reopened the same day: greyed at once.
  ASSERT_TRUE(Tap(shop.close->gameObject()));
  Frame();
  // Opened directly and not through OpenShop, which would reset the balance and mark the gift as
  // open again.
  game::UIManager::Instance().ShopPopShow();
  Frame();
  ShopPop* again = Find<ShopPop>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(On(Slot(*again, "DailyCoin").collectText));
  EXPECT_FALSE(Slot(*again, "DailyCoin").btn->interactable);
}

TEST_F(ShopTest, AnAdvertThatPaysAfterTheShopClosedStillGivesTheItem) {
  ShopPop& shop = OpenShop(0);
  ASSERT_TRUE(Press(shop, Slot(shop, "Resurrection")));
  // The slot that asked for the advert is gone when the reward runs, so the grant must not depend
  // on it.
  ASSERT_TRUE(Tap(shop.close->gameObject()));
  Frame();
  WatchAdvert();
  const game::ItemDataSave* tools = game::ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->Num, 1);
}

TEST_F(ShopTest, TheChipChestOpensOnTheCanvasOfTheSceneTheShopIsIn) {
  ShopPop& shop = OpenShop(0);
  ASSERT_TRUE(Press(shop, Slot(shop, "EquipChip")));
  WatchAdvert();
  ASSERT_NE(engine::GameObject::Find("Canvas/Pop/ChestOpenPop(Clone)"), nullptr) << "the home canvas";
  // The battle half searches for the same path, so the home chest is removed first.
  engine::Destroy(*engine::GameObject::Find("Canvas/Pop/ChestOpenPop(Clone)"));

  // In battle: the shop of the result windows, on the battle's canvas.
  ChooseDifficulty(0);
  engine::SceneManager::LoadNow(2);
  Frames(3);
  ASSERT_EQ(ActiveBuildIndex(), 2);
  game::UIManager::Instance().LoadPop("ShopPop");
  Frame();
  ShopPop* battleShop = Find<ShopPop>();
  ASSERT_NE(battleShop, nullptr);
  // The advert watched on the home scene has just paid, so the next one has to wait out the
  // cool-down.
  AfterCoolDown();
  ASSERT_TRUE(Press(*battleShop, Slot(*battleShop, "EquipChip")));
  WatchAdvert();
  engine::GameObject* chest = engine::GameObject::Find("Canvas/Pop/ChestOpenPop(Clone)");
  ASSERT_NE(chest, nullptr);
  // The path alone does not tell the two scenes apart; the parent has to be the canvas UIManager
  // holds now.
  EXPECT_EQ(chest->transform.parent(), &game::UIManager::Instance().canvasPop()->transform);
}

}  // namespace

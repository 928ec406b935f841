// SPDX-License-Identifier: MIT
#include "game/screens/ItemSlot.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/battle_ui/pop/ToastManager.h"
#include "game/battle_ui/pop/UIManager.h"
#include "game/foundation/ItemDataManager.h"
#include "game/foundation/Saturating.h"
#include "game/localization/LocalText.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/ItemDataContainer.h"
#include "game/progress/ItemDataSaveManager.h"
#include "game/progress/SkinDataContainer.h"
#include "game/progress/SkinDataSaveManager.h"
#include "game/progress/TimeManager.h"
#include "game/screens/GrantGuard.h"
#include "game/services/Ads.h"

namespace game {

namespace {
// Fills a shop slot from its item row, picks the button's look and carries out the purchase or the
// advert. Init loads the row first because the later steps read `_data`; BtnState then draws the
// state and wires the click. A click goes to BuyByAds or BuyByCoin, and a successful one ends in
// Grant, which changes the saved progress from an id alone and so needs no living slot. GetReward
// wraps Grant with the sound and the slot's own labels. A new item has to be made known to
// ScenarioKey or IsSkinForSale, and to GoodsOf and Grant.
std::string HaveText(int count) {
  return LocalFormat("Shop_Have", "拥有：{0}", count);
}

// An id listed here gets a working button through Grants, is guarded as a skin by GoodsOf and is
// added by Grant. A skin left out shows as coming soon even if the item table has a row for it.
bool IsSkinForSale(const std::string& id) {
  return id == "Skin12" || id == "Skin14" || id == "Skin15" || id == "Skin22" || id == "Skin24";
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// For a component the whole game object is switched. Both overloads accept an unset reference, so
// a template may lack a piece.
template <class T>
void Show(const engine::Ref<T>& c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

// Null is an answer too: Grants reads it as "not an advert item" and BuyByAds stops on it.
const char* ItemSlot::ScenarioKey(const std::string& itemId) {
  using namespace engine::ServiceKeys;
  if (itemId == "DailyCoin") return kAdsScenarioShopDailyCoin;
  if (itemId == "EquipChip") return kAdsScenarioShopEquipChip;
  if (itemId == "Resurrection") return kAdsScenarioShopResurrection;
  if (itemId == "Coin1000") return kAdsScenarioShopCoin1000;
  return nullptr;
}

bool ItemSlot::Grants(const std::string& itemId) {
  return ScenarioKey(itemId) != nullptr || IsSkinForSale(itemId);
}

void ItemSlot::Init() {
  const auto& itemDic = ItemDataManager::Instance().ItemDataDic;
  if (const ItemData* row = itemDic.Find(itemId)) {
    _data = *row;
    _hasData = true;
    if (title) title->text = TableText("Item", _data.Id, "Name", _data.Name);
    if (des) des->text = TableText("Item", _data.Id, "Des", _data.Des);
    if (itemIcon) itemIcon->sprite = engine::Resources::Load<engine::Sprite>("Art/Item/" + _data.Icon);
  } else {
    // The steps below still run without a row: `_hasData` stays false, and ShowState then disables
    // the button.
    engine::Debug::LogError("ItemSlot: no item " + itemId + " in the item table");
  }
  HaveNum();
  BgState();
  BtnState();
}

void ItemSlot::HaveNum() {
  if (itemId != "Resurrection") return;
  // Without a saved record `_itemNum` keeps its value, 0 on a new slot, and the label shows that.
  if (const ItemDataSave* r = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection"))
    _itemNum = r->Num;
  if (haveNumText) haveNumText->text = HaveText(_itemNum);
}

void ItemSlot::BgState() {
  if (itemId != "DailyCoin") return;
  if (auto* image = GetComponent<engine::Image>())
    image->sprite = engine::Resources::Load<engine::Sprite>("Art/UI/Shop/shop_frame_large_purple");
  if (des) des->color = highlightDesColor;
  Show(fx_bg, true);
  Show(fx_star, true);
}

void ItemSlot::BtnState() {
  ShowState();
  // The listener is added once; a second one would make a single click buy twice. The looks are
  // refreshed on each call all the same.
  if (_wired || !btn) return;
  _wired = true;
  engine::Ref<ItemSlot> self(this);
  // The way of paying is fixed when the click is wired, so the item row must be loaded by then.
  const bool advert = IsAdvert();
  btn->onClick.AddListener([self, advert] {
    if (!self) return;
    if (advert)
      self->BuyByAds();
    else
      self->BuyByCoin();
  });
}

// Clears the marks first, then one of three cases sets its own: not obtainable, paid by coins,
// paid by advert. The reset lets this run again after a purchase without traces of the earlier
// state.
void ItemSlot::ShowState() {
  Show(haveNumText, itemId == "Resurrection");
  Show(collectText, false);
  Show(haveText, false);
  Show(soonText, false);
  if (btn) btn->interactable = true;
  // A null sprite leaves the present one in place, so a slot without that art keeps the template's
  // look.
  auto face = [&](const std::shared_ptr<engine::Sprite>& up, const std::shared_ptr<engine::Sprite>& down) {
    if (!btn) return;
    if (auto* image = btn->GetComponent<engine::Image>(); image && up) image->sprite = up;
    if (down) btn->pressedSprite = down;
  };

  if (!_hasData || !Grants(itemId)) {
    // Nothing grants this item yet: a button that did nothing (or took coins for nothing) would
    // only puzzle the player.
    face(soonSprite, nullptr);
    Show(adsGroup, false);
    Show(coinGroup, false);
    Show(soonText, true);
    if (btn) btn->interactable = false;
    return;
  }
  if (!IsAdvert()) {
    face(coinSprite, coinPressedSprite);
    engine::Debug::Log(_data.ItemType);
    bool owned = false;
    if (_data.ItemType == "Skin") {
      engine::Debug::Log("进来了");
      // Ownership is looked up under SkinId(itemId), not the raw id. An owned skin loses its price
      // and its button, so it cannot be paid for again from here.
      owned = SkinDataContainer::Instance().DataSavesDic.ContainsKey(SkinDataSaveManager::SkinId(itemId));
    }
    Show(adsGroup, false);
    Show(coinGroup, !owned);
    if (valueText) valueText->text = std::to_string(_data.Sale);
    if (owned) {
      Show(haveText, true);
      if (btn) btn->interactable = false;
    }
    return;
  }
  face(adsSprite, adsPressedSprite);
  Show(coinGroup, false);
  Show(adsGroup, true);
  if (_data.ItemType == "DailyCoin") DailyCoinState();
}

void ItemSlot::DailyCoinState() {
  // A true flag means the gift can still be taken. Grant sets it to false, so the call from
  // GetReward turns the button off right after the payout.
  if (GameBaseModel::Instance().IsRestartTime()) return;
  engine::Debug::Log("今天已经点了");
  Show(collectText, true);
  if (btn) btn->interactable = false;
  Show(adsGroup, false);
}

void ItemSlot::BuyByAds() {
  const char* key = ScenarioKey(itemId);
  if (!key) return;
  // Refused before the advert plays: a reward that cannot be kept is not offered.
  if (!GrantGuard::Allow(GoodsOf(itemId), "the shop's advert reward")) return;
  engine::Ref<ItemSlot> self(this);
  // Watched to the end with the shop closed meanwhile: the player still gets the item.
  Ads::PlayAdFor(
      *this,
      [self] {
        // GetReward is for a slot that still exists, as it updates labels. The other callback
        // holds its own copy of the id and calls the static Grant, which touches no slot.
        if (self) self->GetReward();
      },
      Ads::Scenario(key), [id = itemId] { Grant(id); });
}

void ItemSlot::BuyByCoin() {
  GameBaseModel& model = GameBaseModel::Instance();
  // Refused before the coins are taken.
  if (!GrantGuard::Allow(GoodsOf(itemId), "a purchase")) return;
  // The balance may equal the price: 500 coins buy an item at 500 and leave 0, while 499 are
  // refused with nothing changed.
  if (model.Cion() < _data.Sale) {
    ToastManager::Instance().Show(Local("Toast_NoCoin", "金币不足"));
    if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(clip2);
    return;
  }
  // The price is widened before the minus, so the sign is turned in 64 bits.
  model.SetCion(SaturatingAdd(model.Cion(), -static_cast<int64_t>(_data.Sale)));
  ToastManager::Instance().Show(Local("Toast_Bought", "购买成功"));
  GetReward();
  // Comes after GetReward, because the ownership check must already find the new skin to turn the
  // button off.
  ShowState();
}

// Must stay in step with what Grant writes, since the guard is asked about these goods before
// anything is paid. Ids not named here, such as the two coin gifts, count as Prefs.
unsigned ItemSlot::GoodsOf(const std::string& id) {
  if (id == "Resurrection") return SaveGuard::Items;
  if (IsSkinForSale(id)) return SaveGuard::Skins | SaveGuard::Prefs;
  if (id == "EquipChip") return SaveGuard::Equipment;
  return SaveGuard::Prefs;
}

// Expects an id that Grants accepts: the toast at the end is shown whichever branch ran.
void ItemSlot::Grant(const std::string& id) {
  GameBaseModel& model = GameBaseModel::Instance();
  if (id == "Resurrection") {
    const ItemDataSave* held = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection");
    // The new total is saved, not the difference: 2 held become 3, and no record becomes 1.
    int count = held ? SaturatingAdd(held->Num, 1) : 1;
    OrderedMap<std::string, ItemDataSave> one;
    one.Set("Resurrection", ItemDataSave{std::string("Resurrection"), count});
    ItemDataSaveManager::Instance().SaveDataJson(one);
  } else if (IsSkinForSale(id)) {
    SkinDataSaveManager::Instance().AddSkin(id);
  } else if (id == "DailyCoin") {
    model.SetCion(SaturatingAdd(model.Cion(), 3000));
    model.SetIsRestartTime(false);
    model.SetRestartTime(TimeManager::GiftTakenTime());
  } else if (id == "Coin1000") {
    model.SetCion(SaturatingAdd(model.Cion(), 1000));
  } else if (id == "EquipChip") {
    Chest();
  }
  ToastManager::Instance().Show(Local("Toast_Got", "领取成功"));
}

void ItemSlot::GetReward() {
  if (AudioManager* audio = AudioManager::Registered()) audio->AudioClipPlay(clip1);
  Grant(itemId);
  // The count is read back from the container after Grant, not added up here, so the label follows
  // what is stored.
  if (itemId == "Resurrection") {
    if (const ItemDataSave* held = ItemDataContainer::Instance().dataSavesDic.Find("Resurrection"))
      _itemNum = held->Num;
    if (haveNumText) haveNumText->text = HaveText(_itemNum);
  } else if (itemId == "DailyCoin") {
    DailyCoinState();
  }
}

void ItemSlot::AddSkin(const std::string& id) {
  SkinDataSaveManager::Instance().AddSkin(id);
}

void ItemSlot::Chest() {
  // The chest opens on the canvas of the scene the shop is in.
  UIManager::Instance().ChestPopShow(engine::SceneManager::GetActiveScene().name == "OpenScene" ? 0 : 1);
}

}  // namespace game

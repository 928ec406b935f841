// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ItemData.h"
#include "game/foundation/OrderedMap.h"

namespace game {

// One shop slot: an item row's title, description, icon and price, and the button that obtains it
// by coins or by advert. The template hands it its pieces.
class ItemSlot : public engine::Component {
 public:
  std::string itemId;
  engine::Ref<engine::Text> title;            // "Title"
  engine::Ref<engine::Text> des;              // "Des"
  engine::Ref<engine::Image> itemIcon;        // "ItemIcon"
  engine::Ref<engine::GameObject> adsGroup;   // "AdsGroup": the advert price
  engine::Ref<engine::GameObject> coinGroup;  // "CoinGroup": the coin price
  engine::Ref<engine::Text> valueText;        // "CoinGroup/ValueText"
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> haveNumText;  // the repair tools held
  engine::Ref<engine::Text> collectText;  // the daily gift was taken today
  engine::Ref<engine::Text> haveText;     // the skin is owned
  engine::Ref<engine::Text> soonText;     // an item nothing grants yet: "coming soon"
  engine::Ref<engine::GameObject> fx_bg;
  engine::Ref<engine::GameObject> fx_star;
  std::shared_ptr<engine::AudioClip> clip1;  // obtained
  std::shared_ptr<engine::AudioClip> clip2;  // refused
  // The button's face for the two ways of paying (the template's look: orange advert, green coins).
  std::shared_ptr<engine::Sprite> adsSprite, adsPressedSprite, coinSprite, coinPressedSprite, soonSprite;
  // The description's colour on the daily gift's darker frame.
  engine::Color highlightDesColor = engine::Color::White();

  void Init();
  void HaveNum();
  void BgState();
  void BtnState();
  void DailyCoinState();
  void BuyByAds();
  void BuyByCoin();
  // The files a grant of item `id` writes (SaveGuard's goods).
  static unsigned GoodsOf(const std::string& id);
  void GetReward();
  void AddSkin(const std::string& id);
  static void Chest();

  const ItemData& data() const { return _data; }
  int itemNum() const { return _itemNum; }

  // The advert scenario setting of an item, or null for an item no advert grants.
  static const char* ScenarioKey(const std::string& itemId);
  // Whether obtaining the item gives anything: the four advert items, the skins for sale.
  static bool Grants(const std::string& itemId);
  // What obtaining an item gives, and its toast, without a slot (also for an advert that pays out
  // after its shop was closed).
  static void Grant(const std::string& itemId);

 private:
  void ShowState();  // the looks of BtnState, without wiring the click again
  bool IsAdvert() const { return _data.Type == 1; }

  ItemData _data;
  bool _hasData = false;
  int _itemNum = 0;
  bool _wired = false;
};

}  // namespace game

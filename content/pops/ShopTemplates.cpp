// SPDX-License-Identifier: MIT
// "Prefabs/Pop/ShopPop" and its slot "Prefabs/Pop/ItemSlot": a wide window with the coin balance and
// a sideways-scrolling row of item cards (title, icon, description, and the obtain button with its
// advert or coin price).
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/ItemSlot.h"
#include "game/screens/ShopPop.h"

namespace content {

namespace {

using namespace content::ui;
using engine::GameObject;
using engine::Image;
using engine::Text;

constexpr const char* kSlotTemplate = "Prefabs/Pop/ItemSlot";
constexpr engine::Vector2 kSlotSize{290, 640};

// A small icon and a label side by side, centred in the button: the price.
Text& PriceGroup(GameObject& group, const char* icon, const std::string& text) {
  Picture("Icon", group.transform, icon, kLeft, {14, 2}, {64, 64});
  TextStyle s = TextStyle::ButtonText();
  s.size = 38;
  s.align = engine::TextAnchor::MiddleLeft;
  return Label("ValueText", group.transform, text, kLeft, {84, 4}, {150, 64}, s);
}

// A label over the button's face that replaces its price (owned, taken today, coming soon).
Text& ButtonNote(const std::string& name, engine::Transform& button, const Words& text) {
  TextStyle s = TextStyle::ButtonText();
  s.size = 36;
  Text& t = Label(name, button, text, kCenter, {0, 4}, {220, 70}, s);
  t.gameObject().SetActive(false);
  return t;
}

engine::PrefabRegistration itemSlot(kSlotTemplate, [](GameObject& root) {
  root.AddComponent<engine::RectTransform>().Place(kTopLeft, {0, 0}, kSlotSize);
  Image& frame = root.AddComponent<Image>();
  frame.sprite = Art("Art/UI/Shop/slot_frame");
  frame.type = Image::Type::Sliced;
  auto& slot = root.AddComponent<game::ItemSlot>();
  engine::Transform& r = root.transform;

  TextStyle titleStyle = TextStyle::Caption();
  titleStyle.size = 34;
  Text& title = Label("Title", r, "", kTop, {0, -8}, {kSlotSize.x - 40, 52}, titleStyle);
  Image& glow = Picture("FxBg", r, "Art/UI/Shop/fx_bg", kTop, {0, -50}, {280, 280});
  glow.gameObject().SetActive(false);
  Image& icon = Picture("ItemIcon", r, "", kTop, {0, -86}, {200, 200});
  Image& stars = Picture("FxStar", r, "Art/UI/Shop/fx_star", kTop, {0, -70}, {230, 230});
  stars.gameObject().SetActive(false);
  TextStyle body = TextStyle::Fixed(28);
  body.align = engine::TextAnchor::UpperCenter;
  Text& des = Label("Des", r, "", kTop, {0, -300}, {kSlotSize.x - 44, 130}, body);
  TextStyle count = TextStyle::Fixed(30);
  count.bold = true;
  Text& have = Label("HaveNum", r, "", kBottom, {0, 150}, {kSlotSize.x - 40, 44}, count);

  // The obtain button: its face is set by the slot (orange for an advert, green for coins).
  Image& face = SlicedPicture("Btn", r, "Art/UI/Kit/btn_green", kBottom, {0, 26}, {246, 112});
  face.raycastTarget = true;
  auto& btn = face.gameObject().AddComponent<engine::Button>();
  btn.pressedSprite = Art("Art/UI/Kit/btn_green_pressed");
  AddClickSound(btn);
  GameObject& ads = Node("AdsGroup", face.transform(), kCenter, {0, 0}, {230, 80});
  TextStyle free = TextStyle::ButtonText();
  free.size = 38;
  Picture("Play", ads.transform, "Art/UI/Kit/ad_play", kLeft, {8, 6}, {48, 48});
  Label("Text", ads.transform, Tr("Btn_Free"), kCenter, {22, 4}, {150, 64}, free);
  GameObject& coins = Node("CoinGroup", face.transform(), kCenter, {-10, 0}, {230, 80});
  Text& value = PriceGroup(coins, "Art/UI/Kit/coin", "0");

  slot.title = title;
  slot.des = des;
  slot.itemIcon = icon;
  slot.adsGroup = ads;
  slot.coinGroup = coins;
  slot.valueText = value;
  slot.btn = btn;
  slot.haveNumText = have;
  slot.collectText = ButtonNote("Collected", face.transform(), Tr("Shop_Collected"));
  slot.haveText = ButtonNote("Owned", face.transform(), Tr("Shop_Owned"));
  slot.soonText = ButtonNote("Soon", face.transform(), Tr("Shop_Soon"));
  slot.fx_bg = glow.gameObject();
  slot.fx_star = stars.gameObject();
  slot.clip1 = engine::Resources::Load<engine::AudioClip>("Music/Coin");
  slot.clip2 = engine::Resources::Load<engine::AudioClip>("Music/Refuse");
  slot.adsSprite = Art("Art/UI/Kit/btn_orange");
  slot.adsPressedSprite = Art("Art/UI/Kit/btn_orange_pressed");
  slot.coinSprite = Art("Art/UI/Kit/btn_green");
  slot.coinPressedSprite = Art("Art/UI/Kit/btn_green_pressed");
  slot.soonSprite = Art("Art/UI/Kit/btn_gray");
});

engine::PrefabRegistration shopPop("Prefabs/Pop/ShopPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1360, 860}, Tr("Pop_Shop"));
  // The window takes the screen's width, less a margin, so wide screens show more cards.
  auto* panelRect = f.panel->GetComponent<engine::RectTransform>();
  panelRect->SetAnchors({0, 0.5f}, {1, 0.5f});
  panelRect->SetOffsets({60, -450}, {-60, 410});
  auto& pop = root.AddComponent<game::ShopPop>();
  root.AddComponent<game::BackKeyClose>();

  CoinBar coins = MakeCoinBar("CoinBar", *f.body, kTopLeft, {40, -26}, 320);

  ScrollList list =
      MakeScrollList("Scroll", *f.body, kCenter, {0, 0}, {100, 100}, ListDirection::Horizontal, 22, 14);
  auto* viewRect = list.viewport->GetComponent<engine::RectTransform>();
  viewRect->SetAnchors({0, 0}, {1, 1});
  viewRect->SetOffsets({30, 34}, {-30, -124});
  // A light well behind the cards, which also takes drags in the gaps between them.
  list.viewport->GetComponent<Image>()->color = engine::Color::Hex(0xe9d3a6, 0.35f);

  pop.itemSlot = engine::Resources::Load<GameObject>(kSlotTemplate);
  pop.content = &list.content->gameObject();
  pop.close = *f.close;
  pop.coinText = coins.text;
});

}  // namespace

}  // namespace content

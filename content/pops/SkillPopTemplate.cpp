// SPDX-License-Identifier: MIT
// "Prefabs/Pop/SkillPop": the skill window. The coin balance at the top and the ladder across the
// window, one SkillSlot per rung on a rail, scrolling sideways (the next rung is brought into view
// when the window opens). A press on a rung opens "Prefabs/Pop/SkillInfoPop" above it: the
// description and the learn button with the price; a tap beside it closes it.
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/pop/PopCloseMask.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/SkillInfoPop.h"
#include "game/screens/SkillPop.h"
#include "game/screens/SkillSlot.h"

namespace content {

namespace {

using namespace content::ui;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Transform;

constexpr const char* kSlot = "Prefabs/Pop/SkillSlot";
constexpr const char* kInfo = "Prefabs/Pop/SkillInfoPop";
constexpr Vector2 kSlotSize{200, 240};

// The info window: its lower edge is its pivot, so the slot places it just above itself.
engine::PrefabRegistration skillInfoPop(kInfo, [](GameObject& root) {
  auto& rt = root.AddComponent<engine::RectTransform>();
  rt.SetAnchors(kCenter, kCenter);
  rt.SetPivot(kBottom);
  rt.SetSizeDelta({520, 300});
  rt.SetAnchoredPosition({0, 0});
  // A wide clear layer behind it: a tap anywhere else closes it.
  Image& mask = Node("Mask", root.transform, kCenter, {0, 0}, {8000, 8000}).AddComponent<Image>();
  mask.color = engine::Color{0, 0, 0, 0.01f};
  auto& maskBtn = mask.gameObject().AddComponent<engine::Button>();
  maskBtn.pressedScale = 1;
  mask.gameObject().AddComponent<game::PopCloseMask>();
  Image& panel = Panel("Panel", root.transform, kCenter, {0, 0}, {520, 300});
  TextStyle body = TextStyle::Fixed(38);
  body.bold = true;
  engine::Text& info = Label("Info", panel.transform(), "", kTop, {0, -30}, {470, 110}, body);
  engine::Button& learn = TextButton("Learn", panel.transform(), Tr("Btn_Learn"), ButtonColor::Green, kBottom,
                                     {0, 26}, {340, 116}, TextStyle::ButtonText(), false);
  // The label moves left to make room for the price: the word, the coin, the digits side by side
  // (the digits start right of the coin, so it never covers the first of them).
  if (engine::Text* t = ButtonLabel(learn)) {
    t->GetComponent<engine::RectTransform>()->Place(kLeft, {22, 4}, {130, 90});
  }
  Picture("Coin", learn.gameObject().transform, "Art/UI/Kit/coin", kCenter, {12, 4}, {56, 56});
  TextStyle price = TextStyle::Number();
  price.align = engine::TextAnchor::MiddleLeft;
  engine::Text& cost =
      Label("CostText", learn.gameObject().transform, "0", kRight, {-12, 4}, {112, 80}, price);
  root.AddComponent<game::BackKeyClose>();
  auto& pop = root.AddComponent<game::SkillInfoPop>();
  pop.infoText = info;
  pop.learnBtn = learn;
  pop.costText = cost;
  pop.clip1 = engine::Resources::Load<engine::AudioClip>("Music/Unlock");
  pop.clip2 = engine::Resources::Load<engine::AudioClip>("Music/Refuse");
  pop.grayImg = Art("Art/UI/SkillPop/button_gray");
});

// A rung: the glow of the next one behind, the card that is the button, the skill's picture.
engine::PrefabRegistration skillSlot(kSlot, [](GameObject& root) {
  root.AddComponent<engine::RectTransform>().Place(kTopLeft, {0, 0}, kSlotSize);
  GameObject& light =
      Picture("Light", root.transform, "Art/UI/SkillPop/light", kCenter, {0, 0}, {250, 250}).gameObject();
  light.SetActive(false);
  Image& card =
      SlicedPicture("Btn", root.transform, "Art/UI/SkillPop/slot_locked", kCenter, {0, 0}, {180, 180});
  card.raycastTarget = true;
  auto& btn = card.gameObject().AddComponent<engine::Button>();
  btn.pressedScale = 0.95f;
  AddClickSound(btn);
  Image& icon = Picture("Icon", card.transform(), "", kCenter, {0, 4}, {130, 130});
  auto& slot = root.AddComponent<game::SkillSlot>();
  slot.btn = btn;
  slot.imgSkill = icon;
  slot.imgCurrentLight = light;
  slot.unlockImg = Art("Art/UI/SkillPop/slot_locked");
  slot.lockImg = Art("Art/UI/SkillPop/slot_learned");
  slot.currentImg = Art("Art/UI/SkillPop/slot_current");
  slot.skillInfoPop = engine::Resources::Load<GameObject>(kInfo);
});

engine::PrefabRegistration skillPop("Prefabs/Pop/SkillPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1360, 660}, Tr("Pop_Skill"));
  root.AddComponent<game::BackKeyClose>();
  auto& pop = root.AddComponent<game::SkillPop>();
  Transform& p = *f.body;
  CoinBar coins = MakeCoinBar("Coins", p, kTopLeft, {40, -40}, 340);
  TextStyle hint = TextStyle::Fixed(38, engine::Color::Hex(0x8a6a3a));
  Label("Hint", p, Tr("Skill_Hint"), kCenter, {0, 90}, {1000, 60}, hint);
  // The rail under the rungs, the length of the window.
  SlicedPicture("Rail", p, "Art/UI/SkillPop/rail", kCenter, {0, -130}, {1240, 40});
  ScrollList list =
      MakeScrollList("List", p, kCenter, {0, -130}, {1280, 300}, ListDirection::Horizontal, 24, 20);
  pop.skillSlot = engine::Resources::Load<GameObject>(kSlot);
  pop.content = Ref<GameObject>(&list.content->gameObject());
  pop.closeBtn = *f.close;
  pop.coinText = *coins.text;
  pop.scroll = *list.scroll;
});

}  // namespace

}  // namespace content

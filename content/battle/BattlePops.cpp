// The battle's pop-up templates under "Prefabs/Pop/": the banners (start, next layer, boss
// warning), the pause window with its countdown and leave confirmation, the two result windows,
// the revive offer and the repair-tool offer, and the chip icon they show.
#include "content/battle/BattleUi.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/LayoutRow.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/BeginStartPop.h"
#include "game/battle_ui/EndPop.h"
#include "game/battle_ui/EquipChip.h"
#include "game/battle_ui/GameStartPop.h"
#include "game/battle_ui/ItemUsePop.h"
#include "game/battle_ui/PausePop.h"
#include "game/battle_ui/ResurrectionGetPop.h"
#include "game/battle_ui/SmallInfoPop.h"
#include "game/battle_ui/WinPop.h"

using namespace engine;
using namespace battleui;

namespace {

const Color kRedInk = Color::Hex(0x7a1010);

void Root(GameObject& root) { root.AddComponent<RectTransform>().SetStretch(); }

// A banner across the screen that goes by itself; it takes no taps.
void BannerPop(GameObject& root, const std::string& text, const char* sprite, Color outline, float destroyTime) {
  Root(root);
  Image& strip = Picture("Strip", root.transform, kCenter, {0, 120}, {1500, 220}, sprite, true);
  strip.raycastTarget = false;
  Banner("Text", strip.transform(), kCenter, {0, 0}, {1400, 190}, text, 96, outline);
  root.AddComponent<game::GameStartPop>().destroyTime = destroyTime;
}

PrefabRegistration gameStart("Prefabs/Pop/GameStartPop", [](GameObject& root) {
  BannerPop(root, "战斗开始！", "Art/UI/Kit/panel_dark", Color::Hex(0x1d2a3a), 1.5f);
});

PrefabRegistration nextLayer("Prefabs/Pop/NextLayerStartPop", [](GameObject& root) {
  BannerPop(root, "进入下一层！", "Art/UI/Kit/panel_dark", Color::Hex(0x1d2a3a), 1.5f);
});

PrefabRegistration warning("Prefabs/Pop/WarningPop", [](GameObject& root) {
  Root(root);
  Image& tint = Stretch("Tint", root.transform).AddComponent<Image>();
  tint.color = Color::Hex(0xff2020, 0.18f);
  tint.raycastTarget = false;
  Image& strip = Picture("Strip", root.transform, kCenter, {0, 120}, {1500, 220}, "Art/UI/Kit/panel_dark", true);
  strip.color = Color::Hex(0xffb0a0);
  strip.raycastTarget = false;
  Banner("Text", strip.transform(), kCenter, {0, 0}, {1400, 190}, "警告！BOSS 来袭", 96, kRedInk);
  // Stands for the 3 s before the boss comes in.
  root.AddComponent<game::GameStartPop>().destroyTime = 3;
});

PrefabRegistration pause("Prefabs/Pop/PausePop", [](GameObject& root) {
  Root(root);
  Dim(root.transform);
  GameObject& win = Window(root.transform, {820, 700}, "暂停");
  Transform& w = win.transform;
  Text& lv = Label("LvText", w, {0.5f, 1}, {0, -130}, {700, 70}, "", 40);
  lv.bold = true;
  KitButton("GoOn", w, kCenter, {0, 30}, {460, 120}, "green", "继续游戏");
  KitButton("Return", w, kCenter, {0, -110}, {460, 120}, "gray", "返回主页");
  KitButton("Shop", w, kCenter, {0, -250}, {460, 120}, "blue", "商店");
  root.AddComponent<game::PausePop>().lvText = Ref<Text>(lv);
});

PrefabRegistration countdown("Prefabs/Pop/BeginStartPop", [](GameObject& root) {
  Root(root);
  Dim(root.transform, 0.35f);
  Image& disc = Picture("Disc", root.transform, kCenter, {0, 60}, {300, 300}, "Art/UI/Kit/btn_round_blue");
  disc.raycastTarget = false;
  Text& n = Banner("Text", disc.transform(), kCenter, {0, 8}, {280, 260}, "3", 180);
  Banner("Hint", root.transform, kCenter, {0, -160}, {900, 80}, "准备继续……", 48);
  root.AddComponent<game::BeginStartPop>().text = Ref<Text>(n);
});

PrefabRegistration smallInfo("Prefabs/Pop/SmallInfoPop", [](GameObject& root) {
  Root(root);
  Dim(root.transform);
  GameObject& win = Window(root.transform, {760, 520}, "提示");
  Transform& w = win.transform;
  Label("Text", w, kCenter, {0, 50}, {640, 140}, "确定要离开战斗吗？\n本局进度不会保留。", 42);
  KitButton("Yes", w, kCenter, {-170, -150}, {280, 116}, "red", "离开");
  KitButton("No", w, kCenter, {170, -150}, {280, 116}, "green", "再想想");
  root.AddComponent<game::SmallInfoPop>();
});

PrefabRegistration chipIcon("Prefabs/Pop/EquipChipIcon", [](GameObject& root) {
  root.AddComponent<RectTransform>().Place({0, 1}, {0, 0}, {120, 120});
  Image& frame = root.AddComponent<Image>();
  frame.sprite = Art("Art/UI/Kit/chip");
  frame.preserveAspect = true;
  frame.raycastTarget = false;
  Image& icon = Picture("Icon", root.transform, kCenter, {0, 0}, {84, 84}, "Art/UI/Kit/chip");
  icon.raycastTarget = false;
  root.AddComponent<game::EquipChip>().img = Ref<Image>(icon);
});

// The reward block of the result windows: a coin line and a row of chip icons.
struct RewardBlock {
  Text* coins;
  GameObject* chips;
};
RewardBlock Rewards(Transform& w, float y) {
  // An inset well behind the rewards, so an empty chip row still reads as a place for chips.
  Image& well = Picture("Well", w, kCenter, {0, y - 55}, {820, 250}, "Art/UI/Kit/panel_dark", true);
  well.color = Color::Hex(0xffffff, 0.22f);
  well.raycastTarget = false;
  Picture("Coin", w, kCenter, {-250, y}, {84, 84}, "Art/UI/Kit/coin").raycastTarget = false;
  Text& coins = Label("CoinText", w, kCenter, {60, y}, {560, 80}, "获得钱币：0", 46);
  coins.bold = true;
  coins.alignment = TextAnchor::MiddleLeft;
  GameObject& chips = Node("ChipGroup", w, kCenter, {0, y - 120}, {700, 120});
  auto& row = chips.AddComponent<LayoutRow>();
  row.spacing = 16;
  row.childAlignment = TextAnchor::MiddleCenter;
  return {&coins, &chips};
}

PrefabRegistration endPop("Prefabs/Pop/EndPop", [](GameObject& root) {
  Root(root);
  Dim(root.transform, 0.65f);
  GameObject& win = Window(root.transform, {980, 760}, "挑战失败");
  Transform& w = win.transform;
  Text& lvInfo = Label("LvInfoText", w, {0.5f, 1}, {0, -130}, {860, 70}, "", 42);
  lvInfo.bold = true;
  RewardBlock r = Rewards(w, 90);
  KitButton("Next", w, kCenter, {-300, -260}, {270, 120}, "blue", "返回主页", 40);
  KitButton("Restart", w, kCenter, {0, -260}, {270, 120}, "green", "再来一局", 40);
  KitButton("Shop", w, kCenter, {300, -260}, {270, 120}, "blue", "商店", 40);
  auto& pop = root.AddComponent<game::EndPop>();
  pop.coinText = Ref<Text>(*r.coins);
  pop.lvInfoText = Ref<Text>(lvInfo);
  pop.chipGroup = Ref<GameObject>(r.chips);
  pop.chipIns = Prefabs::Get("Prefabs/Pop/EquipChipIcon");
});

PrefabRegistration winPop("Prefabs/Pop/WinPop", [](GameObject& root) {
  Root(root);
  Dim(root.transform, 0.55f);
  GameObject& win = Window(root.transform, {980, 760}, "挑战成功");
  Transform& w = win.transform;
  for (int i = 0; i < 3; ++i) {
    Image& star = Picture("Star" + std::to_string(i), w, {0.5f, 1}, {(i - 1) * 150.f, i == 1 ? -120.f : -150.f},
                          {i == 1 ? 150.f : 120.f, i == 1 ? 150.f : 120.f}, "Art/UI/Kit/star");
    star.raycastTarget = false;
  }
  RewardBlock r = Rewards(w, 70);
  Text& unlock = Label("UnlockInfoText", w, kCenter, {0, -150}, {800, 70}, "", 44, Color::Hex(0x2f7d32));
  unlock.bold = true;
  unlock.gameObject().SetActive(false);
  // "Home" sits where the defeat window has its own way home, so the thumb finds it in both.
  KitButton("Home", w, kCenter, {-250, -260}, {330, 120}, "green", "返回主页", 40);
  KitButton("Shop", w, kCenter, {250, -260}, {330, 120}, "blue", "商店", 40);
  auto& pop = root.AddComponent<game::WinPop>();
  pop.coinText = Ref<Text>(*r.coins);
  pop.unlockInfoText = Ref<Text>(unlock);
  pop.chipGroup = Ref<GameObject>(r.chips);
  pop.chipIns = Prefabs::Get("Prefabs/Pop/EquipChipIcon");
});

PrefabRegistration itemUse("Prefabs/Pop/ItemUsePop", [](GameObject& root) {
  Root(root);
  Dim(root.transform, 0.65f);
  GameObject& win = Window(root.transform, {860, 640}, "复活");
  Transform& w = win.transform;
  Picture("Item", w, kCenter, {0, 110}, {150, 150}, "Art/Item/Resurrection").raycastTarget = false;
  Label("Text", w, kCenter, {0, -30}, {760, 110}, "使用一个修复工具，原地复活？", 42);
  Button& end = KitButton("EndBtn", w, kCenter, {-190, -200}, {320, 120}, "gray", "放弃");
  Button& use = KitButton("UseBtn", w, kCenter, {190, -200}, {320, 120}, "green", "复活");
  auto& pop = root.AddComponent<game::ItemUsePop>();
  pop.useBtn = Ref<GameObject>(use.gameObject());
  pop.endBtn = Ref<GameObject>(end.gameObject());
});

PrefabRegistration resurrectionGet("Prefabs/Pop/ResurrectionGetPop", [](GameObject& root) {
  Root(root);
  Dim(root.transform, 0.5f);
  GameObject& win = Window(root.transform, {860, 620}, "提示");
  Transform& w = win.transform;
  Label("Text", w, kCenter, {0, 60}, {760, 140}, "修复工具不足，是否前往获取？", 42);
  Button& get = KitButton("Get", w, kCenter, {-190, -150}, {320, 120}, "blue", "去商店");
  Button& start = KitButton("Start", w, kCenter, {190, -150}, {320, 120}, "green", "直接开始");
  Image& closeImg = Picture("Close", w, {1, 1}, {10, 10}, {100, 100}, "Art/UI/Kit/close");
  Button& close = closeImg.gameObject().AddComponent<Button>();
  auto& pop = root.AddComponent<game::ResurrectionGetPop>();
  pop.get = Ref<Button>(get);
  pop.start = Ref<Button>(start);
  pop.close = Ref<Button>(close);
});

}  // namespace

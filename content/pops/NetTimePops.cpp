// SPDX-License-Identifier: MIT
// The two windows that count on the network clock: "Prefabs/Pop/HangPop" (the idle reward: a clock
// and a coin pile, the rate, the cap, the time and coins so far, collect and collect doubled) and
// "Prefabs/Pop/SevenDayPop" (seven day cards with their gifts and markers). Both show a waiting
// notice while the time is fetched and a no-network notice when it cannot be.
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/HangPop.h"
#include "game/screens/SevenDaysPop.h"
#include "game/screens/WaitingDots.h"

namespace content {

namespace {

using namespace content::ui;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;

// A dark strip with an icon and a line of text, hidden until the pop-up shows it.
GameObject& Notice(const std::string& name, engine::Transform& parent, Vector2 pos, Vector2 size,
                   const char* icon, const Words& text, engine::Color tint) {
  // The strip is built whole and then switched off, so icon and text appear together when the
  // returned object is activated.
  Image& strip = SlicedPicture(name, parent, "Art/UI/Kit/panel_dark", kCenter, pos, size);
  strip.color = tint;
  // The icon keeps 8 free above and below and stops growing at 96: a strip 84 high gets an icon of
  // 68, one 56 high an icon of 40.
  float iconSize = std::min(size.y - 16, 96.f);
  // A null icon is allowed: no picture is made, and the text starts at 24 instead.
  if (icon) Picture("Icon", strip.transform(), icon, kLeft, {20, 0}, {iconSize, iconSize});
  TextStyle s = TextStyle::Caption();
  s.size = 34;
  // With an icon the text starts after the 20 inset, the icon and a gap of 16. For a 640 by 84
  // strip that is 68 + 36 = 104, which leaves 640 - 104 - 60 = 476 for the words.
  float left = icon ? iconSize + 36 : 24;
  Label("Text", strip.transform(), text, kLeft, {left, 2}, {size.x - left - 60, size.y - 16}, s).alignment =
      engine::TextAnchor::MiddleLeft;
  strip.gameObject().SetActive(false);
  return strip.gameObject();
}

// "Getting the network time" with three dots that come and go.
GameObject& WaitingNotice(engine::Transform& parent, Vector2 pos, Vector2 size) {
  // Builds on Notice, so the strip is already hidden when the dots are added; as its children they
  // show and hide with it.
  GameObject& n = Notice("Fetching", parent, pos, size, "Art/UI/Opendlg/icon_hang", Tr("Net_Fetching"),
                         engine::Color::White());
  TextStyle s = TextStyle::Caption();
  s.size = 34;
  s.align = engine::TextAnchor::MiddleLeft;
  // The dots have a label of their own at the right end, so WaitingDots can change them without
  // touching or shifting the translated sentence.
  Text& dots = Label("Dots", n.transform, "", kRight, {-12, 2}, {56, size.y - 16}, s);
  n.AddComponent<game::WaitingDots>().text = dots;
  return n;
}

// The words are a parameter because each window says something different about being offline; the
// icon and the reddish tint are shared.
GameObject& NoNetNotice(engine::Transform& parent, Vector2 pos, Vector2 size, const Words& text) {
  return Notice("NoNet", parent, pos, size, "Art/UI/Kit/no_net", text, engine::Color::Hex(0xffb4a8));
}

// Pictures stand left of the body's centre and the figures and buttons right of it. The widgets
// are made first and then handed to HangPop's fields, through which it reaches them.
engine::PrefabRegistration hangPop("Prefabs/Pop/HangPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1220, 820}, Tr("Pop_Hang"));
  auto& pop = root.AddComponent<game::HangPop>();
  root.AddComponent<game::BackKeyClose>();
  engine::Transform& w = *f.body;

  Picture("Clock", w, "Art/UI/Hang/clock", kCenter, {-340, 80}, {330, 330});
  Picture("CoinPile", w, "Art/UI/Hang/coin_pile", kCenter, {-340, -170}, {350, 233});

  constexpr float kCol = 230;  // the right column's centre
  // The coin is centred at 230 - 210 = 20 and ends at 62. The rate's box is centred at 270 and 420
  // wide, so it starts at 60; with left alignment the number begins right beside the coin,
  // whatever its length.
  Picture("RateCoin", w, "Art/UI/Kit/coin", kCenter, {kCol - 210, 262}, {84, 84});
  TextStyle rate = TextStyle::Banner(58, palette::kTitleOutline);
  rate.color = palette::kGold;
  Text& coinText = Label("CoinText", w, "100/H", kCenter, {kCol + 40, 264}, {420, 84}, rate);
  coinText.alignment = engine::TextAnchor::MiddleLeft;
  TextStyle line = TextStyle::Fixed(38);
  line.bold = true;
  // The wording comes from HangPop's own helpers, so the template and the running window phrase
  // these lines alike. The 12 here is only the starting text.
  Text& timeText = Label("TimeText", w, game::HangPop::CapText(12), kCenter, {kCol, 170}, {600, 60}, line);

  Image& well = SlicedPicture("Well", w, "Art/UI/Kit/panel_dark", kCenter, {kCol, -6}, {640, 230});
  well.color = engine::Color::Hex(0xffffff, 0.22f);
  // Dashes stand in for the time and the coins, so the window shows no made-up amount before the
  // real one is known.
  Text& hungTime =
      Label("HungTimeText", w, game::HangPop::TimeText("--:--:--"), kCenter, {kCol, 44}, {590, 64}, line);
  Text& hungCoin =
      Label("HungCoinText", w, game::HangPop::CoinsText("--"), kCenter, {kCol, -54}, {590, 64}, line);

  // Both notices take the same rectangle between the well and the buttons, so only one of them may
  // be visible at a time. Both start hidden.
  GameObject& waiting = WaitingNotice(w, {kCol, -178}, {640, 84});
  GameObject& noNet = NoNetNotice(w, {kCol, -178}, {640, 84}, Tr("Hang_NoNet"));

  // The pair shares the column: collect spans -90 to 210 and the doubled one 240 to 560, which
  // leaves a gap of 30. Changing a width means moving the centres too.
  engine::Button& collect =
      TextButton("Reward", w, Tr("Btn_Get"), ButtonColor::Green, kCenter, {kCol - 170, -310}, {300, 120});
  engine::Button& doubled = TextButton("AdsReward", w, Tr("Btn_DoubleGet"), ButtonColor::Orange, kCenter,
                                       {kCol + 170, -310}, {320, 120});
  Picture("Play", doubled.transform(), "Art/UI/Kit/ad_play", kLeft, {18, 6}, {48, 48});
  // ButtonLabel returns a pointer, so the shift is made only if there is a label.
  if (Text* label = ButtonLabel(doubled)) label->transform().localPosition.x += 22;  // clear of the play mark

  pop.reward = collect;
  pop.adsReward = doubled;
  pop.close = *f.close;
  pop.timeText = timeText;
  pop.coinText = coinText;
  pop.hungTimeText = hungTime;
  pop.hungCoinText = hungCoin;
  pop.noNet = noNet;
  pop.fetching = waiting;
  pop.clip = engine::Resources::Load<engine::AudioClip>("Music/Coin");
});

// What a day's card shows of its gift: a picture path and the key that DayCard passes to Tr.
struct Gift {
  const char* icon;
  const char* text;  // language row
};
// Indexed by the zero-based day, so the order is the order of the week. The table only feeds the
// card's picture and caption; nothing here hands out a gift, so a changed reward needs its row
// changed as well. A missing row would leave null pointers for that day.
constexpr Gift kGifts[game::SevenDaysPop::kDays] = {{"Art/Item/Resurrection", "Day_GiftTools3"},
                                                    {"Art/Skin/Skin16", "Skin_16_Name"},
                                                    {"Art/UI/Hang/coin_pile", "Day_GiftCoins3000"},
                                                    {"Art/Item/EquipChip", "Pop_Chest"},
                                                    {"Art/UI/Hang/coin_pile", "Day_GiftCoins5000"},
                                                    {"Art/Item/Resurrection", "Day_GiftTools5"},
                                                    {"Art/Skin/Skin17", "Skin_17_Name"}};

// One day's card, which is its button; the markers are hidden until the pop-up shows them.
game::SevenDaysPop::Day DayCard(engine::Transform& parent, int day, Vector2 pos, Vector2 size) {
  // day counts from 0, so the big card is day 6, the seventh. Names and language rows count from
  // 1: day 0 makes "Day1" and reads "Day_1".
  const bool big = day == game::SevenDaysPop::kDays - 1;
  Image& card = SlicedPicture("Day" + std::to_string(day + 1), parent,
                              big ? "Art/UI/SevenDay/card_big" : "Art/UI/SevenDay/card", kCenter, pos, size);
  // The card's picture must take the touches itself, since the Button sits on the same object.
  card.raycastTarget = true;
  auto& button = card.gameObject().AddComponent<engine::Button>();
  button.pressedScale = 0.97f;
  button.disabledColor = engine::Color{0.72f, 0.72f, 0.76f, 1};  // greyed, not see-through
  AddClickSound(button);
  engine::Transform& c = card.transform();

  game::SevenDaysPop::Day d;
  d.button = button;
  // The frame is 24 larger than the card in both directions, so it stands out by 12 on each side:
  // 314 by 354 round a card of 290 by 330.
  Image& choose =
      SlicedPicture("Choose", c, "Art/UI/SevenDay/choose", kCenter, {0, 0}, size + Vector2{24, 24});
  choose.gameObject().SetActive(false);
  d.choose = choose.gameObject();

  TextStyle head = TextStyle::Caption();
  head.size = 34;
  Label("Title", c, Tr("Day_" + std::to_string(day + 1)), kTop, {0, -8}, {size.x - 40, 50}, head);
  float iconSize = big ? 180 : 130;
  Picture("Icon", c, kGifts[day].icon, kCenter, {0, 30}, {iconSize, iconSize});
  TextStyle gift = TextStyle::Fixed(32);
  gift.bold = true;
  Label("Gift", c, Tr(kGifts[day].text), kBottom, {0, 12}, {size.x - 30, 50}, gift);

  Image& lock = Picture("Lock", c, "Art/UI/Kit/lock", kTopRight, {-14, -62}, {64, 64});
  lock.gameObject().SetActive(false);
  d.lock = lock.gameObject();

  // Centred on the gift's icon. At 140 it covers the usual icon of 130 but leaves a rim of 20
  // round the big card's 180.
  Image& get = Picture("Get", c, "Art/UI/SevenDay/get", kCenter, {0, 30}, {140, 140});
  get.gameObject().SetActive(false);
  d.get = get.gameObject();

  // This tag and GroupAds below share the spot {0, -64}, so a card should show one of them at
  // most.
  Image& tomorrow = SlicedPicture("TomorrowGet", c, "Art/UI/SevenDay/tag", kCenter, {0, -64}, {200, 60});
  TextStyle tag = TextStyle::Fixed(28);
  tag.bold = true;
  Label("Text", tomorrow.transform(), Tr("Day_Tomorrow"), kCenter, {0, 2}, {180, 44}, tag);
  tomorrow.gameObject().SetActive(false);
  d.tomorrowGet = tomorrow.gameObject();

  Image& ads = SlicedPicture("GroupAds", c, "Art/UI/SevenDay/tag", kCenter, {0, -64}, {210, 64});
  ads.color = engine::Color::Hex(0xffa040);
  Picture("Badge", ads.transform(), "Art/UI/Kit/ad_badge", kLeft, {4, 2}, {56, 56});
  TextStyle adsText = TextStyle::ButtonText();
  adsText.size = 32;
  // Moved 24 right of centre to make room for the badge at the left end of the tag.
  Label("Text", ads.transform(), Tr("Day_MakeUp"), kCenter, {24, 3}, {140, 46}, adsText);
  ads.gameObject().SetActive(false);
  d.groupAds = ads.gameObject();
  return d;
}

// Cards are appended strictly in day order, so an index into rewardList is the zero-based day. The
// layout is a grid of four columns: four cards above, two cards and a double-width one below.
engine::PrefabRegistration sevenDayPop("Prefabs/Pop/SevenDayPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1360, 860}, Tr("Pop_SevenDay"));
  auto& pop = root.AddComponent<game::SevenDaysPop>();
  root.AddComponent<game::BackKeyClose>();
  engine::Transform& w = *f.body;

  // A step of 312 is the card's width of 290 plus a gap of 22.
  constexpr float kW = 290, kH = 330, kStep = 312;
  // Subtracting 1.5 centres four cards on the body: their middles are at -468, -156, 156 and 468.
  for (int day = 0; day < 4; ++day)
    pop.rewardList.push_back(DayCard(w, day, {(day - 1.5f) * kStep, 150}, {kW, kH}));
  // Days 4 and 5 give (4 - 5.5) * 312 = -468 and -156, so they stand exactly under the first two
  // cards.
  for (int day = 4; day < 6; ++day)
    pop.rewardList.push_back(DayCard(w, day, {(day - 5.5f) * kStep, -212}, {kW, kH}));
  // The last card fills columns three and four: it is 290 + 312 = 602 wide round 312, so it runs
  // from 11 to 613, the outer edges of the two cards above it.
  pop.rewardList.push_back(DayCard(w, 6, {kStep, -212}, {kW + kStep, kH}));

  // The notices sit in the strip between the ribbon and the first row, so a player kept offline
  // still reads every day's reward.
  pop.fetching = WaitingNotice(w, {0, 337}, {760, 56});
  // Same centre as the waiting notice, so the two must not be shown together. It is wider because
  // its sentence gets 1000 - 76 - 60 = 864 of the strip.
  pop.noNetObj = NoNetNotice(w, {0, 337}, {1000, 56}, Tr("Day_NoNet"));
  pop.close = *f.close;
});

}  // namespace

}  // namespace content

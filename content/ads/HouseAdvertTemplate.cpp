// SPDX-License-Identifier: MIT
// The house advert's full-screen player ("Prefabs/Ads/HouseAdvert"): a showcase of the game's own
// characters, balls, enemies and cards on a stage, the seconds left, a progress bar, the close
// button with its "lose the reward?" question, and the advert's jingle.
#include <string>
#include <vector>

#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/localization/LocalText.h"
#include "game/services/HouseAdSdk.h"
#include "game/services/HouseAdView.h"

using namespace engine;
using namespace content::ui;

namespace {

// Above every scene canvas, toasts included: the advert owns the screen while it shows.
constexpr int kAdvertSortingOrder = 10000;
// The header in the top-left corner: clear of the countdown and the close button on a 4:3 screen.
constexpr float kHeaderWidth = 820;

std::vector<std::shared_ptr<Sprite>> Sprites(const std::vector<std::string>& paths) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (const auto& p : paths)
    if (auto s = Art(p)) out.push_back(s);
  return out;
}

std::vector<game::HouseAdView::Slide> Slides() {
  std::vector<std::string> skins, balls, enemies, cards;
  for (int s = 21; s <= 24; ++s)
    for (int f = 0; f < 6; ++f)
      skins.push_back("Art/Player/Skin" + std::to_string(s) + "/walk_" + std::to_string(f));
  for (int b = 11; b <= 17; ++b) balls.push_back("Art/Player/" + std::to_string(b));
  for (const char* k : {"EnemyNormal", "EnemySprint", "EnemyBomb", "EnemyShoot", "EnemyRotate", "BossStrong",
                        "BossSprint", "BossBomb"})
    for (int f = 0; f < 4; ++f)
      enemies.push_back(std::string("Art/Enemy/") + k + "/walk_" + std::to_string(f));
  for (const char* c : {"BallBigger", "FirePath", "Laser", "Defence", "BombBall", "NewBall"})
    cards.push_back(std::string("Art/Card/") + c);
  return {{game::Local("Ad_SlideSkins", "四位勇士，换上你喜欢的皮肤"), Sprites(skins), 8},
          {game::Local("Ad_SlideBalls", "七款流星锤，砸出你的风格"), Sprites(balls), 2},
          {game::Local("Ad_SlideEnemies", "成群的怪物与三大首领等你挑战"), Sprites(enemies), 8},
          {game::Local("Ad_SlideCards", "每层抽取卡牌，越战越强！"), Sprites(cards), 2}};
}

PrefabRegistration houseAdvert(game::HouseAdSdk::kTemplate, [](GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  root.AddComponent<Canvas>().sortingOrder = kAdvertSortingOrder;
  auto& view = root.AddComponent<game::HouseAdView>();

  // The whole stage takes taps (nothing falls through to the game); a tap is the advert's click.
  Image& bg = FullPicture("Stage", root.transform, "Art/Ads/showcase_bg");
  bg.raycastTarget = true;
  view.showcaseButton = Ref<Button>(bg.gameObject().AddComponent<Button>());

  Image& hero = Picture("Hero", root.transform, "", kCenter, {0, 40}, {460, 460});
  view.hero = Ref<Image>(hero);
  view.heroRect = Ref<RectTransform>(hero.GetComponent<RectTransform>());
  view.slides = Slides();

  // The brand and, under it, one line saying what this is; a tag too long for its line shrinks
  // rather than wrap up into the brand.
  Label("Brand", root.transform, Tr("Ad_Brand"), kTopLeft, {kSafeMargin + 16, -kSafeMargin - 10},
        {kHeaderWidth, 96}, TextStyle::Banner(64, palette::kTitleOutline));
  TextStyle tag = TextStyle::Banner(34);
  tag.bestFit = true;
  Label("Tag", root.transform, Tr("Ad_Tag"), kTopLeft, {kSafeMargin + 16, -kSafeMargin - 104},
        {kHeaderWidth, 56}, tag);
  view.caption = Ref<Text>(Label("Caption", root.transform, "", kBottom, {0, 60}, {1500, 100},
                                 TextStyle::Banner(62, palette::kBannerOutline)));

  // Seconds left in a dark pill beside the close button.
  Image& pill = Panel("Countdown", root.transform, kTopRight, {-(kSafeMargin + 150), -(kSafeMargin + 14)},
                      {190, 84}, PanelKind::Dark);
  pill.raycastTarget = false;
  view.countdown =
      Ref<Text>(Label("Text", pill.transform(), "", kCenter, {0, 0}, {170, 70}, TextStyle::Banner(44)));
  Button& close = ImageButton("Close", root.transform, "Art/UI/Kit/close", kTopRight,
                              {-kSafeMargin, -kSafeMargin}, {kMinTouch + 16, kMinTouch + 16});
  AddClickSound(close);
  view.closeButton = Ref<Button>(close);

  // The kit's bar: its fill is a pill that grows, so both of its ends are round at any length.
  view.progress = Ref<Slider>(ProgressBar("Progress", root.transform, kBottom, {0, 180}, {1100, 34}));

  Image& reward = Panel("Reward", root.transform, kCenter, {0, -300}, {760, 130}, PanelKind::Dark);
  reward.raycastTarget = false;
  Label("Text", reward.transform(), Tr("Ad_Reward"), kCenter, {0, 0}, {700, 110},
        TextStyle::Banner(64, palette::kTitleOutline))
      .color = palette::kGold;
  view.rewardBanner = Ref<GameObject>(reward.gameObject());

  GameObject& confirm = StretchNode("Confirm", root.transform);
  Dim(confirm.transform, 0.6f);
  Image& box = Panel("Panel", confirm.transform, kCenter, {0, 0}, {820, 460});
  Label("Text", box.transform(), Tr("Ad_CloseAsk"), kCenter, {0, 70}, {720, 180}, TextStyle::Fixed(44));
  Button& yes = TextButton("Yes", box.transform(), Tr("Ad_GiveUp"), ButtonColor::Red, kCenter, {-185, -130},
                           {320, 116});
  Button& no = TextButton("No", box.transform(), Tr("Ad_KeepWatching"), ButtonColor::Green, kCenter,
                          {185, -130}, {320, 116});
  view.confirm = Ref<GameObject>(confirm);
  view.confirmYes = Ref<Button>(yes);
  view.confirmNo = Ref<Button>(no);

  auto& jingle = root.AddComponent<AudioSource>();
  jingle.clip = Resources::Load<AudioClip>("Music/AdJingle");
  jingle.loop = true;
  jingle.volume = 0.8f;
  view.jingle = Ref<AudioSource>(jingle);
});

}  // namespace

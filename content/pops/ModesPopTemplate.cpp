// SPDX-License-Identifier: MIT
// "Prefabs/Pop/ModesPop": the modes window. Two tabs under the title: the modes (three cards side by
// side: the endless arena, the boss rush with its two difficulties, the daily challenge) and the
// player's records, one line each.
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/ModesPop.h"

namespace content {

namespace {

using namespace content::ui;
using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using engine::Transform;

constexpr Vector2 kCard{380, 470};
constexpr int kRecordLines = 7;

struct Card {
  Transform* body;
  Text* best;
};

// A mode's card: its name, what it is, the best it has seen, and room for its buttons at the foot.
Card ModeCard(const std::string& name, Transform& page, float x, const char* title, const char* des) {
  Image& card = SlicedPicture(name, page, "Art/UI/Kit/panel_dark", kCenter, {x, -60}, kCard);
  card.color = engine::Color::Hex(0xffffff, 0.25f);
  Transform& c = card.transform();
  Text& t = Label("Name", c, Tr(title), kTop, {0, -24}, {340, 70}, TextStyle::Fixed(44));
  t.bold = true;
  Label("Des", c, Tr(des), kTop, {0, -110}, {330, 120}, TextStyle::Fixed(30, engine::Color::Hex(0x5a4632)));
  Text& best =
      Label("Best", c, "", kCenter, {0, -40}, {340, 60}, TextStyle::Fixed(32, engine::Color::Hex(0x2f7d32)));
  best.bold = true;
  return {&c, &best};
}

Button& CardButton(const std::string& name, Transform& card, const char* label, ButtonColor color, float x,
                   float width) {
  return TextButton(name, card, Tr(label), color, kBottom, {x, 28}, {width, 112}, TextStyle::ButtonText());
}

engine::PrefabRegistration modesPop("Prefabs/Pop/ModesPop", [](GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1280, 760}, Tr("Pop_Modes"));
  root.AddComponent<game::BackKeyClose>();
  auto& pop = root.AddComponent<game::ModesPop>();
  Transform& p = *f.body;
  Button& modesTab =
      TextButton("ModesTab", p, Tr("Mode_TabModes"), ButtonColor::Blue, kTop, {-140, -90}, {260, 96});
  Button& recordsTab =
      TextButton("RecordsTab", p, Tr("Mode_TabRecords"), ButtonColor::Blue, kTop, {140, -90}, {260, 96});

  GameObject& modes = StretchNode("ModesPage", p);
  Card endless = ModeCard("Endless", modes.transform, -410, "Mode_Endless", "Mode_EndlessDes");
  Button& endlessStart = CardButton("Start", *endless.body, "Btn_Start", ButtonColor::Green, 0, 260);
  Card rush = ModeCard("BossRush", modes.transform, 0, "Mode_BossRush", "Mode_BossRushDes");
  Button& rushNormal = CardButton("Normal", *rush.body, "Mode_Normal", ButtonColor::Green, -88, 160);
  Button& rushHard = CardButton("Hard", *rush.body, "Mode_Hard", ButtonColor::Orange, 88, 160);
  Card daily = ModeCard("Daily", modes.transform, 410, "Mode_Daily", "Mode_DailyDes");
  Button& dailyStart = CardButton("Start", *daily.body, "Btn_Start", ButtonColor::Green, 0, 260);
  // Where the day's modifier will stand: the notice while the network time is asked for, or the
  // word that it cannot be had.
  Text& fetching = Label("Fetching", *daily.body, Tr("Mode_DailyWaiting"), kCenter, {0, -40}, {340, 60},
                         TextStyle::Fixed(30, engine::Color::Hex(0x5a4632)));
  Text& noNet = Label("NoNet", *daily.body, Tr("Mode_DailyNoNet"), kCenter, {0, -40}, {340, 60},
                      TextStyle::Fixed(32, engine::Color::Hex(0xb3261e)));
  noNet.bold = true;
  noNet.gameObject().SetActive(false);

  GameObject& records = StretchNode("RecordsPage", p);
  Image& well =
      SlicedPicture("Well", records.transform, "Art/UI/Kit/panel_dark", kCenter, {0, -60}, {1180, 470});
  well.color = engine::Color::Hex(0xffffff, 0.25f);
  for (int i = 0; i < kRecordLines; ++i) {
    TextStyle line = TextStyle::Fixed(32);
    line.align = engine::TextAnchor::MiddleLeft;
    Text& t = Label("Line" + std::to_string(i), well.transform(), "", kTop, {0, -34.f - 58.f * i}, {1100, 52},
                    line);
    pop.recordLines.push_back(Ref<Text>(t));
  }

  pop.close = *f.close;
  pop.modesTab = modesTab;
  pop.recordsTab = recordsTab;
  pop.modesPage = Ref<GameObject>(modes);
  pop.recordsPage = Ref<GameObject>(records);
  pop.endlessStart = endlessStart;
  pop.rushNormal = rushNormal;
  pop.rushHard = rushHard;
  pop.dailyStart = dailyStart;
  pop.endlessBest = *endless.best;
  pop.rushBest = *rush.best;
  pop.dailyInfo = *daily.best;
  pop.fetching = Ref<GameObject>(fetching.gameObject());
  pop.dailyNoNet = Ref<GameObject>(noNet.gameObject());
  pop.startClip = engine::Resources::Load<engine::AudioClip>("Music/Unlock");
});

}  // namespace

}  // namespace content

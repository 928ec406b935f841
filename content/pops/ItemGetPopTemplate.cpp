// SPDX-License-Identifier: MIT
// "Prefabs/Pop/ItemGetPop": the prompt of a level slot when the player lacks an item. Two choices
// (get it in the shop, or start anyway) and the close button; a tap outside closes it too.
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "game/screens/ItemGetPop.h"

namespace content {

namespace {

using namespace content::ui;

engine::PrefabRegistration itemGetPop("Prefabs/Pop/ItemGetPop", [](engine::GameObject& root) {
  PopFrame f = BuildPopFrame(root, {980, 560}, Tr("Pop_Tip"));
  auto& pop = root.AddComponent<game::ItemGetPop>();
  TextStyle body = TextStyle::Body();
  body.size = 40;
  engine::Text& text = Label("Text", *f.body, Tr("Pop_NoItem"), kCenter, {0, 50}, {820, 200}, body);
  engine::Button& get =
      TextButton("Get", *f.body, Tr("Btn_GoGet"), ButtonColor::Blue, kBottom, {-200, 50}, {340, 120});
  engine::Button& start =
      TextButton("Start", *f.body, Tr("Btn_StartAnyway"), ButtonColor::Green, kBottom, {200, 50}, {340, 120});
  pop.text = text;
  pop.get = get;
  pop.start = start;
  pop.close = *f.close;
});

}  // namespace

}  // namespace content

// SPDX-License-Identifier: MIT
// "Prefabs/Pop/QuitPop": the home screen's "quit the game?" question (the back key's answer).
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/QuitPop.h"

namespace content {

namespace {

using namespace content::ui;

engine::PrefabRegistration quitPop("Prefabs/Pop/QuitPop", [](engine::GameObject& root) {
  PopOptions options;
  options.maskCloses = false;  // a slip of the thumb must not answer the question
  options.closeButton = false;
  PopFrame f = BuildPopFrame(root, {820, 520}, Tr("Pop_Tip"), options);
  TextStyle body = TextStyle::Body();
  body.size = 44;
  Label("Text", *f.body, Tr("Pop_Quit"), kCenter, {0, 50}, {700, 140}, body);
  auto& pop = root.AddComponent<game::QuitPop>();
  root.AddComponent<game::BackKeyClose>();
  pop.yes = TextButton("Yes", *f.body, Tr("Btn_Quit"), ButtonColor::Red, kBottom, {-180, 50}, {300, 116});
  pop.no = TextButton("No", *f.body, Tr("Btn_Cancel"), ButtonColor::Green, kBottom, {180, 50}, {300, 116});
  pop.no->focusFirst = true;  // a second press of A does not quit
});

}  // namespace

}  // namespace content

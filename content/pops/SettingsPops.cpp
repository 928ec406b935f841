// SPDX-License-Identifier: MIT
// The home screen's small windows: the settings "Prefabs/Pop/SetPop" (music, sound, the side of the
// battle controls) and the rating prompt "Prefabs/Pop/EvaluatePop".
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "game/screens/BackKeyClose.h"
#include "game/screens/EvaluatePop.h"
#include "game/screens/SetPop.h"

namespace content {

namespace {

using namespace content::ui;

// Two static objects each pair a prefab path with a builder that fills the root it is handed. Both
// builders lay the frame first, because rows, texts and buttons hang from its body, then add the
// game component and bind the controls they create straight to its fields.
engine::PrefabRegistration setPop("Prefabs/Pop/SetPop", [](engine::GameObject& root) {
  PopFrame f = BuildPopFrame(root, {860, 720}, Tr("Pop_Set"));
  auto& pop = root.AddComponent<game::SetPop>();
  constexpr float kWidth = 660;
  // The rows step down by an even 140: -130, -270, -410. Keep that step when adding or moving one.
  pop.audioSet = SwitchRow("AudioSet", *f.body, Tr("Set_Music"), kTop, {0, -130}, kWidth);
  pop.audioClipSet = SwitchRow("AudioClipSet", *f.body, Tr("Set_Sound"), kTop, {0, -270}, kWidth);
  pop.change = SwitchRow("Change", *f.body, Tr("Set_BtnPos"), kTop, {0, -410}, kWidth);
  pop.more = TextButton("More", *f.body, Tr("Btn_SetMore"), ButtonColor::Blue, kBottom, {0, 40}, {420, 100});
  pop.close = *f.close;
  root.AddComponent<game::BackKeyClose>();
});

engine::PrefabRegistration evaluatePop("Prefabs/Pop/EvaluatePop", [](engine::GameObject& root) {
  // Only the mask setting is changed here. The close button keeps its default, because f.close is
  // dereferenced at the end.
  PopOptions options;
  options.maskCloses = false;  // a choice: rate or close
  PopFrame f = BuildPopFrame(root, {900, 600}, Tr("Pop_Rate"), options);
  auto& pop = root.AddComponent<game::EvaluatePop>();
  // Taking 2 from the index centres the five stars on the middle one: x runs -220, -110, 0, 110,
  // 220.
  for (int i = 0; i < 5; ++i)
    Picture("Star" + std::to_string(i), *f.body, "Art/UI/Kit/star", kTop, {(i - 2) * 110.f, -150},
            {100, 100});
  TextStyle body = TextStyle::Body();
  body.size = 40;
  Label("Text", *f.body, Tr("Pop_Evaluate"), kCenter, {0, 10}, {780, 80}, body);
  TextStyle gift = TextStyle::Body();
  gift.size = 36;
  gift.color = engine::Color::Hex(0x8a5a00);
  Picture("Coin", *f.body, "Art/UI/Kit/coin", kCenter, {-250, -70}, {64, 64});
  Label("Gift", *f.body, Tr("Pop_EvaluateGift"), kCenter, {30, -70}, {520, 64}, gift);
  pop.go = TextButton("Go", *f.body, Tr("Btn_Rate"), ButtonColor::Green, kBottom, {0, 44}, {360, 120});
  pop.close = *f.close;
});

}  // namespace

}  // namespace content

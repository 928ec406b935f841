// SPDX-License-Identifier: MIT
// The settings window's second page "Prefabs/Pop/PlayerSetPop": one scrolling list of rows (volumes,
// text size, shake, hit-stop, joystick, vibration, keys, credits). Rows are tall enough for their
// labels at 150 % text.
#include "content/ui/UiKit.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/PlayerSetPop.h"

namespace content {

namespace {

using namespace content::ui;

// A row is 80 narrower than the 1160 wide list, which leaves room at its sides.
constexpr float kRowWidth = 1080, kRowHeight = 110;

TextStyle RowLabel() {
  TextStyle style = TextStyle::Body();
  style.size = 40;
  style.bold = true;
  style.align = engine::TextAnchor::MiddleLeft;
  return style;
}

// Rows pass {0, 0} and leave the stacking to the list, so the order of the calls is the order on
// the page. The label takes labelWidth from the left; controls are anchored at the right, and the
// two must fit in 1080 together.
engine::GameObject& Row(const std::string& name, engine::Transform& list, const Words& label,
                        float labelWidth = 560) {
  engine::GameObject& row = Node(name, list, kTop, {0, 0}, {kRowWidth, kRowHeight});
  Label("Label", row.transform, label, kLeft, {0, 0}, {labelWidth, kRowHeight}, RowLabel());
  return row;
}

// Measured from the right edge, plus takes 0 to 120, the value 150 to 330 and minus 340 to 460.
// With the label's 560 that makes 1020 of the 1080. The "100%" is only a starting text; the
// returned Stepper carries the value label so that it can be rewritten.
game::PlayerSetPop::Stepper StepperRow(const std::string& name, engine::Transform& list, const Words& label) {
  engine::GameObject& row = Row(name, list, label);
  game::PlayerSetPop::Stepper s;
  TextStyle sign = TextStyle::ButtonText();
  sign.size = 56;
  s.minus = TextButton("Minus", row.transform, "-", ButtonColor::Blue, kRight, {-340, 0}, {120, 88}, sign);
  TextStyle value = TextStyle::Body();
  value.size = 40;
  value.bold = true;
  s.value = Label("Value", row.transform, "100%", kRight, {-150, 0}, {180, 88}, value);
  s.plus = TextButton("Plus", row.transform, "+", ButtonColor::Blue, kRight, {0, 0}, {120, 88}, sign);
  return s;
}

TextStyle Heading() {
  TextStyle style = TextStyle::Title();
  style.size = 44;
  style.align = engine::TextAnchor::MiddleLeft;
  return style;
}

// The prefab's name comes from PlayerSetPop::kTemplate, so the window class and this registration
// cannot drift apart.
engine::PrefabRegistration playerSetPop(game::PlayerSetPop::kTemplate, [](engine::GameObject& root) {
  PopFrame f = BuildPopFrame(root, {1260, 940}, Tr("Pop_SetMore"));
  auto& pop = root.AddComponent<game::PlayerSetPop>();
  ScrollList list =
      MakeScrollList("List", *f.body, kTop, {0, -90}, {1160, 800}, ListDirection::Vertical, 14, 20);
  engine::Transform& l = *list.content;

  pop.musicVolume = StepperRow("MusicVolume", l, Tr("Set_MusicVolume"));
  pop.effectsVolume = StepperRow("EffectsVolume", l, Tr("Set_EffectsVolume"));

  // The label is cut to 420 because the size buttons reach 420 + 196 = 616 from the right, which
  // leaves 464.
  engine::GameObject& text = Row("TextSize", l, Tr("Set_TextSize"), 420);
  for (size_t i = 0; i < pop.textSizes.size(); ++i) {
    const int size = game::PlayerSettings::kTextSizes[i];
    // The offsets run -420, -210, 0 for i = 0, 1, 2, so index 2 touches the right edge; a fourth
    // size would need a new formula. The 2.f makes the subtraction a float one, since i is
    // unsigned. Button i must show kTextSizes[i].
    pop.textSizes[i] = TextButton("Size" + std::to_string(size), text.transform, std::to_string(size) + "%",
                                  ButtonColor::Blue, kRight, {-(2.f - i) * 210, 0}, {196, 88});
  }

  pop.screenShake = SwitchRow("ScreenShake", l, Tr("Set_ScreenShake"), kTop, {0, 0}, kRowWidth);
  pop.hitStop = SwitchRow("HitStop", l, Tr("Set_HitStop"), kTop, {0, 0}, kRowWidth);
  pop.joystickSize = StepperRow("JoystickSize", l, Tr("Set_JoystickSize"));
  pop.joystickOpacity = StepperRow("JoystickOpacity", l, Tr("Set_JoystickOpacity"));
  pop.vibration = SwitchRow("Vibration", l, Tr("Set_Vibration"), kTop, {0, 0}, kRowWidth);

  // The heading and the hint are 70 high each, at the top and bottom of a node of 150, so 10 stays
  // free between them.
  engine::GameObject& keys = Node("Keys", l, kTop, {0, 0}, {kRowWidth, 150});
  Label("Title", keys.transform, Tr("Set_Keys"), kTopLeft, {0, 0}, {kRowWidth, 70}, Heading());
  TextStyle hint = TextStyle::Body();
  hint.size = 30;
  hint.align = engine::TextAnchor::MiddleLeft;
  pop.keyHint = Label("Hint", keys.transform, "", kBottomLeft, {0, 0}, {kRowWidth, 70}, hint);
  // The order here fixes which action pop.keys[i] stands for, so it must match the order
  // PlayerSetPop uses. The loop runs to pop.keys.size(), which must not exceed these six names.
  const char* actions[] = {"Key_MoveLeft", "Key_MoveRight", "Key_MoveUp",
                           "Key_MoveDown", "Key_Throw",     "Key_Pause"};
  for (size_t i = 0; i < pop.keys.size(); ++i) {
    // Skipping four characters drops the "Key_" prefix: "Key_MoveLeft" names the row
    // "KeyMoveLeft", while the full string stays the language key.
    engine::GameObject& row = Row("Key" + std::string(actions[i] + 4), l, Tr(actions[i]), 640);
    // The button starts without words because the bound key is not known to the template.
    pop.keys[i] = TextButton("Bind", row.transform, "", ButtonColor::Gray, kRight, {0, 0}, {320, 88});
  }
  engine::GameObject& reset = Node("ResetKeys", l, kTop, {0, 0}, {kRowWidth, kRowHeight});
  pop.resetKeys = TextButton("Reset", reset.transform, Tr("Set_KeysReset"), ButtonColor::Orange, kRight,
                             {0, 0}, {440, 96});

  Label("CreditsTitle", l, Tr("Set_Credits"), kTop, {0, 0}, {kRowWidth, 80}, Heading());
  TextStyle words = TextStyle::Fixed(30);
  words.align = engine::TextAnchor::UpperLeft;
  // The box has a fixed height of 400 and starts empty; upper-left alignment makes the text begin
  // right under its heading however short it is.
  pop.credits = Label("Credits", l, "", kTop, {0, 0}, {kRowWidth, 400}, words);
  pop.close = *f.close;
});

}  // namespace

}  // namespace content

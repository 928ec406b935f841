// SPDX-License-Identifier: MIT
#include "game/screens/PlayerSetPop.h"

#include <fmt/format.h>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AssistMethods.h"
#include "game/localization/LocalText.h"
#include "game/screens/OpenDlg.h"

namespace game {

// Shows the player's settings and writes each change straight back to them. Start connects the
// controls to setters of PlayerSettings, and their handlers end in Show, which redraws the
// controls from the settings, so the window keeps no copy of the values. Rebinding a key spans
// frames: ListenForKey stores the action in _listening, and Update gives it the next key pressed.
// The credits are read once, when Start calls FillCredits, which lays out what LoadCredits
// returns.
std::vector<CreditEntry> LoadCredits() {
  std::vector<CreditEntry> out;
  std::optional<JsonData> doc = AssistMethods::ReadData("config/credits");
  if (!doc || !doc->is_object() || !doc->contains("entries") || !(*doc)["entries"].is_array()) {
    engine::Debug::LogWarning("Credits: config/credits.json is missing or not a list of entries");
    return out;
  }
  // A key that is absent or holds something other than a string reads as empty, so one bad value
  // costs its own field and not the whole list.
  auto field = [](const JsonData& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  for (const JsonData& e : (*doc)["entries"]) {
    if (!e.is_object()) continue;
    CreditEntry c{field(e, "name"), field(e, "licence"), field(e, "copyright"), field(e, "url")};
    if (!c.name.empty()) out.push_back(std::move(c));
  }
  return out;
}

// Both buttons share one closure that takes a signed step: with a step of 10 and a value of 70,
// minus passes 60 to the setter. The text is redrawn from the getter, so it shows the value the
// settings hold rather than the one asked for.
void PlayerSetPop::Wire(Stepper& s, int step, int (PlayerSettings::*get)() const,
                        void (PlayerSettings::*set)(int)) {
  auto change = [this, get, set](int by) {
    PlayerSettings& settings = PlayerSettings::Instance();
    (settings.*set)((settings.*get)() + by);
    Show();
  };
  if (s.minus) s.minus->onClick.AddListener([change, step] { change(-step); });
  if (s.plus) s.plus->onClick.AddListener([change, step] { change(step); });
}

void PlayerSetPop::Start() {
  Wire(musicVolume, kVolumeStep, &PlayerSettings::MusicVolume, &PlayerSettings::SetMusicVolume);
  Wire(effectsVolume, kVolumeStep, &PlayerSettings::EffectsVolume, &PlayerSettings::SetEffectsVolume);
  Wire(joystickSize, kJoystickSizeStep, &PlayerSettings::JoystickSize, &PlayerSettings::SetJoystickSize);
  Wire(joystickOpacity, kJoystickOpacityStep, &PlayerSettings::JoystickOpacity,
       &PlayerSettings::SetJoystickOpacity);
  for (size_t i = 0; i < textSizes.size(); ++i) {
    // Button i stands for kTextSizes[i], and Show highlights by the same index, so the buttons
    // must be filled in the table's order.
    const int size = PlayerSettings::kTextSizes[i];
    if (textSizes[i])
      textSizes[i]->onClick.AddListener([this, size] {
        PlayerSettings::Instance().SetTextSize(size);
        Show();
      });
  }
  auto flag = [this](engine::Ref<engine::Toggle>& t, void (PlayerSettings::*set)(bool)) {
    if (t)
      t->onValueChanged.AddListener([this, set](bool on) {
        (PlayerSettings::Instance().*set)(on);
        Show();
      });
  };
  flag(screenShake, &PlayerSettings::SetScreenShake);
  flag(hitStop, &PlayerSettings::SetHitStop);
  flag(vibration, &PlayerSettings::SetVibration);
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i]) keys[i]->onClick.AddListener([this, i] { ListenForKey(static_cast<KeyAction>(i)); });
  if (resetKeys)
    resetKeys->onClick.AddListener([this] {
      // A binding still waiting is dropped, or the next key pressed would alter the layout just
      // reset.
      _listening = -1;
      PlayerSettings::Instance().ResetKeys();
      Show();
    });
  if (close) close->onClick.AddListener([this] { Close(); });
  // Update ignores Escape in this frame, so a press that arrives together with the window can't
  // close it at once.
  _openedFrame = engine::Time::frameCount;
  FillCredits();
  Show();
}

void PlayerSetPop::ListenForKey(KeyAction action) {
  const int a = static_cast<int>(action);
  _listening = _listening == a ? -1 : a;  // a second press of the same button stops waiting
  _listenFrame = engine::Time::frameCount;
  Show();
}

void PlayerSetPop::Update() {
  using engine::Input;
  const int frame = engine::Time::frameCount;
  if (_listening >= 0 && frame != _listenFrame) {
    // The next key on the keyboard, by its place; the Return that pressed the button came before.
    if (int scan = Input::ScanCodePressed()) {
      PlayerSettings::Instance().BindKey(static_cast<KeyAction>(_listening), scan);
      _listening = -1;
      Show();
    }
    return;  // Esc binds like any key while a binding waits
  }
  if (frame != _openedFrame && Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void PlayerSetPop::Show() {
  const PlayerSettings& s = PlayerSettings::Instance();
  auto percent = [](Stepper& st, int v) {
    if (st.value) st.value->text = fmt::format("{0}%", v);
  };
  percent(musicVolume, s.MusicVolume());
  percent(effectsVolume, s.EffectsVolume());
  percent(joystickSize, s.JoystickSize());
  percent(joystickOpacity, s.JoystickOpacity());
  for (size_t i = 0; i < textSizes.size(); ++i)
    if (textSizes[i])
      if (auto* img = dynamic_cast<engine::Image*>(textSizes[i]->lookGraphic()))
        img->color = PlayerSettings::kTextSizes[i] == s.TextSize() ? activeColor : inactiveColor;
  // Set without notifying: a raised onValueChanged would call the setter and then Show again from
  // inside Show.
  if (screenShake) screenShake->SetIsOnWithoutNotify(s.ScreenShake());
  if (hitStop) hitStop->SetIsOnWithoutNotify(s.HitStop());
  if (vibration) vibration->SetIsOnWithoutNotify(s.Vibration());
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i]) continue;
    engine::Text* label = keys[i]->GetComponentInChildren<engine::Text>();
    if (!label) continue;
    label->text = static_cast<int>(i) == _listening
                      ? std::string("…")
                      : engine::Input::ScanCodeName(s.Key(static_cast<KeyAction>(i)));
  }
  if (keyHint)
    keyHint->text = _listening >= 0 ? Local("Set_KeyPress", "请按下新的按键")
                                    : Local("Set_KeyHow", "点击按键后按下新的按键");
}

void PlayerSetPop::FillCredits() {
  if (!credits) return;
  std::string text;
  for (const CreditEntry& c : LoadCredits()) {
    text += c.name + (c.licence.empty() ? "" : "  ·  " + c.licence) + "\n";
    if (!c.copyright.empty()) text += c.copyright + "\n";
    if (!c.url.empty()) text += c.url + "\n";
    text += "\n";
  }
  credits->text = text;
  // Measured after the text is assigned, since the height depends on it. The box is made 24 taller
  // than the text, so a height of 300 gives 324; a height of zero leaves the box as it was.
  float h = credits->WrappedHeight();
  if (h > 0)
    credits->rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + 24);
}

void PlayerSetPop::Close() {
  engine::Destroy(gameObject());
}

}  // namespace game

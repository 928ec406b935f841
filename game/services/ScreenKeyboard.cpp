// SPDX-License-Identifier: MIT
#include "game/services/ScreenKeyboard.h"

#include <cctype>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"

namespace game {

namespace {

// Shows an on-screen keyboard and types into a text field with it. A hook set during static
// initialisation offers it each field being activated; Wanted decides by the last input device,
// and OpenFor builds the keyboard and registers it as the single open one. Press edits the field,
// Update refreshes the preview, and Close removes the keyboard and hands the focus back.
engine::Ref<ScreenKeyboard>& Open() {
  static engine::Ref<ScreenKeyboard> open;
  return open;
}

// Every text field asks first whether this keyboard takes it.
const bool kHooked = [] {
  engine::InputField::SetActivationHook([](engine::InputField& field) {
    // False leaves the field to its usual input; a keyboard that could not be built gives the same
    // answer below.
    if (!ScreenKeyboard::Wanted()) return false;
    return ScreenKeyboard::OpenFor(field) != nullptr;
  });
  return true;
}();

}  // namespace

bool ScreenKeyboard::Wanted() {
  using Device = engine::Input::Device;
  const Device last = engine::Input::LastDevice();
  // A pad gets this keyboard on any platform, touch only where the platform has none of its own,
  // and other devices never.
  return last == Device::Pad || (last == Device::Touch && !engine::TextInput::platformKeyboard());
}

ScreenKeyboard* ScreenKeyboard::Current() {
  return Open().get();
}

ScreenKeyboard* ScreenKeyboard::OpenFor(engine::InputField& field) {
  (void)kHooked;
  if (ScreenKeyboard* open = Open().get()) open->Close();
  engine::Prefab keyboard = engine::Prefabs::Get(kTemplate);
  if (!keyboard) return nullptr;
  // Done only once the prefab is known to exist, so a failed lookup leaves the field being typed
  // in alone.
  if (engine::InputField* typing = engine::InputField::focused()) typing->DeactivateInputField();
  engine::GameObject& canvas = engine::GameObject::Create("ScreenKeyboardCanvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  engine::GameObject& copy = engine::Instantiate(keyboard, &canvas.transform);
  auto* k = copy.GetComponent<ScreenKeyboard>();
  if (!k) {
    // The canvas already exists by now and would stay behind empty.
    engine::Destroy(canvas);
    return nullptr;
  }
  k->field = field;
  k->_openedFrame = engine::Time::frameCount;
  Open() = k;
  engine::Debug::Log("Keyboard: opened for " + field.gameObject().name);
  return k;
}

bool ScreenKeyboard::IdLayout() const {
  return field && field->contentType == engine::InputField::ContentType::IdentityNumber;
}

void ScreenKeyboard::Start() {
  for (std::vector<Key>* keys : {&letterKeys, &digitKeys})
    for (const Key& key : *keys)
      if (key.button) key.button->onClick.AddListener([this, key] { Press(key); });
  // Relies on OpenFor having set `field`; without one the letters are shown.
  const bool id = IdLayout();
  if (letters) letters->SetActive(!id);
  if (digits) digits->SetActive(id);
  ShowCase();
  // The focus starts on the first key, so a pad's next press types.
  for (const Key& key : Active())
    if (key.button) {
      engine::FocusNavigator::Select(key.button->gameObject());
      break;
    }
}

void ScreenKeyboard::Update() {
  // A field that is destroyed or hidden takes its keyboard with it.
  if (!field || !field->gameObject().activeInHierarchy()) {
    Close();
    return;
  }
  if (engine::Time::frameCount != _openedFrame && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    Close();
    return;
  }
  if (preview) {
    // The caret changes every half second of real time: 3.2 s gives 6, shown; 3.7 s gives 7,
    // blank.
    const bool caret = static_cast<int>(engine::Time::realtimeSinceStartup * 2) % 2 == 0;
    preview->text = field->text() + (caret ? "|" : " ");
  }
}

void ScreenKeyboard::OnDestroy() {
  // The check matters when a newer keyboard has registered before this one is destroyed: its entry
  // must stay.
  if (Open().get() == this) Open().reset();
}

void ScreenKeyboard::Press(const Key& key) {
  if (!field) return;
  switch (key.kind) {
    case KeyKind::Char: {
      std::string typed = key.typed;
      if (_upper)
        for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      field->SetText(field->text() + typed);  // the field's own filter and limit apply
      break;
    }
    case KeyKind::Backspace: {
      std::string t = field->text();
      if (t.empty()) break;
      // Steps back over UTF-8 continuation bytes so a whole character goes: in "a中", 4 bytes long,
      // i moves from 3 to 1 and "a" is left.
      size_t i = t.size() - 1;
      while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xc0) == 0x80) --i;
      field->SetText(t.substr(0, i));
      break;
    }
    case KeyKind::Shift:
      // Shift stays on until it is pressed again; typing a letter does not release it.
      _upper = !_upper;
      ShowCase();
      break;
    case KeyKind::Done:
      Close();
      break;
  }
}

void ScreenKeyboard::ShowCase() {
  for (const Key& key : letterKeys) {
    if (key.kind != KeyKind::Char || !key.button) continue;
    engine::Text* label = key.button->GetComponentInChildren<engine::Text>();
    if (!label) continue;
    // Built from the typed text and not from the label, so turning shift off brings the original
    // case back.
    std::string shown = key.typed;
    if (_upper)
      for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    label->text = shown;
  }
}

void ScreenKeyboard::Close() {
  // Cleared at once, so Current gives null straight after Close without waiting for OnDestroy.
  if (Open().get() == this) Open().reset();
  engine::GameObject* root = &gameObject();
  if (engine::Transform* parent = root->transform.parent();
      parent && parent->gameObject().name == "ScreenKeyboardCanvas")
    root = &parent->gameObject();
  // The focus goes back to the field, for the pad's next move.
  if (field && field->gameObject().activeInHierarchy()) engine::FocusNavigator::Select(field->gameObject());
  engine::Destroy(*root);
}

}  // namespace game

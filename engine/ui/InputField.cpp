// SPDX-License-Identifier: MIT
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/TextInput.h"

namespace engine {

namespace {

// One slot shared by all fields, which is what keeps the focus to a single field. It is built on
// the first call, so it does not depend on the order in which statics of other source files are
// set up.
Ref<InputField>& Focus() {
  static Ref<InputField> focus;
  return focus;
}

// Reads a character's byte count from the top bits of its first byte: 0xC3 >> 5 is 6, so 2 bytes;
// 0xE4 >> 4 is 14, so 3. A byte that cannot start a character counts as 1, so the loop in
// CountChars moves on at every step.
size_t CharLen(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
}

size_t CountChars(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += CharLen(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

std::function<bool(InputField&)>& Hook() {
  static std::function<bool(InputField&)> hook;
  return hook;
}

}  // namespace

void InputField::SetActivationHook(std::function<bool(InputField&)> hook) {
  Hook() = std::move(hook);
}

InputField* InputField::focused() {
  return Focus().get();
}

bool InputField::isFocused() const {
  return Focus().get() == this;
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (Hook() && Hook()(*this)) return;
  // The other field lets go before the slot is overwritten: DeactivateInputField does nothing for
  // a field that is not focused, and its SetActive(false) has to come before the SetActive(true)
  // below.
  if (InputField* other = Focus().get(); other && other != this) other->DeactivateInputField();
  Focus() = this;
  _focusTime = Time::realtimeSinceStartup;
  _keptSubmit = TextInput::Pressed(TextInput::Edit::Submit);
  TextInput::SetActive(true);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // Cleared before Refresh, which asks isFocused() to drop the caret and to decide whether the
  // placeholder shows again.
  Focus().reset();
  TextInput::SetActive(false);
  Refresh();
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::Start() {
  Refresh();
}

void InputField::OnDisable() {
  DeactivateInputField();
}

void InputField::OnDestroy() {
  DeactivateInputField();
}

bool InputField::Append(std::string_view typed) {
  bool changed = false;
  size_t refused = 0;
  for (size_t i = 0; i < typed.size();) {
    size_t len = Utf8::SequenceLength(typed, i);
    if (len == 0) {  // not UTF-8: never into the text, whatever reads it later (a save, a dump)
      ++refused;
      ++i;
      continue;
    }
    std::string_view ch = typed.substr(i, len);
    i += len;
    // Counts characters, not bytes, and ends the whole loop: with a limit of 3 and "ab" in the
    // field, typing "cde" adds "c" and drops the rest.
    if (characterLimit && CountChars(_text) >= characterLimit) break;
    // Keeps line breaks, tabs and other ASCII control codes out of the one-line text.
    if (ch.size() == 1 && std::iscntrl(static_cast<unsigned char>(ch[0]))) continue;
    if (contentType == ContentType::IdentityNumber) {
      if (ch.size() != 1) continue;
      char c = ch[0];
      if (c == 'x') c = 'X';
      if (!std::isdigit(static_cast<unsigned char>(c)) && c != 'X') continue;
      _text.push_back(c);
    } else {
      _text.append(ch);
    }
    changed = true;
  }
  if (refused)
    Debug::LogWarning("Text field " + gameObject().name + ": left out " + std::to_string(refused) +
                      " byte(s) of typed text that are not valid UTF-8");
  return changed;
}

void InputField::SetText(std::string_view value) {
  // Kept so that a value which filters down to the same text raises no event.
  std::string before = _text;
  _text.clear();
  Append(value);
  Refresh();
  if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::Update() {
  if (!isFocused()) {
    return;
  }
  bool changed = Append(TextInput::typed());
  if (TextInput::Pressed(TextInput::Edit::Backspace) && !_text.empty()) {
    // Steps back over continuation bytes (10xxxxxx) to the character's first byte: for the bytes
    // C3 A9 it goes from A9 to C3 and erases both.
    size_t i = _text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(_text[i]) & 0xc0) == 0x80) --i;
    _text.erase(i);
    changed = true;
  }
  // One event covers the typing and the Backspace of this frame. It comes before the Submit check,
  // so listeners get the final text before Submit ends the entry.
  if (changed) onValueChanged.Invoke(_text);
  if (TextInput::Pressed(TextInput::Edit::Submit) && !_keptSubmit) DeactivateInputField();
  // The exemption lasts for one focused Update; the next press of Submit ends the entry.
  _keptSubmit = false;
  Refresh();
}

void InputField::Refresh() {
  // The caret blinks twice a second while the field has the focus.
  bool caret = isFocused() && static_cast<int>((Time::realtimeSinceStartup - _focusTime) * 2) % 2 == 0;
  if (textComponent) textComponent->text = _text + (caret ? "|" : "");
  if (placeholder) placeholder->gameObject().SetActive(_text.empty() && !isFocused());
}

}  // namespace engine

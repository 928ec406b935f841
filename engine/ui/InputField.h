// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A one-line text entry. A tap focuses it (one field at a time) and asks the platform for text
// input; typed text (TextInput) is appended, Backspace takes the last character away, and Return
// or Tab lets go. `textComponent` shows the text with a caret while focused, `placeholder`
// shows while the text is empty. The text is UTF-8; `characterLimit` counts characters.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IdentityNumber };  // IdentityNumber: digits and a final X

  Ref<Text> textComponent;
  Ref<Text> placeholder;
  ContentType contentType = ContentType::Standard;
  size_t characterLimit = 0;  // 0: no limit
  UIEvent<std::string> onValueChanged;

  const std::string& text() const { return _text; }
  void SetText(std::string_view value);  // filtered and limited like typed text; notifies
  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The field that has the focus, or null.
  static InputField* focused();

  // Asked first when a field is activated (tapped, or Return on its focus): true when it took the
  // entry over (the game's own on-screen keyboard), and the field then does not start typing.
  static void SetActivationHook(std::function<bool(InputField&)> hook);

 private:
  // Appends what the field accepts of `typed`; true if the text changed.
  bool Append(std::string_view typed);
  void Refresh();

  std::string _text;
  double _focusTime = 0;
  bool _keptSubmit =
      false;  // the Return that gave the focus (a key on the focused field) does not also end it
};

}  // namespace engine

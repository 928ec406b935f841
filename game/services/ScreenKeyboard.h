// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

// A keyboard the game draws itself, for a text field when no physical keyboard is in use: the pad
// was used last (its d-pad walks the keys, A presses one, B closes), or a touch on a screen that
// brings no keyboard of its own (a desktop's touch screen). It opens when such a field is activated,
// on a canvas of its own over everything, and writes into the field as keys are pressed: digits and
// X for an identity number, letters and digits otherwise. "Done" (or the back key) closes it and
// the focus goes back to the field.
class ScreenKeyboard : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dlg/ScreenKeyboard";
  static constexpr int kSortingOrder = 980;  // over the account form

  enum class KeyKind { Char, Backspace, Shift, Done };
  struct Key {
    engine::Ref<engine::Button> button;
    KeyKind kind = KeyKind::Char;
    std::string typed;  // for a character key, what it types (lowercase for a letter)
  };

  // Set by the template: the keys of the two layouts, each under its own object.
  std::vector<Key> letterKeys, digitKeys;
  engine::Ref<engine::GameObject> letters, digits;
  engine::Ref<engine::Text> preview;  // the field's text as it grows, with a caret

  engine::Ref<engine::InputField> field;

  // Whether a field's activation should open this keyboard now.
  static bool Wanted();
  // Opens the keyboard for `field` (closing one already open); null when no template is there.
  static ScreenKeyboard* OpenFor(engine::InputField& field);
  static ScreenKeyboard* Current();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Press(const Key& key);
  void Close();
  bool upper() const { return _upper; }

 private:
  bool IdLayout() const;
  void ShowCase();
  std::vector<Key>& Active() { return IdLayout() ? digitKeys : letterKeys; }

  bool _upper = false;
  int _openedFrame = -1;  // the key that opened it does not also close it
};

}  // namespace game
